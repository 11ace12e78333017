// Drawing surfaces: user units, pixel conversion, the display list and its settings, and
// pictures that may be missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Each test starts with the system view loaded and selected and its picture field as the current
// surface.
class DrawingTest : public ::testing::Test {
  protected:
    DrawingTest() {
        // The system view's picture field, 452 x 160 dialog units.
        kit.load_dialog(system_view_dialog_id);
        kit.select_dialog(system_view_dialog_id);
        kit.select_surface(system_drawing_field);
    }
    // The display list of the fixture's surface; the pointer returned by surface() is dereferenced
    // unchecked.
    const std::vector<DrawItem>& items() {
        return kit.surface(system_view_dialog_id, system_drawing_field)->items;
    }

    HeadlessPresenter presenter;
    // The presenter is declared first, so it exists before the kit's initializer takes it.
    Kit kit{presenter};
};

TEST_F(DrawingTest, OnlyPictureFieldsBecomeSurfaces) {
    // A push button is refused, and no surface is left current, so the following draw_line adds no
    // item.
    EXPECT_FALSE(kit.select_surface(button_refresh));  // a push button
    kit.draw_line(0, 0, 1, 1);                         // no surface: nothing happens
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(kit.select_surface(system_drawing_field));
    kit.draw_line(0, 0, 1, 1);
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(DrawingTest, PixelsConvertToUserUnitsWithYUpwards) {
    // 452 x 160 units at 1.5 x 1.625 pixels a unit: 678 x 260 pixels.
    kit.set_area(0, 0, 1, 1);
    kit.set_units(-1000, -50, 11000, 50);
    const auto origin = kit.pixel_to_user(0, 0);
    const auto one = kit.pixel_to_user(1, 1);
    EXPECT_FLOAT_EQ(origin[0], -1000.0f);
    EXPECT_FLOAT_EQ(origin[1], 50.0f);  // the top edge
    // 12000 user units across 678 pixels is about 17.7 units per pixel.
    EXPECT_NEAR(one[0] - origin[0], 12000.0 / 678, 1e-3);
    // 100 units over 260 pixels is about 0.385 per pixel, and user y falls as pixel y grows.
    EXPECT_NEAR(origin[1] - one[1], 100.0 / 260, 1e-5);
    // The far pixel corner maps to the opposite user corner, 11000, -50.
    const auto corner = kit.pixel_to_user(678, 260);
    EXPECT_FLOAT_EQ(corner[0], 11000.0f);
    EXPECT_FLOAT_EQ(corner[1], -50.0f);
}

TEST_F(DrawingTest, EmptyOrReversedUnitsFallBackToZeroToOne) {
    struct Case {
        float x1, y1, x2, y2;
        // The first four values are the area and the last four are the units, x1, y1, x2, y2. A
        // refused axis becomes 0 to 1, while the other axis keeps what was given.
        View expected;
    } cases[] = {
        {0, -50, 0, 50, {0, 0, 1, 1, 0, -50, 1, 50}},  // no length: x refused
        {5, 50, 10, -50, {0, 0, 1, 1, 5, 0, 10, 1}},   // reversed y refused
        {2, 3, 1, 3, {0, 0, 1, 1, 0, 0, 1, 1}},        // both refused
        {-1, -2, 4, 8, {0, 0, 1, 1, -1, -2, 4, 8}},    // taken as given
    };
    for (const Case& c : cases) {
        kit.set_units(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(kit.draw_state().view, c.expected) << c.x1 << " " << c.y1;
    }
}

TEST_F(DrawingTest, ItemsKeepTheSettingsTheyWereDrawnWith) {
    kit.set_units(0, -50, 100, 50);
    kit.set_colour("red");
    kit.set_line_width(2);
    // Passing nullopt leaves that setting as it was, so only the character sizes 0.03 and 0.04
    // change here.
    kit.set_text_font(std::nullopt, std::nullopt, 0.03f, 0.04f);
    kit.draw_marker(10, 0, marker_pyramid);
    kit.set_colour("blue");
    kit.set_text_font(101, 0, std::nullopt, std::nullopt);  // absent sizes are kept
    kit.draw_arrow(20, 0, 25, 270, 1, 7);
    ASSERT_EQ(items().size(), 2u);
    const DrawItem& marker = items()[0];
    EXPECT_EQ(marker.op, DrawOp::marker);
    EXPECT_EQ(marker.colour, colour_by_name("red"));
    EXPECT_EQ(marker.line_width, 2);
    EXPECT_FLOAT_EQ(marker.char_width, 0.03f);
    const DrawItem& arrow = items()[1];
    EXPECT_EQ(arrow.colour, colour_by_name("blue"));
    EXPECT_FLOAT_EQ(arrow.char_height, 0.04f);
    // The arrow's length, angle and head size come from the third, fourth and sixth arguments of
    // draw_arrow.
    EXPECT_FLOAT_EQ(arrow.arrow_length, 25);
    EXPECT_FLOAT_EQ(arrow.arrow_angle, 270);
    EXPECT_FLOAT_EQ(arrow.head_size, 7);
    // Each item stores the view current when it was drawn, here units 0 to 100 in x.
    EXPECT_EQ(arrow.view.x2, 100);
}

TEST_F(DrawingTest, SettingsAreTheKitsAndOutliveADialog) {
    kit.set_colour("magenta");
    kit.set_line_width(3);
    // Unloading the dialog keeps the colour and line width, because the kit holds them.
    kit.unload_dialog(system_view_dialog_id);
    kit.load_dialog(picture_pane_dialog_id);
    kit.select_dialog(picture_pane_dialog_id);
    ASSERT_TRUE(kit.select_surface(page_picture_field));
    kit.draw_line(0, 0, 1, 1);
    const DrawItem& line = kit.surface(picture_pane_dialog_id, page_picture_field)->items.at(0);
    EXPECT_EQ(line.colour, colour_by_name("magenta"));
    EXPECT_EQ(line.line_width, 3);
}

TEST_F(DrawingTest, ClearingTheWholeAreaForgetsWhatWasDrawn) {
    kit.draw_line(0, 0, 1, 1);
    const int revision = kit.surface(system_view_dialog_id, system_drawing_field)->revision;
    kit.clear_area();
    EXPECT_TRUE(items().empty());
    // A clear of the whole area empties the list and raises the surface's revision.
    EXPECT_GT(kit.surface(system_view_dialog_id, system_drawing_field)->revision, revision);
    // The area covers x from 0.5 to 1 of the field, so a clear appends a clear item after the line
    // instead of emptying the list.
    kit.set_area(0.5f, 0, 1, 1);  // part of the field: a clear item covers it
    kit.draw_line(0, 0, 1, 1);
    kit.clear_area();
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[1].op, DrawOp::clear);
}

TEST(IntegerFieldText, RightAlignedOrAsterisks) {
    struct Case {
        int value, width;
        const char* text;
    } cases[] = {{5, 2, " 5"},   {42, 2, "42"}, {100, 2, "**"},         {-5, 2, "-5"},
                 {-10, 2, "**"}, {0, 1, "0"},   {123456, 8, "  123456"}};
    for (const Case& c : cases) EXPECT_EQ(integer_field_text(c.value, c.width), c.text);
}

TEST_F(DrawingTest, IntegersAreDrawnInTheirField) {
    // The last two arguments are the value and the field width, and the text is formatted as
    // integer_field_text formats it.
    kit.draw_integer(1, 2, 7, 2);
    kit.draw_integer(1, 2, 123, 2);
    EXPECT_EQ(items()[0].text, " 7");
    EXPECT_EQ(items()[1].text, "**");
}

// The smallest valid PNG header: signature and an IHDR chunk of 3 x 2 pixels.
void write_png_header(const std::filesystem::path& path) {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                   0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 3,
                                   0,    0,   0,   2,   8,    2,    0,    0,    0};
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(DrawingTest, PicturesReplaceTheFieldAndMissingOnesChangeNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnovel_drawing_test";
    std::filesystem::create_directories(dir);
    write_png_header(dir / "good.png");
    std::ofstream(dir / "text.png") << "not a picture";

    kit.draw_line(0, 0, 1, 1);
    // Loading the picture replaces the earlier line, leaving one image item whose size, 3 x 2, is
    // read from the header.
    EXPECT_TRUE(kit.load_image((dir / "good.png").string()));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].op, DrawOp::image);
    EXPECT_EQ(items()[0].image_width, 3);
    EXPECT_EQ(items()[0].image_height, 2);

    // A missing file, a file that is not a PNG, and an empty name each fail and leave the good
    // image in place.
    for (const char* bad : {"missing.png", "text.png", ""}) {
        EXPECT_FALSE(kit.load_image((dir / bad).string())) << bad;
        ASSERT_EQ(items().size(), 1u) << bad;
        EXPECT_EQ(items()[0].image_path, (dir / "good.png").string());
    }
    // A directory is refused like a missing file.
    EXPECT_FALSE(kit.load_image(dir.string()));  // a directory
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kit
