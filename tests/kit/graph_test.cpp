// Presentation graphs: the colour table, axis ranges in either direction, readable scale
// steps whose numbers never overlap, and the graph items the kit puts into a display list.
#include "kit/graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Quiet NaN and infinity stand for unusable limits, for the axis range here and for the plot
// rectangle further down.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(ColourTable, TheNamedNumbersAreTheirFullColours) {
    struct Case {
        int number;
        Colour colour;
    };
    // The numbers come in ranges of 32. Number 32k is white and 32k+31 is the range's full colour,
    // so 31 is red and 32 starts the next range at white again. Numbers outside 0..255, such as -1
    // and 256, give black.
    const Case cases[] = {{0, {255, 255, 255}}, {31, {255, 0, 0}},    {63, {255, 255, 0}},
                          {95, {0, 255, 0}},    {127, {0, 255, 255}}, {159, {0, 0, 255}},
                          {191, {255, 0, 255}}, {223, {0, 0, 0}},     {-1, {0, 0, 0}},
                          {256, {0, 0, 0}},     {32, {255, 255, 255}}};
    for (const Case& c : cases) EXPECT_EQ(colour_number(c.number), c.colour) << c.number;
}

TEST(ColourTable, EachRangeRunsEvenlyFromWhiteToItsColour) {
    for (int range = 0; range < 8; ++range) {
        // The full colour is the range's last number: range 2 gives 32*2+31 = 95, which is green.
        const Colour full = colour_number(32 * range + 31);
        for (int shade = 1; shade < 32; ++shade) {
            const Colour before = colour_number(32 * range + shade - 1);
            const Colour now = colour_number(32 * range + shade);
            // Every channel moves from 255 towards the full colour's, never back.
            EXPECT_LE(std::abs(now.r - full.r), std::abs(before.r - full.r));
            EXPECT_LE(std::abs(now.g - full.g), std::abs(before.g - full.g));
            EXPECT_LE(std::abs(now.b - full.b), std::abs(before.b - full.b));
        }
        // Half-way is a light tint, half-way between white and the colour.
        const Colour middle = colour_number(32 * range + 15);
        // Only red is checked here. For range 0 (full red 255) the middle's red is about 255. For
        // range 5 (blue, red 0) it is about 127.5, within 5.
        EXPECT_NEAR(middle.r, (255 + full.r) / 2.0, 5) << range;
    }
}

// The limits are kept in the order given. Equal limits, NaN, infinity, or a pair too far apart to
// subtract within float range (-3e38 to 3e38) give 0..1. Tiny but distinct limits are kept as they
// are.
TEST(GraphAxisRange, EitherDirectionIsTakenAndEqualOrUnusableLimitsGiveZeroToOne) {
    struct Case {
        float from, to, first, last;
    };
    const Case cases[] = {
        {0, 6000, 0, 6000}, {12.5f, -3, 12.5f, -3}, {-1, 1, -1, 1},
        {3, 3, 0, 1},       {0, 0, 0, 1},           {nan, 5, 0, 1},
        {0, inf, 0, 1},     {-3e38f, 3e38f, 0, 1},  {1e-30f, 2e-30f, 1e-30f, 2e-30f},
    };
    for (const Case& c : cases) {
        // Starting at -7 makes sure every case must write both outputs.
        float first = -7, last = -7;
        graph_axis_range(c.from, c.to, first, last);
        EXPECT_EQ(first, c.first) << c.from << " .. " << c.to;
        EXPECT_EQ(last, c.last) << c.from << " .. " << c.to;
    }
}

// Numbers of 7 pixels a character, as a small font would give.
double label_width(double from, double to, double step) {
    // With "6000" as the longest label of 0..6000 in steps of 500, the width is 7*4 = 28 pixels.
    return 7.0 * longest_scale_label(from, to, step);
}

bool readable(double step) {
    // The decade is the power of ten at or below the step. The 1e-9 nudge keeps a log10 that comes
    // out a hair under a whole number from dropping a decade. For example, 0.0005 gives decade
    // 1e-4 and mantissa 5, which is readable.
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / decade;
    return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}

// The readable step before `step`: 10 -> 5 -> 2 -> 1.
double previous_readable(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = std::round(step / decade);
    // A mantissa of 1 or 2 halves the step and 5 becomes 2. So 10 gives 5, 500 gives 200, and 200
    // gives 100.
    return m == 1 ? step / 2 : m == 2 ? step / 2 : step * 0.4;
}

struct StepCase {
    double from, to, length;
    bool along_x;
    double step;
};

class ScaleStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScaleStepTest, TheSmallestReadableStepWhoseNumbersStandApart) {
    const StepCase& c = GetParam();
    // Along x, labels need their text width plus 14 pixels. Along y, they need a fixed 12-pixel
    // height plus 6.
    const double gap = c.along_x ? 14 : 6;
    auto extent = [&](double step) { return c.along_x ? label_width(c.from, c.to, step) : 12.0; };
    const double step = scale_step(c.from, c.to, c.length, extent, gap);
    EXPECT_DOUBLE_EQ(step, c.step);
    ASSERT_TRUE(readable(step)) << step;
    // Neighbouring numbers keep their gap; the next smaller readable step would not.
    const double pixels = c.length / std::fabs(c.to - c.from);
    const std::vector<double> values = scale_values(c.from, c.to, step);
    ASSERT_GE(values.size(), 1u);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GE((values[i] - values[i - 1]) * pixels, extent(step) + gap - 1e-9);
    const double smaller = previous_readable(step);
    // A smaller step that still shows at most one number has no neighbours that could overlap, so
    // it cannot prove the step minimal.
    if (scale_values(c.from, c.to, smaller).size() > 1) {
        EXPECT_LT(smaller * pixels, extent(smaller) + gap);
    }
}

// Member lengths across 540 pixels, deflections and forces down 160 pixels, in either
// direction, from tiny to huge.
const StepCase step_cases[] = {
    {0, 6000, 540, true, 500},      {0, 3000, 540, true, 500},     {0, 20000, 540, true, 2000},
    {0, 1, 540, true, 0.1},         {0, 123456, 540, true, 20000}, {12.5, -1, 160, false, 2},
    {-30, 30, 160, false, 10},      {45, 0, 160, false, 10},       {-1, 1, 160, false, 0.5},
    {0, 0.003, 160, false, 0.0005}, {5, -5, 160, false, 2},        {0, 1, 160, false, 0.2},
    {-2e6, 3e6, 160, false, 1e6},   {0, 1e-7, 160, false, 2e-8},   {0, 300, 160, false, 50},
};

// One test instance runs for each entry of step_cases.
INSTANTIATE_TEST_SUITE_P(Ranges, ScaleStepTest, ::testing::ValuesIn(step_cases));

TEST(ScaleStep, NoRoomOrNoRangeGivesNoScale) {
    auto extent = [](double) { return 10.0; };
    // A zero range, zero axis length, infinite limit or NaN limit each gives step 0, meaning no
    // scale.
    EXPECT_EQ(scale_step(0, 0, 500, extent, 5), 0);
    EXPECT_EQ(scale_step(0, 10, 0, extent, 5), 0);
    EXPECT_EQ(scale_step(0, std::numeric_limits<double>::infinity(), 500, extent, 5), 0);
    EXPECT_EQ(scale_step(std::nan(""), 1, 500, extent, 5), 0);
    // Numbers longer than the axis: a step beyond the range, so at most one number shows.
    const double step = scale_step(
        0, 7, 20, [](double) { return 100.0; }, 5);
    EXPECT_GT(step, 7);
    EXPECT_LE(scale_values(0, 7, step).size(), 1u);
}

