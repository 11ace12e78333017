// Section values of mono-symmetric I-sections, the dimension checks with their error boxes
// and the warning for unusual flange proportions.
#include "model/section_properties.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace tarnovel::testing {
namespace {

// The value rounded to 7 significant digits, as the expected values are given.
double round7(double value) {
    // "%.7g" keeps 7 significant digits and strtod reads them back, so a result such as 8446.3581…
    // compares exactly equal to the literal 8446.358.
    char text[40];
    std::snprintf(text, sizeof text, "%.7g", value);
    return std::strtod(text, nullptr);
}

using Dimensions = std::array<double, 7>;  // bo, to, hw, tw, bu, tu, r [mm]

// The fields hold values in the order of the example literals, not in column order; the tests read
// each one through its sec_ column name.
struct Expected {
    double A, zs, Iy, Iz, Iw, It, im, zm, beta_w;
};

struct Example {
    const char* name;
    Dimensions dims;
    Expected values;
    // For these, zm and beta_w are checked against a small bound rather than rounded, since
    // round-off near 0 leaves no 7 digits to compare.
    bool doubly_symmetric;  // zm and beta_w are 0 up to rounding
};

// The last two examples differ only in a top flange thickness of 1e-20, which counts as no flange,
// so they expect the same values.
const std::vector<Example> examples = {
    {"rolled doubly symmetric",
     {180, 13.5, 373, 8.6, 180, 13.5, 21},
     {8446.358, 200, 2.312837e8, 1.314764e7, 4.890928e11, 513256.4, 170.1154, 0, 0},
     true},
    {"welded mono-symmetric",
     {300, 20, 500, 10, 150, 12, 0},
     {12800, 184.125, 5.335593e8, 4.841667e7, 8.352006e11, 1015112, 253.9932, -138.0061, 398.6215},
     false},
    {"T-section",
     {300, 20, 500, 10, 0, 0, 0},
     {11000, 128.1818, 2.887303e8, 4.504167e7, 5.18475e9, 932016.7, 210.4990, -118.1818, 386.0102},
     false},
    {"top flange left out",
     {0, 0, 500, 10, 200, 12, 5},
     {7410.73, 333.2672, 2.107648e8, 8041686, 3.694728e9, 288431.7, 243.6437, 172.7328, -415.9520},
     false},
    {"top flange of thickness eps counts as none",
     {0, 1e-20, 500, 10, 200, 12, 5},
     {7410.73, 333.2672, 2.107648e8, 8041686, 3.694728e9, 288431.7, 243.6437, 172.7328, -415.9520},
     false},
};

class SectionPropertiesTest : public HeadlessTest {
  protected:
    void put_dimensions(int isec, const Dimensions& d) {
        // Dimension c goes to column c + 1, so bo is column 1 and r is column 7.
        for (int c = 0; c < 7; ++c) model.section_data(isec, c + 1) = d[c];
    }
    // Puts recognisable values 1001..1009 into columns 8-16.
    void put_old_values(int isec) {
        // Each cell gets a different value, so a write to any single result column shows up in
        // expect_old_values.
        for (int c = sec_A; c <= sec_zs; ++c) model.section_data(isec, c) = 1000.0 + c - 7;
    }
    void expect_old_values(int isec) {
        for (int c = sec_A; c <= sec_zs; ++c)
            EXPECT_EQ(model.section_data(isec, c), 1000.0 + c - 7) << "column " << c;
    }
    double value(int isec, int column) const { return model.section_data(isec, column); }
};

TEST_F(SectionPropertiesTest, ExamplesGiveTheirValuesToSevenDigitsWithoutABox) {
    int isec = 1;
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        put_dimensions(isec, e.dims);
        // The flag starts true, so the check shows that a call without errors clears it.
        bool error_flag = true;
        section_properties(user, model, isec, error_flag);
        EXPECT_FALSE(error_flag);
        EXPECT_TRUE(user.boxes.empty());
        const Expected& x = e.values;
        EXPECT_EQ(round7(value(isec, sec_A)), x.A);
        EXPECT_EQ(round7(value(isec, sec_zs)), x.zs);
        EXPECT_EQ(round7(value(isec, sec_Iy)), x.Iy);
        EXPECT_EQ(round7(value(isec, sec_Iz)), x.Iz);
        EXPECT_EQ(round7(value(isec, sec_Iw)), x.Iw);
        EXPECT_EQ(round7(value(isec, sec_It)), x.It);
        EXPECT_EQ(round7(value(isec, sec_im)), x.im);
        if (e.doubly_symmetric) {
            EXPECT_LT(std::fabs(value(isec, sec_zm)), 1e-13);
            EXPECT_LT(std::fabs(value(isec, sec_beta_w)), 1e-13);
        } else {
            EXPECT_EQ(round7(value(isec, sec_zm)), x.zm);
            EXPECT_EQ(round7(value(isec, sec_beta_w)), x.beta_w);
        }
        // The dimensions are left as typed.
        for (int c = 0; c < 7; ++c) EXPECT_EQ(value(isec, c + 1), e.dims[c]);
        // Five examples use rows 1, 5, 9, 13 and 17, so no row holds values left by an earlier
        // example.
        isec += 4;  // different rows, up to 17
    }
}

