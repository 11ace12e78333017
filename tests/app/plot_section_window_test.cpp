// The Plot Section dialog in a real window (offscreen): it stands window-modal over the main
// window, and the drawing of the chosen section lands inside its field, hatched, with its
// markers and scales, at whatever size the field has. The pictures are kept next to the test
// for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <limits>

#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/main_window.h"
#include "kit/qt/qt_test_support.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "resources/resource_ids.h"
#include "ui/input_table_pages.h"
#include "ui/plot_section.h"
#include "ui/program.h"

namespace tarnovel {
namespace {

bool blue(QRgb c) {
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110;
}
bool magenta(QRgb c) {
    return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110;
}
bool dark(QRgb c) {
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Where the blue pixels of a picture lie.
QRect blue_box(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (blue(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Runs of blue along one row between two columns: the hatch lines a row crosses.
int blue_runs(const QImage& image, int y, int x1, int x2) {
    int runs = 0;
    bool inside = false;
    for (int x = x1; x <= x2; ++x) {
        const bool b = blue(image.pixel(x, y));
        if (b && !inside) ++runs;
        inside = b;
    }
    return runs;
}

void save_for_a_look(const QImage& image, const char* name) {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

class PlotSectionWindowTest : public ::testing::Test, protected kit::qt::testing::MainWindowKit {
  protected:
    void SetUp() override {
        set_floating_point_environment();
        load_input_tables(kit);
        open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(presenter.main_window()));
        // An I-section 300 mm high with flanges 150 mm wide: D = 210 mm each way.
        kit.select_dialog(section_table.page);
        kit::Grid* grid = kit.grid(section_table.grid);
        grid->put_integer(1, 1, 1);
        grid->put_text(2, 1, "I300");
        const double dims[] = {150, 10.7, 278.6, 7.1, 150, 10.7, 15};
        for (int c = 0; c < 7; ++c) grid->put_double(c + 3, 1, dims[c]);
    }

    kit::qt::DialogWindow* window() { return presenter.dialog_window(plot_section_dialog_id); }
    QWidget* field(int id) { return window()->view()->field_widget(id); }
    void click(int button) { qobject_cast<QPushButton*>(field(button))->click(); }

    // Runs the dialog: `look` is called once "OK" has drawn, then "Cancel" closes it.
    void run_dialog(std::function<void()> look) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(window(), nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
            click(1);
            QTimer::singleShot(20, [&] {
                look();
                looked = true;
                click(2);
            });
        });
        plot_section_dialog(program);
        EXPECT_TRUE(looked);
        EXPECT_EQ(window(), nullptr);
    }

    Program program{kit};
};

TEST_F(PlotSectionWindowTest, StandsWindowModalWithItsFieldsInDialogUnits) {
    run_dialog([this] {
        EXPECT_EQ(window()->windowModality(), Qt::WindowModal);
        EXPECT_EQ(window()->windowTitle(), "Plot Section");
        const kit::qt::DialogUnits& u = window()->view()->units();
        EXPECT_EQ(window()->view()->size(), QSize(u.to_x(466), u.to_y(294)));
        EXPECT_EQ(field(section_drawing_field)->geometry(), u.rect(6, 20, 270, 270));
        // The list is one line high, whatever its resource gives for the opened list.
        EXPECT_LT(field(section_list_field)->height(), u.to_y(56));
        save_for_a_look(window()->grab().toImage(), "plot_section_dialog.png");
    });
}

TEST_F(PlotSectionWindowTest, TheOutlineLandsInsideItsFieldHatchedAndToScale) {
    QImage picture;
    run_dialog([&] { picture = field(section_drawing_field)->grab().toImage(); });
    save_for_a_look(picture, "plot_section_field.png");
    const int w = picture.width(), h = picture.height();
    auto px = [w](double x) { return (x + 210) / 420 * w; };
    auto py = [h](double y) { return (210 - y) / 420 * h; };

    const QRect box = blue_box(picture);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.left(), px(-75), 3);
    EXPECT_NEAR(box.right(), px(75), 3);
    EXPECT_NEAR(box.top(), py(150.0), 3);
    EXPECT_NEAR(box.bottom(), py(-150.0), 3);
    // The flanges are hatched, the space beside the web is not.
    const int flange_row = static_cast<int>(py(150 - 10.7 / 2));
    EXPECT_GE(blue_runs(picture, flange_row, int(px(-70)), int(px(70))), 6);
    EXPECT_EQ(blue_runs(picture, int(py(60)), int(px(25)), int(px(70))), 0);
    // The shear centre's marker is magenta, at the centroid of this symmetric section.
    int magenta_near_centre = 0;
    for (int y = int(py(0)) - 8; y <= int(py(0)) + 8; ++y)
        for (int x = int(px(0)) - 10; x <= int(px(0)) + 10; ++x)
            magenta_near_centre += magenta(picture.pixel(x, y));
    EXPECT_GT(magenta_near_centre, 5);
    // The scale under the section: a dark line at y = -0.55 H from -75 to 75.
    int scale_ink = 0;
    for (int x = int(px(-70)); x <= int(px(70)); ++x)
        for (int y = int(py(-165)) - 1; y <= int(py(-165)) + 1; ++y)
            scale_ink += dark(picture.pixel(x, y));
    EXPECT_GT(scale_ink, int(px(70) - px(-70)) * 0.9);
}

TEST_F(PlotSectionWindowTest, TheDrawingFollowsTheFieldsSize) {
    QImage small, large;
    run_dialog([&] {
        QWidget* f = field(section_drawing_field);
        small = f->grab().toImage();
        f->resize(f->width() * 2, f->height() * 2);
        large = f->grab().toImage();
    });
    const QRect a = blue_box(small), b = blue_box(large);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(b.width(), 2 * a.width(), 4);
    EXPECT_NEAR(b.height(), 2 * a.height(), 4);
    EXPECT_NEAR(b.center().x(), 2 * a.center().x(), 4);
}

// Sizes beyond single precision (from a model file) make every coordinate infinite or not a
// number: the field is painted all the same and the dialog goes on.
TEST_F(PlotSectionWindowTest, SizesBeyondSinglePrecisionStillPaint) {
    kit.select_dialog(section_table.page);
    kit::Grid* grid = kit.grid(section_table.grid);
    for (int c : {3, 5, 7}) grid->put_double(c, 1, 1e300);
    QImage picture;
    run_dialog([&] { picture = field(section_drawing_field)->grab().toImage(); });
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(blue_box(picture).isEmpty()) << "an outline drawn from infinite corners";
}

}  // namespace
}  // namespace tarnovel