TEST(ScaleValues, MultiplesOfTheStepInsideTheRangeAscending) {
    // Only multiples of the step are listed, so -1.2..3.7 starts at -1.0 and ends at 3.5. A limit
    // that is itself a multiple, like 6000, is included. Values ascend even when the range runs
    // downward, as with 45..0.
    EXPECT_EQ(scale_values(-1.2, 3.7, 0.5),
              (std::vector<double>{-1.0, -0.5, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}));
    EXPECT_EQ(scale_values(45, 0, 10), (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_EQ(scale_values(0, 6000, 2000), (std::vector<double>{0, 2000, 4000, 6000}));
    // A multiple of 0.1 that sums to almost zero is zero.
    const std::vector<double> v = scale_values(-0.3, 0.3, 0.1);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_FALSE(std::signbit(v[3]));
    // A zero or negative step gives no values. So does a range that would need 1e9 of them.
    EXPECT_TRUE(scale_values(0, 10, 0).empty());
    EXPECT_TRUE(scale_values(0, 10, -1).empty());
    EXPECT_TRUE(scale_values(0, 1e9, 1).empty());  // too many to read
}

TEST(ScaleLabel, DecimalsAsTheStepNeedsAndExponentsForExtremes) {
    struct Case {
        double value, step;
        const char* text;
    };
    // The decimals follow the step: 0.2 gives one decimal ("2.0"), 0.0005 gives four. Values that
    // round to zero show "0.0" without a minus sign. Very large or small steps switch to exponent
    // form, yet an exact 0 prints as "0".
    const Case cases[] = {{6000, 500, "6000"},
                          {0.5, 0.5, "0.5"},
                          {-1.2, 0.2, "-1.2"},
                          {2, 0.2, "2.0"},
                          {0.0015, 0.0005, "0.0015"},
                          {-1e-9, 0.1, "0.0"},
                          {-0.04, 0.1, "0.0"},
                          {1.5e7, 5e6, "1.5e+07"},
                          {1e-7, 2e-8, "1.0e-07"},
                          {0, 2e-8, "0"},
                          {-30, 10, "-30"}};
    for (const Case& c : cases) EXPECT_EQ(scale_label(c.value, c.step), c.text) << c.value;
    // "-30" is the longest label of -30..30 in steps of 10, at 3 characters.
    EXPECT_EQ(longest_scale_label(-30, 30, 10), 3);
    EXPECT_EQ(longest_scale_label(0, 6000, 500), 4);
}

class GraphItemsTest : public ::testing::Test {
  protected:
    // Drawing goes to the selected surface, so the dialog must be loaded and selected before its
    // drawing field.
    GraphItemsTest() {
        kit.load_dialog(system_view_dialog_id);
        kit.select_dialog(system_view_dialog_id);
        kit.select_surface(system_drawing_field);
    }
    const std::vector<DrawItem>& items() {
        // Each test reads the display list of the system view dialog's drawing field.
        return kit.surface(system_view_dialog_id, system_drawing_field)->items;
    }
    std::vector<DrawItem> curves() {
        std::vector<DrawItem> out;
        for (const DrawItem& item : items())
            if (item.op == DrawOp::graph_curve) out.push_back(item);
        return out;
    }

    // The presenter is declared before the kit, so it is constructed first and already exists when
    // the kit is given it.
    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(GraphItemsTest, EveryItemCarriesThePlotRectangleInTheDrawingAreaAndItsValues) {
    // The plot rectangle is relative to this area. So x 0.1..0.9 maps to 0.5 + 0.5*0.1 = 0.55
    // through 0.95, and y maps to 0.05 through 0.45.
    kit.set_area(0.5f, 0.0f, 1.0f, 0.5f);
    kit.start_line_graph(2, 3);
    kit.set_graph_rectangle(0.1f, 0.1f, 0.9f, 0.9f);
    // The arguments come back unchanged as x1, y1, x2, y2 in every item's plot.
    kit.set_graph_range(0, 12.5f, 6000, -2);  // the value axis reversed
    kit.draw_graph_axes();
    kit.draw_graph_grid(graph_x_axis, line_dotted);
    kit.draw_graph_scale(graph_y_axis, "TN");
    ASSERT_EQ(items().size(), 3u);
    const View expected{0.55f, 0.05f, 0.95f, 0.45f, 0, 12.5f, 6000, -2};
    for (const DrawItem& item : items()) {
        EXPECT_FLOAT_EQ(item.plot.area_x1, expected.area_x1);
        EXPECT_FLOAT_EQ(item.plot.area_y1, expected.area_y1);
        EXPECT_FLOAT_EQ(item.plot.area_x2, expected.area_x2);
        EXPECT_FLOAT_EQ(item.plot.area_y2, expected.area_y2);
        EXPECT_EQ(item.plot.x1, 0);
        EXPECT_EQ(item.plot.y1, 12.5f);  // the bottom edge holds the largest value
        EXPECT_EQ(item.plot.x2, 6000);
        EXPECT_EQ(item.plot.y2, -2);
    }
    EXPECT_EQ(items()[0].op, DrawOp::graph_axes);
    EXPECT_EQ(items()[1].op, DrawOp::graph_grid);
    EXPECT_EQ(items()[1].axis, graph_x_axis);
    EXPECT_EQ(items()[1].line_type, line_dotted);
    // The dotted type is stored in the grid item only, so the kit's own line type stays solid.
    EXPECT_EQ(kit.draw_state().line_type, line_solid);  // the graticule's type is its own
    EXPECT_EQ(items()[2].op, DrawOp::graph_scale);
    EXPECT_EQ(items()[2].axis, graph_y_axis);
    EXPECT_EQ(items()[2].text, "TN");
}

TEST_F(GraphItemsTest, EqualValueLimitsGiveZeroToOneWithoutAMessage) {
    kit.start_line_graph(1, 2);
    // Equal value limits 0 and 0 become 0..1 as graph_axis_range gives, while the other axis keeps
    // 0..3000.
    kit.set_graph_range(0, 0, 3000, 0);
    kit.draw_graph_axes();
    EXPECT_EQ(items().back().plot.y1, 0);
    EXPECT_EQ(items().back().plot.y2, 1);
    EXPECT_EQ(items().back().plot.x2, 3000);
    // An empty list of boxes on the headless presenter means no message was shown.
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(GraphItemsTest, EachSetIsDrawnInItsStyleAndASetOfNoPointsUsesUpItsPlace) {
    // Four sets of at most three points each.
    kit.start_line_graph(4, 3);
    kit.set_graph_style(1, line_solid, colour_black);
    kit.set_graph_style(2, line_dash_dot, colour_yellow);
    kit.set_graph_style(3, line_dashed, colour_magenta);
    kit.set_graph_style(9, line_dotted, colour_red);  // no such set: nothing changes
    kit.set_colour("blue");
    kit.set_line_width(2);
    const std::vector<float> x{0, 1, 2}, y{5, -1, 3};
    // Curves take the set's line type and colour, but the kit's current line width of 2.
    kit.draw_graph_set(x, y, 3);
    // Set 2 has no points, so it adds no curve, yet the next call draws set 3.
    kit.draw_graph_set(x, y, 0);    // set 2 drawn with no points
    kit.draw_graph_set(x, y, 99);   // set 3: no more points than the graph holds
    kit.draw_graph_set(x, {7}, 3);  // set 4: no more than the shorter list
    kit.draw_graph_set(x, y, 3);    // a fifth set does not exist
    const std::vector<DrawItem> drawn = curves();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].data_set, 1);
    EXPECT_EQ(drawn[0].colour, colour_number(colour_black));
    EXPECT_EQ(drawn[0].line_width, 2);
    EXPECT_EQ(drawn[0].points, (std::vector<UserPoint>{{0, 5}, {1, -1}, {2, 3}}));
    EXPECT_EQ(drawn[1].data_set, 3);
    EXPECT_EQ(drawn[1].line_type, line_dashed);
    EXPECT_EQ(drawn[1].colour, colour_number(colour_magenta));
    EXPECT_EQ(drawn[1].points.size(), 3u);
    EXPECT_EQ(drawn[2].data_set, 4);
    EXPECT_EQ(drawn[2].colour, colour_number(colour_black));  // never styled
    EXPECT_EQ(drawn[2].points, (std::vector<UserPoint>{{0, 7}}));
    // The kit's own settings stay as the program left them.
    EXPECT_EQ(kit.draw_state().colour, colour_by_name("blue"));
    EXPECT_EQ(kit.draw_state().line_type, line_solid);
}

TEST_F(GraphItemsTest, ANewGraphStartsAgainWithTheFirstSetAndPlainStyles) {
    kit.start_line_graph(2, 2);
    kit.set_graph_style(1, line_dashed, colour_red);
    kit.draw_graph_set({0, 1}, {0, 1}, 2);
    // Starting a new graph resets the set count, the styles and the range.
    kit.start_line_graph(2, 2);
    kit.draw_graph_set({0, 1}, {0, 1}, 2);
    ASSERT_EQ(curves().size(), 2u);
    EXPECT_EQ(curves()[1].data_set, 1);
    EXPECT_EQ(curves()[1].line_type, line_solid);
    EXPECT_EQ(curves()[1].colour, colour_number(colour_black));
    EXPECT_EQ(curves()[1].plot.x2, 1);  // the range went back to 0 .. 1 as well
}

TEST_F(GraphItemsTest, AnEmptyOrReversedRectangleIsRefused) {
    kit.start_line_graph(1, 1);
    // Only this rectangle is taken. The next three are refused for reversed x, zero height and a
    // NaN edge, so the state keeps its values.
    kit.set_graph_rectangle(0.2f, 0.2f, 0.8f, 0.7f);
    kit.set_graph_rectangle(0.9f, 0.1f, 0.1f, 0.9f);
    kit.set_graph_rectangle(0.1f, 0.5f, 0.9f, 0.5f);
    kit.set_graph_rectangle(nan, 0.1f, 0.9f, 0.9f);
    const GraphState& g = kit.graph_state();
    EXPECT_EQ(g.rect_x1, 0.2f);
    EXPECT_EQ(g.rect_y1, 0.2f);
    EXPECT_EQ(g.rect_x2, 0.8f);
    EXPECT_EQ(g.rect_y2, 0.7f);
}

TEST_F(GraphItemsTest, NothingIsDrawnWithoutASurfaceButTheSetIsUsedUp) {
    kit.start_line_graph(2, 2);
    // The draw is dropped, but set 1 is still used up, so the next curve is set 2.
    kit.select_surface(button_refresh);  // a push button: no surface
    kit.draw_graph_set({0, 1}, {0, 1}, 2);
    EXPECT_TRUE(items().empty());
    kit.select_surface(system_drawing_field);
    kit.draw_graph_set({0, 1}, {0, 1}, 2);
    ASSERT_EQ(curves().size(), 1u);
    EXPECT_EQ(curves()[0].data_set, 2);
}

}  // namespace
}  // namespace kit
