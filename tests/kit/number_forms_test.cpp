// The general form of number fields: fixed-point while the value suits its significant
// digits, else a decimal fraction with an exponent.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/kit.h"

namespace kit {
namespace {

TEST(GeneralForm, ChoosesFixedPointOrExponentByTheRoundedValue) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {1.25e5, 3, "0.125E+06"}, {0.0, 3, "0.00"},
        {12.5, 3, "12.5"},        {999.4, 3, "999."},
        {999.6, 3, "0.100E+04"},  // rounds up to 1000, too large for 3 digits
        {1000.0, 3, "0.100E+04"}, {0.1, 3, "0.100"},
        {0.09996, 3, "0.100"},  // rounds up to 0.1
        {0.0999, 3, "0.999E-01"}, {-0.004, 3, "-0.400E-02"},
        {-7.25, 3, "-7.25"},      {123456.0, 5, "0.12346E+06"},
        {2.3456, 5, "2.3456"},    {1e100, 3, "0.100+101"},  // the exponent takes the letter's place
        {1e-120, 3, "0.100-119"}, {489092.8, 3, "0.489E+06"},
        {5.0, 1, "5."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(general_form(c.value, c.digits), c.text) << c.value << " / " << c.digits;
}

TEST(GeneralForm, ValuesThatAreNotNumbersAreNamed) {
    EXPECT_EQ(general_form(std::numeric_limits<double>::infinity(), 3), "Infinity");
    EXPECT_EQ(general_form(-std::numeric_limits<double>::infinity(), 3), "-Infinity");
    EXPECT_EQ(general_form(std::nan(""), 3), "NaN");
}

TEST(GeneralForm, ANumberFieldShowsItInItsWidthOrAsAsterisks) {
    FieldSpec spec;
    spec.kind = FieldKind::real;
    spec.format = DisplayFormat{Notation::general, 15, 3};
    EXPECT_EQ(field_text(spec, 1.25e5), "0.125E+06");
    spec.format.width = 8;
    EXPECT_EQ(field_text(spec, 1.25e5), "********");
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

// A rounding error below the shown digits must not show a sign: "0.000", not "-0.000".
TEST(FixedForm, ValuesThatRoundToZeroShowNoSign) {
    FieldSpec spec;
    spec.kind = FieldKind::real;
    spec.format = DisplayFormat{Notation::fixed, 12, 3};
    struct Case {
        double value;
        const char* text;
    } cases[] = {{-1e-15, "0.000"},      {-0.0, "0.000"},    {-0.0004, "0.000"},
                 {-0.0005001, "-0.001"}, {-20.0, "-20.000"}, {1e-15, "0.000"}};
    for (const Case& c : cases) EXPECT_EQ(field_text(spec, c.value), c.text) << c.value;
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

// A value that is no number must never pass for one (a section of zero area has a centroid
// of 0/0): every form of a number field writes it in the same words, never "0.00".
TEST(EveryForm, ValuesThatAreNotNumbersShowTheSameWords) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    FieldSpec spec;
    spec.kind = FieldKind::real;
    for (const DisplayFormat& format :
         {DisplayFormat{Notation::fixed, 15, 2}, DisplayFormat{Notation::general, 15, 3},
          DisplayFormat{Notation::kit_default, 0, 0}, DisplayFormat{Notation::fixed, 0, 1}}) {
        spec.format = format;
        SCOPED_TRACE(static_cast<int>(format.notation));
        EXPECT_EQ(field_text(spec, nan), "NaN");
        EXPECT_EQ(field_text(spec, -nan), "NaN");
        EXPECT_EQ(field_text(spec, inf), "Infinity");
        EXPECT_EQ(field_text(spec, -inf), "-Infinity");
        EXPECT_EQ(field_text(spec, nan), non_finite_text(nan));
    }
    // A field too narrow for the words shows asterisks, as for any number.
    spec.format = DisplayFormat{Notation::fixed, 6, 1};
    EXPECT_EQ(field_text(spec, -inf), "******");
    EXPECT_EQ(field_text(spec, nan), "NaN");
}

}  // namespace
}  // namespace kit