// Row 20 is the last valid row, since 21 fails in
// NumbersOutsideTheArrayReadAsZerosAndFailWithOneBox; row 19 keeps its marked values and rows 1 to
// 18 stay all zero.
TEST_F(SectionPropertiesTest, OnlyItsOwnRowIsWritten) {
    put_dimensions(20, examples[1].dims);
    put_old_values(19);
    bool error_flag = false;
    section_properties(user, model, 20, error_flag);
    expect_old_values(19);
    for (int r = 1; r <= 18; ++r)
        for (int c = 1; c <= 16; ++c) EXPECT_EQ(model.section_data(r, c), 0.0);
    EXPECT_EQ(round7(value(20, sec_A)), 12800);
}

TEST_F(SectionPropertiesTest, NoFlangeOfThicknessAboveEpsHasNoWarpingAndNoShearCentreOffset) {
    // A thickness equal to eps passes the thickness check, but no flange counts as present.
    const std::vector<Dimensions> cases = {
        {0, 0, 500, 10, 300, 1e-20, 0},
        {300, 1e-20, 500, 10, 0, 0, 0},
    };
    for (const Dimensions& d : cases) {
        SCOPED_TRACE(::testing::PrintToString(d));
        put_dimensions(2, d);
        bool error_flag = true;
        section_properties(user, model, 2, error_flag);
        EXPECT_FALSE(error_flag);
        EXPECT_TRUE(user.boxes.empty());
        EXPECT_EQ(value(2, sec_Iw), 0.0);
        EXPECT_EQ(value(2, sec_zm), 0.0);
        // Web only: (hw tw^3) / 3 less 0.105 tw^4 at each end.
        EXPECT_NEAR(value(2, sec_It), 500 * 1000 * 0.333333333 - 2 * 0.105 * 1e4, 1e-6);
        // With no flange counted, the area is the web alone: 500 · 10 = 5000.
        EXPECT_NEAR(value(2, sec_A), 5000.0, 1e-12);
    }
}

