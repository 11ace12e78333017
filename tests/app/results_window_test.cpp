// The results dialog on the Qt backend: shown over the main window after a real solve, its
// curves land inside the plot fields, the user's clicks choose what Refresh draws, the main
// window takes no commands meanwhile, and the close box ends the dialog as Cancel does.
// The pictures are saved beside the test program for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "analysis/solve_model.h"
#include "kit/qt/dialog_view.h"
#include "kit/qt/dialog_window.h"
#include "kit/qt/main_window.h"
#include "kit/qt/qt_test_support.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/model_file_io.h"
#include "resources/resource_ids.h"
#include "ui/input_table_pages.h"
#include "ui/results_dialog.h"
#include "ui/start_up.h"
#include "version.h"

namespace tarnovel {
namespace {

constexpr int results = results_dialog_id, upper = mode_shape_field, lower = internal_force_field;

// The Qt presenter with a script: each wait of the program runs the next step once the
// waiting has begun, as a user acting on what the program shows. The solves of these tests
// show no message box: one would wait for a click that no step gives, so it fails the test
// and is answered at once instead.
class ScriptedQtPresenter : public kit::qt::QtPresenter {
  public:
    kit::Answer message_box(const kit::MessageBox& box) override {
        ADD_FAILURE() << "a message box: " << box.caption << ": " << box.text;
        return kit::Answer::cancel;
    }
    kit::Event wait_event(kit::Kit& kit) override {
        if (!steps.empty()) {
            std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            QTimer::singleShot(0, [step = std::move(step)] { step(); });
        }
        ++waits;
        return QtPresenter::wait_event(kit);
    }
    std::deque<std::function<void()>> steps;
    int waits = 0;
};

bool is_red(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool is_green(QRgb c) {
    return qGreen(c) > 180 && qRed(c) < 110 && qBlue(c) < 110;
}
bool is_blue(QRgb c) {
    return qBlue(c) > 180 && qRed(c) < 110 && qGreen(c) < 110;
}

// Where the pixels of one colour lie in a picture.
struct Spread {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Spread spread(const QImage& image, bool (*colour)(QRgb)) {
    Spread s;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colour(image.pixel(x, y))) {
                ++s.count;
                s.left = std::min(s.left, x);
                s.right = std::max(s.right, x);
                s.top = std::min(s.top, y);
                s.bottom = std::max(s.bottom, y);
            }
    return s;
}

// Every pixel of the colour inside the plot rectangle (x 0.1 to 0.95 of the field, y 0.1 to
// 0.9 from the top), give or take the curve's width.
void expect_inside_plot(const Spread& s, const QImage& image, const char* what) {
    const double w = image.width(), h = image.height(), margin = 3;
    EXPECT_GT(s.count, 50) << what;
    EXPECT_GE(s.left, 0.1 * w - margin) << what;
    EXPECT_LE(s.right, 0.95 * w + margin) << what;
    EXPECT_GE(s.top, 0.1 * h - margin) << what;
    EXPECT_LE(s.bottom, 0.9 * h + margin) << what;
}

QString artefact(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

class ResultsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_floating_point_environment();
        main_id =
            kit.open_window(kit::window_system_menu | kit::window_status_bar, 1024, 650,
                            kit::qt::testing::main_menu, {kit::qt::testing::main_toolbar, 0, 0, 0},
                            main_window_title(version_text));
        const std::array<int, 2> top =
            kit.split_window(kit::split_stacked, kit::pane_no_title_bar, kit::pane_no_title_bar,
                             system_view_dialog_id, 0);
        kit.select_window(top[1]);
        kit.split_window(kit::split_side_by_side, kit::pane_no_title_bar, kit::pane_no_title_bar,
                         tab_dialog_id, picture_pane_dialog_id);
        ASSERT_TRUE(load_input_tables(kit));
        ModelFileContext context;
        context.open_file_name = std::string(TARNOVEL_TEST_DATA) + "/single_span_udl.inp";
        model_file_io(kit, kit_input_tables(kit), program.model, file_mode_read, context);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(presenter.main_window()));
    }
    kit::qt::DialogWindow* window() { return presenter.dialog_window(results); }
    QWidget* field(int id) {
        kit::qt::DialogView* v = presenter.view(results);
        return v ? v->field_widget(id) : nullptr;
    }
    QImage picture(int id) {
        QWidget* w = field(id);
        return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    void click(int id) {
        auto* button = qobject_cast<QAbstractButton*>(field(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QApplication& app = kit::qt::testing::application();
    ScriptedQtPresenter presenter;
    kit::Kit kit{presenter};
    Program program{kit};
    ResultsDialog dialog{program};
    int main_id = 0;
};

TEST_F(ResultsWindowTest, CurvesLandInsideTheirFieldsAndRefreshDrawsTheChosenOnes) {
    bool first_step = false, second_step = false;
    presenter.steps.push_back([&] {
        first_step = true;
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        EXPECT_EQ(window()->windowTitle(), "Results");
        EXPECT_EQ(window()->windowModality(), Qt::WindowModal);
        // The lower plot: My (red) sags to the bottom of the plot at mid-span, Nx (green) lies
        // on the zero line at the top; no shear force (blue).
        const QImage forces = picture(lower);
        ASSERT_FALSE(forces.isNull());
        forces.save(artefact("results_forces.png"));
        const Spread my = spread(forces, is_red), nx = spread(forces, is_green);
        expect_inside_plot(my, forces, "My");
        expect_inside_plot(nx, forces, "Nx");
        EXPECT_NEAR(my.bottom, 0.9 * forces.height(), 4);
        EXPECT_NEAR((my.left + my.right) / 2.0, (0.1 + 0.95) / 2 * forces.width(), 6);
        EXPECT_LE(nx.bottom - nx.top, 4);  // a straight line of zeros
        EXPECT_EQ(spread(forces, is_blue).count, 0);
        // The upper plot holds the deflection only: no blue mode curve yet.
        EXPECT_EQ(spread(picture(upper), is_blue).count, 0);
        // The user chooses LT v(x) and the shear force, and presses Refresh.
        click(box_v);
        click(box_Vz);
        click(1);
    });
    presenter.steps.push_back([&] {
        second_step = true;
        const QImage modes = picture(upper);
        modes.save(artefact("results_modes.png"));
        expect_inside_plot(spread(modes, is_blue), modes, "LT v");
        const QImage forces = picture(lower);
        expect_inside_plot(spread(forces, is_blue), forces, "Vz");
        window()->grab().save(artefact("results_dialog.png"));
        // A mode button stays down and the kit knows it; the others come up.
        click(mode_button_BKy);
        kit.select_dialog(results);
        EXPECT_EQ(kit.get_radio_button(mode_button_LT), 3);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(field(mode_button_BKy))->isChecked());
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(field(mode_button_LT))->isChecked());
        // The main window's commands do nothing while the dialog waits.
        for (QAction* menu : presenter.main_window()->menuBar()->actions())
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == "Solve") item->trigger();
        EXPECT_TRUE(presenter.events().empty());
        // The close box is the dialog's Cancel.
        window()->close();
    });
    solve_model(kit, kit_input_tables(kit), program.model, dialog);
    ASSERT_TRUE(first_step);
    EXPECT_TRUE(second_step);
    EXPECT_FALSE(kit.is_loaded(results));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(presenter.waits, 2);
}

TEST_F(ResultsWindowTest, CancelEndsTheDialogAndTheCaptionsFollowTheMode) {
    presenter.steps.push_back([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        click(mode_button_BKz);  // BKz
        click(1);
    });
    presenter.steps.push_back([&] {
        EXPECT_EQ(qobject_cast<QCheckBox*>(field(box_w))->text(), "N.A.");
        EXPECT_EQ(qobject_cast<QCheckBox*>(field(box_v))->text(), "v(x)");
        EXPECT_EQ(qobject_cast<QCheckBox*>(field(box_phi_z))->text(), "phi_z(x)");
        click(2);
    });
    solve_model(kit, kit_input_tables(kit), program.model, dialog);
    EXPECT_FALSE(kit.is_loaded(results));
    EXPECT_EQ(presenter.waits, 2);
}

}  // namespace
}  // namespace tarnovel
