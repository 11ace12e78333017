// The scales of the section drawing: their lines, the number of ticks by the length, and
// labels truncated towards zero.
#include "ui/scaled_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace tarnovel {
namespace {

using kit::DrawItem;
using kit::DrawOp;

constexpr int dialog_id = plot_section_dialog_id, drawing = section_drawing_field;

// Scales straight into the dialog's drawing field, with units of a millimetre.
class ScaleTest : public ::testing::Test {
  protected:
    // The dialog's drawing field covers the whole area with units of -500 to 500 in both
    // directions, so every coordinate given to draw_scaled_axis is in millimetres.
    void SetUp() override {
        kit.load_dialog(dialog_id);
        kit.select_dialog(dialog_id);
        kit.select_surface(drawing);
        kit.set_area(0, 0, 1, 1);
        kit.set_units(-500, -500, 500, 500);
    }
    // The texts come in drawing order, so the labels compare as a sequence from a to b.
    std::vector<std::string> scale_labels() {
        std::vector<std::string> texts;
        for (const DrawItem& item : items())
            if (item.op == DrawOp::text) texts.push_back(item.text);
        return texts;
    }
    // The reference is read again after each draw; clear_area empties this list between cases,
    // which the per-case line counts rely on.
    const std::vector<DrawItem>& items() { return kit.surface(dialog_id, drawing)->items; }

    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
};

TEST_F(ScaleTest, NineTicksAboveFiveHundredMillimetresSevenUpToIt) {
    struct Case {
        float a, b, offset;
        char direction;
        std::vector<std::string> labels;
    };
    // A length of 600 gives nine ticks at steps of 75, and exactly 500 gives seven at steps of
    // 83.33, shown truncated as -166 and -83. A length of 500.5 already gets nine ticks at
    // 62.5625, shown as 62, 125, 187. The offset is added before truncating: -150 - 0.5 shows as
    // -150, -0.5 as 0 and 49.5 as 49, while an offset of 100 moves -150 to -50.
    const Case cases[] = {
        {-300, 300, 0, 'X', {"-300", "-225", "-150", "-75", "0", "75", "150", "225", "300"}},
        {-250, 250, 0, 'Y', {"-250", "-166", "-83", "0", "83", "166", "250"}},
        {0, 500.5f, 0, 'X', {"0", "62", "125", "187", "250", "312", "375", "437", "500"}},
        {-12.7f, 47.3f, 0, 'X', {"-12", "-2", "7", "17", "27", "37", "47"}},
        // Truncated towards zero: -0.5 shows as 0, not -1.
        {-150, 150, -0.5f, 'Y', {"-150", "-100", "-50", "0", "49", "99", "149"}},
        {-150, 150, 100, 'Y', {"-50", "0", "50", "100", "150", "200", "250"}},
    };
    for (const Case& c : cases) {
        kit.clear_area();
        draw_scaled_axis(kit, 0, 0, c.a, c.b, c.offset, c.direction);
        EXPECT_EQ(scale_labels(), c.labels) << c.a << " .. " << c.b;
        // The scale line and one tick for each label.
        size_t lines = 0;
        // bool adds as 0 or 1, so this counts the line items.
        for (const DrawItem& item : items()) lines += item.op == DrawOp::line;
        EXPECT_EQ(lines, c.labels.size() + 1) << c.a << " .. " << c.b;
    }
}

// The scale line is the first item drawn: vertical at x = -90 for 'Y', horizontal at y = -165 for
// 'X', each spanning the scale's length.
TEST_F(ScaleTest, TheScaleLineRunsFromItsStartOverItsLength) {
    draw_scaled_axis(kit, -90, -150, -150, 150, 0, 'Y');
    const DrawItem& line = items().front();
    EXPECT_EQ(line.op, DrawOp::line);
    EXPECT_EQ(line.x1, -90.0f);
    EXPECT_EQ(line.x2, -90.0f);
    EXPECT_EQ(line.y1, -150.0f);
    EXPECT_EQ(line.y2, 150.0f);
    kit.clear_area();
    draw_scaled_axis(kit, -75, -165, -75, 75, 0, 'X');
    const DrawItem& x_line = items().front();
    EXPECT_EQ(x_line.x1, -75.0f);
    EXPECT_EQ(x_line.x2, 75.0f);
    EXPECT_EQ(x_line.y1, -165.0f);
    EXPECT_EQ(x_line.y2, -165.0f);
}

// Truncation is towards zero, except that a value within single-precision noise of an integer
// snaps to it: 99.99998 gives 100 and -49.99998 gives -50, yet 49.998 still gives 49. Values past
// the int range clamp, 3e9 and +inf to 2147483520 (the largest float below 2^31), -3e9 and -inf to
// the int minimum, and NaN gives 0.
TEST(TruncatedLabel, TowardsZeroPastSinglePrecisionNoiseAndWithinTheIntegers) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int label;
    } cases[] = {{-12.7f, -12},
                 {12.7f, 12},
                 {-0.5f, 0},
                 {0.99f, 0},
                 {99.99998f, 100},
                 {-49.99998f, -50},
                 {49.998f, 49},
                 {0.0001f, 0},
                 {-0.0001f, 0},
                 {3e9f, 2147483520},
                 {-3e9f, std::numeric_limits<int>::min()},
                 {inf, 2147483520},
                 {-inf, std::numeric_limits<int>::min()},
                 {std::nanf(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(truncated_label(c.value), c.label) << c.value;
}

}  // namespace
}  // namespace tarnovel
