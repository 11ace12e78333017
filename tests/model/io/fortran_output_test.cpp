/*
 * Checks the Fortran-style writers for fixed (Fw.d), exponent (Ew.d) and text fields. Each
 * expected string holds the whole field, leading and trailing blanks included. A number too wide
 * for its width comes out as that many asterisks. The parameterized cases call
 * set_floating_point_environment before they format.
 */
#include "model/io/fortran_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/floating_point.h"

namespace tarnovel {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The value, the width w and the decimals d of Fw.d, with the exact text of the field.
struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

class FixedField : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedField, WritesAsFortranF) {
    set_floating_point_environment();
    const FixedCase& c = GetParam();
    EXPECT_EQ(format_fixed_field(c.value, c.width, c.decimals), c.text)
        << c.value << " in F" << c.width << "." << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedField,
    ::testing::Values(
        // Right-justified, a "0" before the point, exactly d decimals.
        FixedCase{0.3, 6, 3, " 0.300"}, FixedCase{6000.0, 10, 1, "    6000.0"},
        FixedCase{-12.345, 10, 2, "    -12.35"}, FixedCase{1.234, 12, 2, "        1.23"},
        FixedCase{-0.5, 6, 3, "-0.500"}, FixedCase{0.0, 6, 1, "   0.0"},
        FixedCase{235.0, 6, 1, " 235.0"}, FixedCase{12.349, 12, 3, "      12.349"},
        // A value that rounds to zero carries no minus sign.
        FixedCase{-0.001, 10, 2, "      0.00"}, FixedCase{-0.0, 6, 1, "   0.0"},
        // Exactly the width, and one character too many.
        FixedCase{9999.9, 6, 1, "9999.9"}, FixedCase{10000.0, 6, 1, "******"},
        FixedCase{-999.9, 6, 1, "-999.9"}, FixedCase{-1000.0, 6, 1, "******"},
        FixedCase{1e9, 12, 2, "************"}, FixedCase{99999.95, 6, 1, "******"},
        FixedCase{1e300, 10, 1, "**********"},
        // Without room for it, the optional "0" before the point is left out.
        FixedCase{0.3, 4, 3, ".300"}, FixedCase{-0.3, 5, 3, "-.300"}, FixedCase{0.3, 3, 3, "***"},
        // Non-finite values, in the longest form that fits.
        FixedCase{nan, 10, 2, "       NaN"}, FixedCase{inf, 12, 3, "    Infinity"},
        FixedCase{-inf, 10, 2, " -Infinity"}, FixedCase{inf, 6, 1, "   Inf"},
        FixedCase{-inf, 6, 1, "  -Inf"}, FixedCase{nan, 2, 1, "**"}));

// All cases use E10.3: a sign or blank, "0." with three digits, then the exponent.
struct ExponentCase {
    double value;
    const char* text;
};

class ExponentField : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(ExponentField, WritesAsFortranE10_3) {
    set_floating_point_environment();
    EXPECT_EQ(format_exponent_field(GetParam().value, 10, 3), GetParam().text) << GetParam().value;
}

// The mantissa is rounded before the exponent is fixed, so 0.9996 gives 1.000 and is written
// 0.100E+01. An exponent of three digits takes the place of "E" and its sign, so 1e100 (0.1 times
// 10 to the 101) still fills 10 characters as " 0.100+101".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExponentField,
    ::testing::Values(ExponentCase{0.456, " 0.456E+00"}, ExponentCase{12.345, " 0.123E+02"},
                      ExponentCase{-1.0, "-0.100E+01"}, ExponentCase{0.0, " 0.000E+00"},
                      ExponentCase{-0.0, " 0.000E+00"}, ExponentCase{0.5, " 0.500E+00"},
                      ExponentCase{0.9996, " 0.100E+01"}, ExponentCase{0.01234, " 0.123E-01"},
                      ExponentCase{1.1, " 0.110E+01"}, ExponentCase{123456.0, " 0.123E+06"},
                      ExponentCase{1e-5, " 0.100E-04"}, ExponentCase{9.9e98, " 0.990E+99"},
                      // Three-digit exponents drop the letter, as Fortran does.
                      ExponentCase{1e100, " 0.100+101"}, ExponentCase{-2.5e-150, "-0.250-149"},
                      ExponentCase{1.7e308, " 0.170+309"}, ExponentCase{inf, "  Infinity"},
                      ExponentCase{-inf, " -Infinity"}, ExponentCase{nan, "       NaN"}));

// ".123E+02" is the 10-character " 0.123E+02" without its blank and its zero, so it fits width 8;
// in width 7 nothing fits and asterisks follow.
TEST(ExponentFieldWidth, NarrowFieldsDropTheZeroThenGiveAsterisks) {
    EXPECT_EQ(format_exponent_field(12.345, 8, 3), ".123E+02");
    EXPECT_EQ(format_exponent_field(12.345, 7, 3), "*******");
    EXPECT_EQ(format_exponent_field(-12.345, 9, 3), "-.123E+02");
    EXPECT_EQ(format_exponent_field(1.5, 12, 5), " 0.15000E+01");
}

// Text is left-justified: cut on the right or padded with blanks there, and leading blanks are
// kept.
TEST(TextField, CutsOrPadsOnTheRight) {
    EXPECT_EQ(format_text_field("IPE300", 15), "IPE300         ");
    EXPECT_EQ(format_text_field("HEB1000x415abcdefgh", 15), "HEB1000x415abcd");
    EXPECT_EQ(format_text_field("", 4), "    ");
    EXPECT_EQ(format_text_field("  a", 5), "  a  ");
    // A character that the cut would split is left out whole, and blanks take its place.
    EXPECT_EQ(format_text_field("ABCDEFGHIJKLMN\xC3\x84", 15), "ABCDEFGHIJKLMN ");
    // The two-byte sequence after 14 characters would end at byte 16, past 15, so it is dropped
    // whole and one blank pads the field; the three-byte one after 12 characters would end at byte
    // 15, past 14, which leaves two blanks.
    EXPECT_EQ(format_text_field("ABCDEFGHIJKL\xE2\x82\xAC", 14), "ABCDEFGHIJKL  ");
}

}  // namespace
}  // namespace tarnovel
