// The section-force curves in kN and kNm from the first-order end forces, and the extremes
// that the results dialog shows.
#include "analysis/section_forces.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarnovel {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double start = 1.0000000150474662e30;  // 1e30 in single precision

TEST(SectionForceFactors, AreTheSinglePrecisionValuesWidened) {
    EXPECT_EQ(factor_kN, static_cast<double>(0.001f));
    EXPECT_EQ(factor_kNm, static_cast<double>(1e-6f));
    EXPECT_EQ(factor_mid_moment, static_cast<double>(0.000125f));
    EXPECT_EQ(start, static_cast<double>(1e30f));
}

// One beam of 6000 mm under qz = 10 N/mm in two elements of 3000 mm: the end forces of the
// simply supported span, V = q L / 2 = 30000 N at the supports and M = q L^2 / 8 = 45e6 N mm
// at midspan.
const std::vector<double> span_end_forces = {0, 30000, 0, 0, 0, 45e6, 0, 0, 45e6, 0, -30000, 0};
const std::vector<double> span_lengths = {3000, 3000};
// The same in kN and kNm through the single-precision factors; the middle of each element is
// a quarter point, where the moment is 3 q L^2 / 32: the mean of the end moments plus
// (Vs - Ve) Le / 8.
const double V = 30000 * factor_kN;
const double M = 45e6 * factor_kNm;
const double M_quarter = M * 0.5 + (3000 * factor_mid_moment) * V;

TEST(SectionForceCurves, TheSpansValuesAreTheTextbookOnesInSinglePrecisionUnits) {
    // The factors differ from 0.001, 1e-6 and 0.000125 in their eighth digit.
    EXPECT_NEAR(V, 30.0, 30.0 * 1e-7);
    EXPECT_NEAR(M, 45.0, 45.0 * 1e-7);
    EXPECT_NEAR(M_quarter, 3 * 10 * 6000.0 * 6000.0 / 32 * 1e-6, 33.75 * 1e-7);
}

TEST(SectionForceCurves, SimplySupportedSpanToTheLastBit) {
    const SectionForceCurves c = section_force_curves(span_end_forces, span_lengths);
    ASSERT_EQ(c.My_mid.size(), 2u);
    EXPECT_EQ(c.Vz_start, (std::vector<double>{V, 0}));
    EXPECT_EQ(c.Vz_mid, (std::vector<double>{V / 2, -V / 2}));
    EXPECT_EQ(c.Vz_end, (std::vector<double>{0, -V}));
    EXPECT_EQ(c.My_start, (std::vector<double>{0, M}));
    EXPECT_EQ(c.My_mid, (std::vector<double>{M_quarter, M_quarter}));
    EXPECT_EQ(c.My_end, (std::vector<double>{M, 0}));
    for (const std::vector<double>* v : {&c.Nx_start, &c.Nx_mid, &c.Nx_end})
        EXPECT_EQ(*v, (std::vector<double>{0, 0}));
}

TEST(SectionForceCurves, NormalForcesAndTheOrderOfTheSixValues) {
    // N, V, M at the start, then at the end, of one element of 400 mm.
    const SectionForceCurves c = section_force_curves({-2000, 500, 3e6, -1000, 100, -1e6}, {400});
    EXPECT_EQ(c.Nx_start[0], -2000 * factor_kN);
    EXPECT_EQ(c.Nx_end[0], -1000 * factor_kN);
    EXPECT_EQ(c.Nx_mid[0], (-2000 * factor_kN + -1000 * factor_kN) * 0.5);
    EXPECT_EQ(c.Vz_start[0], 500 * factor_kN);
    EXPECT_EQ(c.Vz_end[0], 100 * factor_kN);
    EXPECT_EQ(c.My_start[0], 3e6 * factor_kNm);
    EXPECT_EQ(c.My_end[0], -1e6 * factor_kNm);
    // The product L c3 first, then times the difference of the converted shear forces.
    const double mean = (3e6 * factor_kNm + -1e6 * factor_kNm) * 0.5;
    EXPECT_EQ(c.My_mid[0], mean + (400 * factor_mid_moment) * (c.Vz_start[0] - c.Vz_end[0]));
}

TEST(SectionForceCurves, EmptyOrShortInputGivesZerosAndNoReadOutside) {
    const SectionForceCurves none = section_force_curves({}, {});
    EXPECT_TRUE(none.Nx_start.empty() && none.My_mid.empty());
    // Three elements but the end forces of one: the others stay zero.
    const SectionForceCurves c =
        section_force_curves({1000, 1000, 1e6, 1000, 1000, 1e6}, {100, 100, 100});
    ASSERT_EQ(c.Vz_mid.size(), 3u);
    EXPECT_EQ(c.Nx_start[0], 1000 * factor_kN);
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(c.Nx_start[k], 0.0);
        EXPECT_EQ(c.My_mid[k], 0.0);
    }
}

TEST(ResultExtremes, SimplySupportedSpan) {
    const SectionForceCurves c = section_force_curves(span_end_forces, span_lengths);
    SolveResults r;
    result_extremes({0, 8.0357142857, 0}, c, r);
    EXPECT_EQ(r.Vz_min, -V);
    EXPECT_EQ(r.Vz_max, V);
    EXPECT_EQ(r.My_min, 0.0);
    EXPECT_EQ(r.My_max, M);
    EXPECT_EQ(r.Nx_min, 0.0);
    EXPECT_EQ(r.Nx_max, 0.0);
    EXPECT_EQ(r.w_min, 0.0);
    EXPECT_EQ(r.w_max, 8.0357142857);
}

TEST(ResultExtremes, MomentsIncludeTheMiddleValuesNormalAndShearForcesDoNot) {
    SectionForceCurves c;
    // Element 1: the moment peaks between its ends (shear changes sign); element 2: ends only.
    c.Nx_start = {-5, 1};
    c.Nx_mid = {-50, 50};  // never the value of an end: left out
    c.Nx_end = {-4, 2};
    c.Vz_start = {30, 3};
    c.Vz_mid = {-90, 90};
    c.Vz_end = {-30, 2};
    c.My_start = {0, -7};
    c.My_mid = {60, -70};
    c.My_end = {0, -6};
    SolveResults r;
    result_extremes({-1, 3}, c, r);
    EXPECT_EQ(r.Nx_min, -5.0);
    EXPECT_EQ(r.Nx_max, 2.0);
    EXPECT_EQ(r.Vz_min, -30.0);
    EXPECT_EQ(r.Vz_max, 30.0);
    EXPECT_EQ(r.My_min, -70.0);
    EXPECT_EQ(r.My_max, 60.0);
    EXPECT_EQ(r.w_min, -1.0);
    EXPECT_EQ(r.w_max, 3.0);
}

TEST(ResultExtremes, StartFromSinglePrecisionLimitsAndSkipNotANumber) {
    SolveResults r;
    result_extremes({}, section_force_curves({}, {}), r);
    EXPECT_EQ(r.w_min, start);
    EXPECT_EQ(r.w_max, -start);
    EXPECT_EQ(r.My_min, start);
    EXPECT_EQ(r.Vz_max, -start);
    // Plain comparisons: a value beyond the start values wins, a NaN never does.
    result_extremes({2e30, -2e30, nan}, section_force_curves({}, {}), r);
    EXPECT_EQ(r.w_min, -2e30);
    EXPECT_EQ(r.w_max, 2e30);
    result_extremes({nan, 4, nan, -3}, section_force_curves({}, {}), r);
    EXPECT_EQ(r.w_min, -3.0);
    EXPECT_EQ(r.w_max, 4.0);
}

}  // namespace
}  // namespace tarnovel
