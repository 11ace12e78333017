// Polygons and the square and circle markers on the Qt backend: the hatching stays inside
// its outline, an outline alone leaves the inside empty, and corners that are no numbers
// are left out instead of spoiling the picture.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <limits>

#include "kit/headless.h"
#include "kit/qt/dialog_view.h"
#include "kit/qt/picture_widget.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

constexpr int plot_section = plot_section_dialog_id, drawing = section_drawing_field,
              section_list = section_list_field;

bool inked(QRgb c) {
    return qGray(c) < 200;
}

class ShapePainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::application();
        ASSERT_TRUE(kit.load_dialog(plot_section));
        view = std::make_unique<DialogView>(kit, plot_section);
        picture = dynamic_cast<PictureWidget*>(view->field_widget(drawing));
        ASSERT_NE(picture, nullptr);
        kit.select_dialog(plot_section);
        ASSERT_TRUE(kit.select_surface(drawing));
        kit.set_area(0, 0, 1, 1);
        kit.set_units(0, 0, 100, 100);
    }
    QImage grab() {
        view->sync();
        return picture->grab().toImage();
    }
    // Pixels with ink inside a rectangle given in user units.
    int ink(const QImage& image, float x1, float y1, float x2, float y2) {
        const int w = image.width(), h = image.height();
        int n = 0;
        for (int y = int((100 - y2) / 100 * h); y < int((100 - y1) / 100 * h); ++y)
            for (int x = int(x1 / 100 * w); x < int(x2 / 100 * w); ++x)
                n += inked(image.pixel(x, y));
        return n;
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
    std::unique_ptr<DialogView> view;
    PictureWidget* picture = nullptr;
};

TEST_F(ShapePainterTest, HatchingFillsThePolygonAndNothingOutsideIt) {
    kit.set_line_width(2);
    kit.set_colour("blue");
    kit.set_fill(fill_hatched, 1, 1);
    kit.draw_polygon({20, 80, 80, 20, 20}, {20, 20, 80, 80, 20});
    const QImage image = grab();
    const int inside = ink(image, 25, 25, 75, 75);
    EXPECT_GT(inside, 200);  // hatch lines cross the inside
    EXPECT_LT(inside, 0.5 * (0.5 * image.width()) * (0.5 * image.height()));  // with gaps
    EXPECT_EQ(ink(image, 0, 0, 17, 100), 0);
    EXPECT_EQ(ink(image, 83, 0, 100, 100), 0);
    EXPECT_EQ(ink(image, 0, 83, 100, 100), 0);
    EXPECT_GT(ink(image, 19, 40, 21, 60), 10);  // the outline's left edge
}

TEST_F(ShapePainterTest, AnOutlineAloneLeavesTheInsideEmpty) {
    kit.set_line_width(2);
    kit.set_fill(fill_outline, 1, 1);
    kit.draw_polygon({20, 80, 80, 20}, {20, 20, 80, 80});
    const QImage image = grab();
    EXPECT_EQ(ink(image, 25, 25, 75, 75), 0);
    EXPECT_GT(ink(image, 19, 40, 21, 60), 10);
}

TEST_F(ShapePainterTest, CornersThatAreNoNumbersAreLeftOut) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    kit.set_fill(fill_hatched, 4, 3);
    kit.draw_polygon({20, 80, inf, 80, nan, 20}, {20, 20, 50, 80, 50, 80});
    kit.draw_polygon({1e30f, -1e30f, 0}, {0, 1e30f, -1e30f});  // huge: hatched where seen only
    const QImage image = grab();
    EXPECT_GT(ink(image, 25, 25, 75, 75), 0);
}

TEST_F(ShapePainterTest, TheCircleIsHollowAndTheSquareCrossedThroughItsMiddle) {
    kit.set_text_font(std::nullopt, std::nullopt, 0.2f, 0.2f);
    kit.set_line_width(2);
    kit.draw_marker(25, 50, marker_circle);
    kit.draw_marker(75, 50, marker_square_cross);
    const QImage image = grab();
    // The circle: ink on its ring, none in its middle or its corners.
    EXPECT_EQ(ink(image, 22, 47, 28, 53), 0);
    EXPECT_GT(ink(image, 14, 47, 17, 53), 0);
    EXPECT_EQ(ink(image, 15, 58, 17, 60), 0);
    // The square: ink in its middle (the diagonals cross) and on its corners.
    EXPECT_GT(ink(image, 74, 49, 76, 51), 0);
    EXPECT_GT(ink(image, 64, 58, 67, 61), 0);
}

TEST_F(ShapePainterTest, TheListShowsTheProgramsOptions) {
    auto* list = qobject_cast<QComboBox*>(view->field_widget(section_list));
    ASSERT_NE(list, nullptr);
    view->sync();
    EXPECT_EQ(list->count(), 1);  // the resource's "0", none selected
    EXPECT_EQ(list->currentIndex(), -1);
    kit.put_choice_entries(section_list, {" 1 ", " 2 ", " 3 "}, 2);
    view->sync();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), " 3 ");
    EXPECT_EQ(list->currentIndex(), 1);
    // The user's choice reaches the kit.
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_EQ(kit.get_choice(section_list), 3);
}

}  // namespace
}  // namespace kit::qt
