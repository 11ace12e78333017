// Text helpers over fixed-length, blank-padded fields: which bytes count as blank, and the
// positions and lengths they report.
#include "model/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnovel {
namespace {

// Each byte 0 to 255 is set between two blanks on each side; trimmed_length counts it as text when
// it is above 32 or is ESC (27), so a blank-only result gives 0. For example, byte 65 gives 1, and
// bytes 0, 9 and 32 give 0.
TEST(TrimmedLength, EveryByteValueIsBlankOrTextAsTabled) {
    for (int b = 0; b <= 255; ++b) {
        SCOPED_TRACE(b);
        // static_cast<char> turns bytes 128 to 255 into negative values where char is signed, and
        // the test expects them to count as text all the same.
        const std::string field = "  " + std::string(1, static_cast<char>(b)) + "  ";
        const bool text = b > 32 || b == 27;
        EXPECT_EQ(trimmed_length(field), text ? 1 : 0);
    }
}

// trim_bounds counts only bytes above 32 as text, so ESC is blank here, unlike in trimmed_length.
// The text byte sits at one-based position 3 of the five.
TEST(TrimBounds, EveryByteValueIsBlankOrTextAsTabled) {
    for (int b = 0; b <= 255; ++b) {
        SCOPED_TRACE(b);
        const std::string field = "  " + std::string(1, static_cast<char>(b)) + "  ";
        // The three start values differ from each other, so a swap or a partial write of first and
        // last would show.
        int first = -7, last = -8, length = -9;
        trim_bounds(field, first, last, length);
        if (b > 32) {
            EXPECT_EQ(length, 1);
            EXPECT_EQ(first, 3);
            EXPECT_EQ(last, 3);
        } else {
            EXPECT_EQ(length, 0);
            EXPECT_EQ(first, -7);  // left as they were
            EXPECT_EQ(last, -8);
        }
    }
}

// Blanks inside the text count, so "A    B" measures 6. Tab and NUL are blank. ESC bounds the
// measure: " \x1b AB \x1b " runs from the first ESC to the last, 6 bytes.
TEST(TrimmedLength, MeasuresFromFirstToLastTextByte) {
    struct Case {
        std::string field;
        int length;
    };
    const std::vector<Case> cases = {
        {"  AB  ", 2},
        {"      ", 0},
        {"\x1b", 1},
        {"", 0},
        {"A", 1},
        {"A    B", 6},
        {"\t IPE 300 \t", 7},
        {" \x1b AB \x1b ", 6},
        {std::string("\0AB\0", 4), 2},
        {"\xc4\xd6  ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.field));
        EXPECT_EQ(trimmed_length(c.field), c.length);
    }
}

TEST(TrimBounds, GivesOneBasedPositionsOfTheTextBytes) {
    struct Case {
        std::string field;
        int first, last, length;
    };
    const std::vector<Case> cases = {
        {"  AB  ", 3, 4, 2},          {"A", 1, 1, 1},
        {"HEB 200        ", 1, 7, 7}, {"   x", 4, 4, 1},
        {" \x1b AB \x1b ", 4, 5, 2},  // ESC is blank here
        {"\xff   \x80", 1, 5, 5},     // bytes 128-255 are text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.field));
        int first = 0, last = 0, length = 0;
        trim_bounds(c.field, first, last, length);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(length, c.length);
    }
}

// With no text byte, including the empty field, only length is written. A caller must set first
// and last itself, or test length before using them.
TEST(TrimBounds, AnAllBlankFieldLeavesFirstAndLastUnset) {
    for (const std::string& field : {std::string(6, ' '), std::string("\x1b"), std::string()}) {
        int first = 11, last = 12, length = 13;
        trim_bounds(field, first, last, length);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(first, 11);
        EXPECT_EQ(last, 12);
    }
}

}  // namespace
}  // namespace tarnovel
