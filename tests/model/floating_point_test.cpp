// The program's floating-point environment: no exception traps, results below the normal
// range flushed to zero.
#include "model/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace tarnovel {
namespace {

// The volatile operands stop the compiler from folding these operations at compile time. Each
// invalid or overflowing operation then gives inf or NaN without raising a trap.
TEST(FloatingPoint, InvalidAndOverflowingOperationsGoOn) {
    set_floating_point_environment();
    volatile double zero = 0.0;
    volatile double big = std::numeric_limits<double>::max();
    const double infinite = 1.0 / zero;
    const double not_a_number = zero / zero;
    const double overflow = big * 10.0;
    EXPECT_TRUE(std::isinf(infinite));
    EXPECT_TRUE(std::isnan(not_a_number));
    EXPECT_TRUE(std::isinf(overflow));
    EXPECT_TRUE(std::isnan(std::sqrt(-1.0 + zero)));
}

TEST(FloatingPoint, RoundsToNearest) {
    set_floating_point_environment();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

#if defined(__SSE__) || defined(__x86_64__)
// This only applies to x86 or SSE builds. min() / 4 falls in the subnormal range, so with
// flush-to-zero it gives exactly 0.
TEST(FloatingPoint, ResultsBelowTheNormalRangeAreFlushedToZero) {
    set_floating_point_environment();
    volatile double smallest_normal = std::numeric_limits<double>::min();
    const double below = smallest_normal / 4.0;
    EXPECT_EQ(below, 0.0);
}
#endif

}  // namespace
}  // namespace tarnovel