TEST_F(SectionPropertiesTest, UnusualProportionsWarnOnceAndAreComputed) {
    // r/to = 40/15 ≈ 2.67 is above 2, while to/tw = 15/9.5 ≈ 1.58 stays within 1 to 5, so only the
    // fillet rule warns.
    put_dimensions(4, {200, 15, 370, 9.5, 200, 15, 40});
    bool error_flag = true;
    section_properties(user, model, 4, error_flag);
    EXPECT_FALSE(error_flag);
    ASSERT_EQ(user.boxes.size(), 1u);
    const kit::MessageBox& box = user.boxes[0];
    // The number is right-aligned in four places and followed by two blanks.
    EXPECT_EQ(box.text, "Ratio tflange/tw out of Limits - Section No.   4  ");
    EXPECT_EQ(box.caption, "WARNING");
    EXPECT_EQ(box.icon, kit::Icon::information);
    EXPECT_EQ(box.buttons, kit::Buttons::ok);
    EXPECT_EQ(box.default_button, 1);
    EXPECT_EQ(round7(value(4, sec_A)), 10888.45);
    // r/t above 2 counts as 2 in the fillet junctions of the torsion constant.
    EXPECT_EQ(round7(value(4, sec_It)), 949261.1);
}

// Limits are strict: r/t = 2 and to/tw = 5 do not warn, while 21/10 = 2.1, 9/10 = 0.9 and 60/10 =
// 6 do. Without a fillet radius nothing warns, a missing top flange is not judged, and any number
// of failing rules gives one box.
TEST_F(SectionPropertiesTest, EachProportionRuleWarnsOnlyWithAFilletRadius) {
    struct Case {
        const char* name;
        Dimensions dims;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"ordinary", {200, 15, 370, 10, 200, 15, 20}, false},
        {"r/to above 2", {200, 10, 370, 5, 200, 15, 21}, true},
        {"r/to exactly 2", {200, 10, 370, 5, 200, 15, 20}, false},
        {"to/tw below 1", {200, 9, 370, 10, 200, 15, 5}, true},
        {"to/tw above 5", {200, 60, 370, 10, 200, 15, 5}, true},
        {"to/tw exactly 5", {200, 50, 370, 10, 200, 15, 5}, false},
        {"r/tu above 2", {200, 15, 370, 5, 200, 10, 21}, true},
        {"tu/tw below 1", {200, 15, 370, 10, 200, 9, 5}, true},
        {"tu/tw above 5", {200, 15, 370, 10, 200, 60, 5}, true},
        {"both flanges unusual: one box", {200, 60, 370, 10, 200, 60, 5}, true},
        {"no radius, unusual", {200, 60, 370, 10, 200, 9, 0}, false},
        {"missing top flange is not judged", {0, 0, 370, 10, 200, 15, 5}, false},
        {"zero web thickness", {200, 15, 370, 0, 200, 15, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next_action();
        put_dimensions(6, c.dims);
        bool error_flag = true;
        section_properties(user, model, 6, error_flag);
        // A warning never sets the flag, and the values are still computed.
        EXPECT_FALSE(error_flag);
        EXPECT_EQ(user.boxes.size(), c.warns ? 1u : 0u);
        EXPECT_GT(value(6, sec_A), 0.0);
        EXPECT_GT(value(6, sec_Iy), 0.0);
    }
}

TEST_F(SectionPropertiesTest, InvalidDimensionsShowErrorBoxesAndKeepTheOldValues) {
    struct Case {
        const char* name;
        Dimensions dims;
        size_t boxes;
    };
    // Width cases compare tw + 2r with the flange width: 60 + 2·30 = 120 > 100. A flange thickness
    // of 9e-21 is below the 1e-20 that passes.
    const std::vector<Case> cases = {
        {"no flange thickness", {300, 0, 300, 10, 300, 0, 0}, 1},
        {"web and fillets wider than the flanges", {100, 10, 200, 60, 100, 10, 30}, 1},
        {"web wider than the narrower flange", {300, 10, 200, 12, 10, 10, 0}, 1},
        {"both checks fail: the same box, shown once", {150, 0, 300, 10, 0, 0, 200}, 1},
        {"all zero", {0, 0, 0, 0, 0, 0, 0}, 1},
        {"flange thickness below eps", {300, 9e-21, 300, 10, 300, 9e-21, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next_action();
        put_dimensions(3, c.dims);
        put_old_values(3);
        bool error_flag = false;
        section_properties(user, model, 3, error_flag);
        EXPECT_TRUE(error_flag);
        ASSERT_EQ(user.boxes.size(), c.boxes);
        for (const kit::MessageBox& box : user.boxes) {
            EXPECT_EQ(box.text, "Incorrect data section No.     3");
            EXPECT_EQ(box.caption, "ERROR");
            EXPECT_EQ(box.icon, kit::Icon::stop);
            EXPECT_EQ(box.buttons, kit::Buttons::ok);
            EXPECT_EQ(box.default_button, 1);
        }
        // Failed input leaves all nine result columns as they were.
        expect_old_values(3);
    }
}

TEST_F(SectionPropertiesTest, WidthCheckTakesTheFlangeThatIsThere) {
    // Without a top flange width, the bottom width is compared (and the reverse).
    struct Case {
        Dimensions dims;
        bool fails;
    };
    const std::vector<Case> cases = {
        {{0, 0, 300, 10, 30, 10, 10}, false},  // 10 + 10 + 10 = 30, not above 30
        {{0, 0, 300, 10, 29, 10, 10}, true},    {{29, 10, 300, 10, 0, 0, 10}, true},
        {{500, 10, 300, 10, 29, 10, 10}, true},  // the narrower of two widths
        {{29, 10, 300, 10, 500, 10, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.dims));
        next_action();
        put_dimensions(1, c.dims);
        bool error_flag = false;
        section_properties(user, model, 1, error_flag);
        EXPECT_EQ(error_flag, c.fails);
    }
}

TEST_F(SectionPropertiesTest, NumbersOutsideTheArrayReadAsZerosAndFailWithOneBox) {
    struct Case {
        int isec;
        const char* text;
    };
    // The number is right-aligned in five places; 123456 does not fit and shows as *****.
    const std::vector<Case> cases = {
        {0, "Incorrect data section No.     0"},
        {21, "Incorrect data section No.    21"},
        {-3, "Incorrect data section No.    -3"},
        {123456, "Incorrect data section No. *****"},
    };
    // Valid dimensions in rows 1 to 20 show that out-of-range numbers do not borrow another row's
    // data and write no row.
    for (int r = 1; r <= 20; ++r) put_dimensions(r, examples[0].dims);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isec);
        next_action();
        bool error_flag = false;
        section_properties(user, model, c.isec, error_flag);
        EXPECT_TRUE(error_flag);
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text, c.text);
        EXPECT_EQ(user.boxes[0].caption, "ERROR");
    }
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(value(r, sec_A), 0.0);  // nothing written
}

