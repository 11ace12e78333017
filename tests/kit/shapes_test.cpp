// Filled polygons and the pen: what the display list records for them, and the fill
// settings that stay as the last drawing left them.
#include <gtest/gtest.h>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Loads and selects the system view and makes its picture field the current surface. Every draw
// call in a test therefore lands in that field's list unless the test selects another surface.
class ShapesTest : public ::testing::Test {
  protected:
    ShapesTest() {
        kit.load_dialog(system_view_dialog_id);  // the system view and its picture field
        kit.select_dialog(system_view_dialog_id);
        kit.select_surface(system_drawing_field);
    }
    // Dereferences the surface without a null check, so it relies on the constructor's load having
    // created it.
    const std::vector<DrawItem>& items() {
        return kit.surface(system_view_dialog_id, system_drawing_field)->items;
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(ShapesTest, APolygonKeepsItsCornersInOrderWithTheFillAndLineSettings) {
    kit.set_line_width(2);
    kit.set_colour("blue");
    kit.set_fill(fill_hatched, 3, 2);
    // Corners pair the x and y lists by index: (0,0), (10,0), (10,5), (0,5). The item also copies
    // the line width, colour and fill in force at the time.
    kit.draw_polygon({0, 10, 10, 0}, {0, 0, 5, 5});
    ASSERT_EQ(items().size(), 1u);
    const DrawItem& p = items().front();
    EXPECT_EQ(p.op, DrawOp::polygon);
    const std::vector<UserPoint> corners = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_EQ(p.points, corners);
    EXPECT_EQ(p.fill_style, fill_hatched);
    EXPECT_EQ(p.fill_density, 3);
    EXPECT_EQ(p.fill_direction, 2);
    EXPECT_EQ(p.line_width, 2);
    EXPECT_EQ(p.colour, colour_by_name("blue"));
}

TEST_F(ShapesTest, APolygonTakesTheCornersOfTheShorterList) {
    // With four x values and two y values, only two corners are formed. An empty x list still
    // records a polygon item, with no corners.
    kit.draw_polygon({1, 2, 3, 4}, {5, 6});
    kit.draw_polygon({}, {1, 2});
    ASSERT_EQ(items().size(), 2u);
    const std::vector<UserPoint> two = {{1, 5}, {2, 6}};
    EXPECT_EQ(items()[0].points, two);
    EXPECT_TRUE(items()[1].points.empty());
}

TEST_F(ShapesTest, TheFillStaysForLaterPolygonsAndOtherSurfaces) {
    // Before any call to set_fill, the fill style is outline.
    EXPECT_EQ(kit.draw_state().fill_style, fill_outline);  // until a fill is set
    // The fill is set while the system view surface is current. The later polygon on the picture
    // pane still carries it, so the fill is kept by the kit, not per surface.
    kit.set_fill(fill_hatched, 1, 1);
    // The picture pane, another dialog with picture fields.
    kit.load_dialog(picture_pane_dialog_id);
    kit.select_dialog(picture_pane_dialog_id);
    ASSERT_TRUE(kit.select_surface(page_picture_field));
    kit.draw_polygon({0, 1, 1}, {0, 0, 1});
    const DrawItem& p = kit.surface(picture_pane_dialog_id, page_picture_field)->items.back();
    EXPECT_EQ(p.fill_style, fill_hatched);
    EXPECT_EQ(p.fill_density, 1);
    EXPECT_EQ(p.fill_direction, 1);
}

TEST_F(ShapesTest, LineToDrawsFromThePenAndMovesIt) {
    // line_to draws from the pen to the new point and leaves the pen there; move_to only moves it.
    // These calls therefore record three lines, the second starting at (3, 4).
    kit.move_to(1, 2);
    kit.line_to(3, 4);
    kit.line_to(5, -6);
    kit.move_to(0, 0);  // moving draws nothing
    kit.line_to(-1, 0);
    ASSERT_EQ(items().size(), 3u);
    struct Line {
        float x1, y1, x2, y2;
    };
    const Line expected[] = {{1, 2, 3, 4}, {3, 4, 5, -6}, {0, 0, -1, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items()[i].op, DrawOp::line);
        EXPECT_EQ(items()[i].x1, expected[i].x1) << i;
        EXPECT_EQ(items()[i].y1, expected[i].y1) << i;
        EXPECT_EQ(items()[i].x2, expected[i].x2) << i;
        EXPECT_EQ(items()[i].y2, expected[i].y2) << i;
    }
}

TEST_F(ShapesTest, TextsCarryTheirJustificationAndAngle) {
    // Justification, vertical centring and angle are set before drawing and copied into the text
    // item. The integer -12 is recorded as the text "-12".
    kit.set_text_justification(Justify::centre, true);
    kit.set_text_angle(90);
    kit.draw_integer(1, 2, -12, 0);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].text, "-12");
    EXPECT_EQ(items()[0].justify, Justify::centre);
    EXPECT_TRUE(items()[0].centre_vertically);
    EXPECT_EQ(items()[0].text_angle, 90.0f);
}

TEST_F(ShapesTest, MarkersKeepTheirNumbers) {
    // Each marker is stored as its number: marker_circle is 14 and marker_square_cross is 9.
    kit.draw_marker(1, 1, marker_circle);
    kit.draw_marker(2, 2, marker_square_cross);
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[0].marker, 14);
    EXPECT_EQ(items()[1].marker, 9);
}

}  // namespace
}  // namespace kit
