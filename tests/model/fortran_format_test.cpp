// Integer fields written right-justified in a fixed width, asterisks when they do not fit.
#include "model/fortran_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tarnovel {
namespace {

TEST(FormatIntegerField, RightJustifiesOrFillsWithAsterisks) {
    struct Case {
        long long value;
        int width;
        std::string text;
    };
    const std::vector<Case> cases = {
        {3, 5, "    3"},         {0, 5, "    0"},  {21, 5, "   21"}, {12345, 5, "12345"},
        {123456, 5, "*****"},    {-5, 3, " -5"},   {-99, 3, "-99"},  {-100, 3, "***"},
        {20, 3, " 20"},          {1000, 3, "***"}, {7, 1, "7"},      {10, 1, "*"},
        {LLONG_MIN, 5, "*****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.width);
        EXPECT_EQ(format_integer_field(c.value, c.width), c.text);
    }
}

}  // namespace
}  // namespace tarnovel