TEST_F(SectionPropertiesTest, PlatesWithoutAreaPassTheChecksWithoutACrash) {
    // The web height and bottom width are 0 while each flange check still has a thickness, so the
    // checks pass and the area comes out 0 without a crash.
    put_dimensions(5, {100, 0, 0, 10, 0, 10, 0});
    bool error_flag = true;
    section_properties(user, model, 5, error_flag);
    EXPECT_FALSE(error_flag);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(value(5, sec_A), 0.0);
}

// msg_section_data sets the flag; msg_flange_ratio only adds a box. The error pads the number to
// five places, the warning to four places plus two blanks.
TEST_F(SectionPropertiesTest, MessageRoutinesShowTheirBoxes) {
    bool error_flag = false;
    msg_section_data(user, error_flag, 12);
    EXPECT_TRUE(error_flag);
    msg_flange_ratio(user, 12);
    error_flag = false;
    msg_flange_ratio(user, 7);
    EXPECT_FALSE(error_flag);  // a warning does not touch the flag
    ASSERT_EQ(user.boxes.size(), 3u);
    EXPECT_EQ(user.boxes[0].text, "Incorrect data section No.    12");
    EXPECT_EQ(user.boxes[1].text, "Ratio tflange/tw out of Limits - Section No.  12  ");
    EXPECT_EQ(user.boxes[2].text, "Ratio tflange/tw out of Limits - Section No.   7  ");
}

}  // namespace
}  // namespace tarnovel::testing
