// The outline of a section: which outline a section gets, and its corners in mm with the
// web's centre line at x = 0 and half the height at y = 0.
#include "ui/section_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnovel {
namespace {

// An expected corner, compared with EXPECT_FLOAT_EQ.
struct Corner {
    float x, y;
};

// The arguments follow the order of SectionPlates' fields, and the total height is the top flange,
// the web and the bottom flange added in that order.
SectionPlates plates(float bo, float to, float hw, float tw, float bu, float tu, float r) {
    return SectionPlates{bo, to, hw, tw, bu, tu, r, to + hw + tu};
}

// The size checks stop the test before indexing past a short outline; the trace numbers corners
// from 1.
void expect_outline(const Outline& o, const std::vector<Corner>& corners) {
    ASSERT_EQ(o.x.size(), corners.size());
    ASSERT_EQ(o.y.size(), corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE("corner " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(o.x[i], corners[i].x);
        EXPECT_FLOAT_EQ(o.y[i], corners[i].y);
    }
}

TEST(SectionOutline, WithoutFilletsThirteenSharpCornersAndTheBottomFlangeBelowTheWeb) {
    // H = 330: the top edge at 165, the top flange 20 thick, the bottom flange 10 thick.
    const Outline o = section_outline(plates(200, 20, 300, 10, 100, 10, 0));
    // The outline starts at the top flange's left edge and runs clockwise in y-up coordinates: the
    // top flange's underside at 165 - 20 = 145, the web's faces at half its thickness, 5, the
    // bottom flange's top at -165 + 10 = -155 and its half width 50. The 13th corner repeats the
    // first to close the outline.
    expect_outline(o, {{-100, 165},
                       {100, 165},
                       {100, 145},
                       {5, 145},
                       {5, -155},
                       {50, -155},
                       {50, -165},
                       {-50, -165},
                       {-50, -155},
                       {-5, -155},
                       {-5, 145},
                       {-100, 145},
                       {-100, 165}});
}

TEST(SectionOutline, WithoutFilletsAFlangeNarrowerThanOneMillimetreKeepsItsWidth) {
    // A top flange of width 0 still yields the 13-corner outline, with both top corners on the
    // centre line; H = 312, so the bottom edge is at -156 and the bottom flange reaches 100.
    const Outline o = section_outline(plates(0, 0, 300, 10, 200, 12, 0));
    ASSERT_EQ(o.x.size(), 13u);
    EXPECT_FLOAT_EQ(o.x[0], 0);  // the missing top flange: no width
    EXPECT_FLOAT_EQ(o.x[1], 0);
    EXPECT_FLOAT_EQ(o.x[5], 100);
    EXPECT_FLOAT_EQ(o.y[6], -156);
}

TEST(SectionOutline, BothFlangesWithFilletsTwentyFiveCorners) {
    // H = 300, web 8 thick (a = 4), r = 16: the fillets reach 20 from the centre line.
    const Outline o = section_outline(plates(150, 10, 280, 8, 150, 10, 16));
    // Each fillet's centre lies at the web face plus r and the flange face minus r, here (20,
    // 124), and three points at 30-degree steps join the web to the flange: 20 - 16 cos 60 = 12
    // with 124 + 16 sin 60 = 137.856, then 20 - 13.856 = 6.144 with 124 + 8 = 132.
    expect_outline(
        o, {{-75, 150},     {75, 150},        {75, 140},       {20, 140},      {12, 137.856f},
            {6.144f, 132},  {4, 124},         {4, -124},       {6.144f, -132}, {12, -137.856f},
            {20, -140},     {75, -140},       {75, -150},      {-75, -150},    {-75, -140},
            {-20, -140},    {-12, -137.856f}, {-6.144f, -132}, {-4, -124},     {-4, 124},
            {-6.144f, 132}, {-12, 137.856f},  {-20, 140},      {-75, 140},     {-75, 150}});
}

TEST(SectionOutline, BottomFlangeAloneFifteenCornersOfAnInvertedT) {
    // bo = 0, bu = 200, r = 10: H = 312, the flange's top at -144, the web's top at 156.
    const Outline o = section_outline(plates(0, 0, 300, 10, 200, 12, 10));
    // With no top flange, the outline starts at the bottom flange's lower edge, -H/2 = -156, and
    // the web's top is a flat edge at 156. The fillets' centre is (15, -134), giving 15 - 5 = 10
    // with -134 - 8.66 = -142.66.
    expect_outline(o, {{-100, -156},
                       {100, -156},
                       {100, -144},
                       {15, -144},
                       {10, -142.66f},
                       {6.34f, -139},
                       {5, -134},
                       {5, 156},
                       {-5, 156},
                       {-5, -134},
                       {-6.34f, -139},
                       {-10, -142.66f},
                       {-15, -144},
                       {-100, -144},
                       {-100, -156}});
}

TEST(SectionOutline, TopFlangeAloneFifteenCornersOfAT) {
    const Outline o = section_outline(plates(300, 20, 500, 10, 0, 0, 8));
    // H = 520, so the web ends flat at -260; the fillet of radius 8 is centred at (13, 232), below
    // the flange's underside at 240.
    expect_outline(o, {{-150, 260},
                       {150, 260},
                       {150, 240},
                       {13, 240},
                       {9, 238.928f},
                       {6.072f, 236},
                       {5, 232},
                       {5, -260},
                       {-5, -260},
                       {-5, 232},
                       {-6.072f, 236},
                       {-9, 238.928f},
                       {-13, 240},
                       {-150, 240},
                       {-150, 260}});
}

TEST(SectionOutline, WhichOutlineBySizesAtTheLimits) {
    struct Case {
        const char* what;
        SectionPlates s;
        size_t corners;
    };
    // The radius switches to fillets at 1e-4, and a flange of exactly 1 mm counts as absent when
    // there are fillets, giving the 15-corner T or inverted T. With fillets and both flanges
    // absent the outline is empty, while all sizes zero, with no radius, still give the 13 sharp
    // corners.
    const Case cases[] = {
        {"r just below 1e-4", plates(150, 10, 280, 8, 150, 10, 9.99e-5f), 13},
        {"r of 1e-4", plates(150, 10, 280, 8, 150, 10, 1e-4f), 25},
        {"bottom flange of exactly 1 mm", plates(150, 10, 280, 8, 1, 10, 5), 15},
        {"top flange of exactly 1 mm", plates(1, 10, 280, 8, 150, 10, 5), 15},
        {"both flanges of 1 mm", plates(1, 10, 280, 8, 1, 10, 5), 0},
        {"no flanges at all", plates(0, 0, 280, 8, 0, 0, 5), 0},
        {"all zero", plates(0, 0, 0, 0, 0, 0, 0), 13},
    };
    for (const Case& c : cases) {
        const Outline o = section_outline(c.s);
        EXPECT_EQ(o.x.size(), c.corners) << c.what;
        EXPECT_EQ(o.y.size(), c.corners) << c.what;
        // The closing check needs a first corner, so an empty outline only has its size checked.
        if (c.corners > 0) {
            EXPECT_EQ(o.x.front(), o.x.back()) << c.what << ": the outline is not closed";
            EXPECT_EQ(o.y.front(), o.y.back()) << c.what;
        }
    }
}

TEST(SectionPlates, TakesTheSectionsRowInSinglePrecision) {
    Model model;
    const double dims[] = {150.1, 10.7, 278.6, 7.1, 150.2, 10.3, 15.0};
    // The section table's columns are counted from 1: seven plate sizes in the order of
    // SectionPlates' fields.
    for (int c = 1; c <= 7; ++c) model.section_data(3, c) = dims[c - 1];
    const SectionPlates s = section_plates(model, 3);
    EXPECT_EQ(s.bo, 150.1f);
    EXPECT_EQ(s.tu, 10.3f);
    EXPECT_EQ(s.r, 15.0f);
    // H is summed in single precision in this order, so equality holds exactly.
    EXPECT_EQ(s.H, (10.7f + 278.6f) + 10.3f);
    // Rows 0, -1 and 21 give plates with a zero height rather than reading the table.
    for (int outside : {0, -1, 21}) EXPECT_EQ(section_plates(model, outside).H, 0.0f) << outside;
}

}  // namespace
}  // namespace tarnovel
