// The factorization that tells a regular geometric stiffness from a singular one: the
// hardest cases are a force that fades along the member (regular) and a part of the member
// that holds only the rounding of a force (singular).
#include "analysis/semidefinite_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tarnovel {
namespace {

// The geometric stiffness of a taut string of n elements of length 1, ends held: element e
// pulled by force(e), n - 1 free inner points.
SymmetricBand string_matrix(int n, const std::function<double(int)>& force) {
    SymmetricBand a = make_symmetric_band(n - 1, 1);
    for (int e = 0; e < n; ++e) {
        const double f = force(e);
        const int left = e - 1, right = e;  // free indices of the element's ends
        if (left >= 0) band_entry(a, left, left) += f;
        if (right < n - 1) band_entry(a, right, right) += f;
        if (left >= 0 && right < n - 1) band_entry(a, right, left) -= f;
    }
    return a;
}

std::vector<double> one_unit_scale(const SymmetricBand& a) {
    double largest = 0;
    for (int j = 0; j < a.order; ++j) largest = std::max(largest, std::abs(band_entry(a, j, j)));
    return std::vector<double>(a.order, largest);
}

TEST(SemidefiniteBand, TellsFadingForcesFromRounding) {
    struct Case {
        const char* name;
        std::function<double(int)> force;
        Definiteness expected;
    };
    const int n = 7000;
    const std::vector<Case> cases{
        {"even tension", [](int) { return 1.0; }, Definiteness::positive_definite},
        {"tension fading to a millionth", [](int e) { return std::pow(1e-6, e / double(n - 1)); },
         Definiteness::positive_definite},
        {"a millionth in the last element only", [](int e) { return e == n - 1 ? 1e-6 : 1.0; },
         Definiteness::positive_definite},
        {"rounding in half the string", [](int e) { return e < n / 2 ? 1.0 : 3e-13 * std::sin(e); },
         Definiteness::singular},
        {"no force in the last element, whose inner point its neighbour still pulls",
         [](int e) { return e == n - 1 ? 0.0 : 1.0; }, Definiteness::positive_definite},
        {"no force in one inner element", [](int e) { return e == n / 3 ? 0.0 : 1.0; },
         Definiteness::positive_definite},
        {"no force in two neighbouring elements",
         [](int e) { return e == n / 3 || e == n / 3 + 1 ? 0.0 : 1.0; }, Definiteness::singular},
        {"compression in one element, well above rounding",
         [](int e) { return e == n / 2       ? -1e-3
                            : e == n / 2 + 1 ? 0.0
                                             : 1.0; },
         Definiteness::indefinite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SymmetricBand a = string_matrix(n, c.force);
        EXPECT_EQ(semidefinite_definiteness(a, one_unit_scale(a)), c.expected);
    }
}

TEST(SemidefiniteBand, MeasuresEachRowAgainstItsOwnUnit) {
    // Every other row in another unit, a million times smaller (radians beside millimetres):
    // measured against the largest diagonal of all rows, its pivots would pass for rounding.
    SymmetricBand a = make_symmetric_band(6, 0);
    std::vector<double> by_unit(6), together(6, 2.0);
    for (int j = 0; j < 6; ++j) {
        band_entry(a, j, j) = j % 2 == 0 ? 2.0 : 2e-12;
        by_unit[j] = band_entry(a, j, j);
    }
    EXPECT_EQ(semidefinite_definiteness(a, by_unit), Definiteness::positive_definite);
    EXPECT_EQ(semidefinite_definiteness(a, together), Definiteness::singular);
}

TEST(SemidefiniteBand, ZeroAndNegativeDiagonals) {
    SymmetricBand a = make_symmetric_band(3, 0);
    band_entry(a, 0, 0) = 1.0;
    EXPECT_EQ(semidefinite_definiteness(a, {1, 1, 1}), Definiteness::singular);
    band_entry(a, 2, 2) = -1.0;
    EXPECT_EQ(semidefinite_definiteness(a, {1, 1, 1}), Definiteness::indefinite);
    band_entry(a, 1, 1) = std::nan("");
    EXPECT_EQ(semidefinite_definiteness(a, {1, 1, 1}), Definiteness::indefinite);
    // A matrix with no row at all is regular.
    EXPECT_EQ(semidefinite_definiteness(make_symmetric_band(0, 0), {}),
              Definiteness::positive_definite);
}

}  // namespace
}  // namespace tarnovel
