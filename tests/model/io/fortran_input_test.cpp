/*
 * Checks the readers of Fortran input: parse_list_real and parse_list_integer take one token of a
 * list-directed record, while parse_integer_field and parse_fixed_field read a column-bounded
 * field. Each reader returns true and writes the value, or returns false. The refusal cases start
 * the output variable at a sentinel and check that it is still there afterwards, so a refused
 * token must leave the variable as it was.
 */
#include "model/io/fortran_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnovel {
namespace {

// Expected for the infinity words and for exponents beyond the range of a double.
constexpr double inf = std::numeric_limits<double>::infinity();

// A token and the exact double it must give; EXPECT_EQ allows no rounding slack, so "0.123E+02"
// must give the same double as the literal 12.3.
struct RealCase {
    const char* token;
    double value;
};

class ListReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(ListReal, ReadsTheValue) {
    // A sentinel that no case expects, so a reader that returned true without writing would fail
    // the comparison.
    double value = -777.0;
    ASSERT_TRUE(parse_list_real(GetParam().token, value)) << GetParam().token;
    EXPECT_EQ(value, GetParam().value) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ListReal,
    ::testing::Values(RealCase{"6000.0", 6000.0}, RealCase{"6000", 6000.0},
                      RealCase{"-12.5", -12.5}, RealCase{"+0.3", 0.3}, RealCase{".5", 0.5},
                      RealCase{"5.", 5.0}, RealCase{"1.5E3", 1500.0}, RealCase{"1.5e-2", 0.015},
                      RealCase{"2.5D2", 250.0}, RealCase{"2.5d+2", 250.0},
                      RealCase{"0.123E+02", 12.3}, RealCase{"-0.100E+01", -1.0},
                      // Fortran's exponent without a letter, as E10.3 writes 3-digit ones.
                      RealCase{"0.170+309", 1.7e308}, RealCase{"0.250-149", 2.5e-150},
                      RealCase{"Infinity", inf}, RealCase{"-INFINITY", -inf}, RealCase{"inf", inf},
                      RealCase{"+Inf", inf},
                      // Beyond the range: the infinity, as the arithmetic gives.
                      RealCase{"1e999", inf}, RealCase{"-1d999", -inf}));

// NaN never compares equal, even to itself, so these cases test with isnan rather than against an
// expected value.
TEST(ListReal, NaNInAnyCase) {
    for (const char* token : {"NaN", "nan", "NAN", "-nan", "NaN(0x7ff)"}) {
        double value = 0.0;
        ASSERT_TRUE(parse_list_real(token, value)) << token;
        EXPECT_TRUE(std::isnan(value)) << token;
    }
}

// These include words cut short or run on ("Infinit", "NaNa"), hex, a decimal comma, an embedded
// blank and the asterisks that a writer puts in a field too narrow for its value.
TEST(ListReal, RefusesWhatIsNoNumber) {
    for (const char* token : {"", ".", "-", "+.", "E5", "1.5.2", "1e", "1e+", "12abc", "0x10",
                              "1,5", "*****", "NaNa", "Infinit", "1.0 2", "--1", "1.5E3.0"}) {
        double value = 42.0;
        EXPECT_FALSE(parse_list_real(token, value)) << token;
        EXPECT_EQ(value, 42.0) << token;
    }
}

// The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit an
// int.
TEST(ListInteger, ReadsSignedIntegersOfThirtyTwoBits) {
    const struct {
        const char* token;
        int value;
    } cases[] = {{"7", 7},
                 {"-3", -3},
                 {"+12", 12},
                 {"007", 7},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) {
        int value = 99;
        ASSERT_TRUE(parse_list_integer(c.token, value)) << c.token;
        EXPECT_EQ(value, c.value) << c.token;
    }
}

// One past either end of the 32-bit range is refused rather than wrapped, and so is a real that is
// a whole number.
TEST(ListInteger, RefusesRealsOverflowAndText) {
    for (const char* token : {"", "+", "1.0", "1e2", "2147483648", "-2147483649",
                              "99999999999999999999", "***", "1 2", "one", "NaN"}) {
        int value = 99;
        EXPECT_FALSE(parse_list_integer(token, value)) << token;
        EXPECT_EQ(value, 99) << token;
    }
}

// Blanks anywhere in the field are dropped, even between digits (" 1 2 " gives 12), tabs count as
// blanks, and a field of only blanks or no characters reads as 0.
TEST(IntegerField, IgnoresBlanksAndReadsBlankAsZero) {
    const struct {
        const char* field;
        int value;
    } cases[] = {{"  12 ", 12}, {"12   ", 12}, {"     ", 0},  {"", 0},         {" 1 2 ", 12},
                 {"  -3 ", -3}, {"+   4", 4},  {"\t 7  ", 7}, {"99999", 99999}};
    for (const auto& c : cases) {
        int value = -1;
        ASSERT_TRUE(parse_integer_field(c.field, value)) << '"' << c.field << '"';
        EXPECT_EQ(value, c.value) << '"' << c.field << '"';
    }
    int value = 5;
    EXPECT_FALSE(parse_integer_field(" 1.0 ", value));
    EXPECT_FALSE(parse_integer_field(" ***", value));
    EXPECT_FALSE(parse_integer_field("*BEAM", value));
    EXPECT_EQ(value, 5);
}

TEST(FixedField, ImpliedDecimalsWithoutAPoint) {
    const struct {
        const char* field;
        double value;
    } cases[] = {{"1.20", 1.2}, {"1.10", 1.1}, {"1.00", 1.0}, {"12  ", 1.2}, {"  12", 1.2},
                 {"    ", 0.0}, {"1.2 ", 1.2}, {" 1. ", 1.0}, {"2   ", 0.2}, {"-1.5", -1.5},
                 {"1 .2", 1.2}, {"1E1 ", 1.0}, {"120", 12.0}};
    for (const auto& c : cases) {
        double value = -1.0;
        ASSERT_TRUE(parse_fixed_field(c.field, 1, value)) << '"' << c.field << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.field << '"';
    }
    double value = 3.0;
    EXPECT_TRUE(parse_fixed_field("5", 3, value));
    EXPECT_DOUBLE_EQ(value, 0.005);
    EXPECT_FALSE(parse_fixed_field("v1.2", 1, value));
    EXPECT_FALSE(parse_fixed_field("1.2.", 1, value));
}

}  // namespace
}  // namespace tarnovel
