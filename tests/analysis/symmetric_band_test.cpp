// The lower band of a symmetric matrix: its layout (LAPACK's "L" band storage), the full
// matrix it stands for, products in extended precision, and the band of a principal
// submatrix.
#include "analysis/symmetric_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tarnovel {
namespace {

// A band of order 8 and bandwidth 3 with A(i, j) = 10 i + j + 1 in its lower band.
SymmetricBand numbered_band() {
    SymmetricBand a = make_symmetric_band(8, 3);
    for (int j = 0; j < 8; ++j)
        for (int i = j; i < 8 && i - j <= 3; ++i) band_entry(a, i, j) = 10 * i + j + 1;
    return a;
}

TEST(SymmetricBand, StorageIsLapacksLowerBandLayout) {
    const SymmetricBand a = numbered_band();
    ASSERT_EQ(a.lower.size(), 32u);
    // Column j holds A(j, j), A(j + 1, j), ... at rows 0, 1, ... of a leading dimension 4.
    EXPECT_EQ(a.lower[0], 1.0);           // A(0, 0)
    EXPECT_EQ(a.lower[1], 11.0);          // A(1, 0)
    EXPECT_EQ(a.lower[3], 31.0);          // A(3, 0)
    EXPECT_EQ(a.lower[4 * 5 + 2], 76.0);  // A(7, 5)
    // Places past the last row stay 0.
    EXPECT_EQ(a.lower[4 * 7 + 1], 0.0);
    EXPECT_EQ(a.lower[4 * 6 + 2], 0.0);
}

TEST(SymmetricBand, DenseMatrixAndValuesMirrorTheLowerBand) {
    const SymmetricBand a = numbered_band();
    const Eigen::MatrixXd m = dense_matrix(a);
    ASSERT_EQ(m.rows(), 8);
    EXPECT_EQ(m, m.transpose());
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const int r = std::max(i, j), c = std::min(i, j);
            const double expected = r - c <= 3 ? 10 * r + c + 1 : 0.0;
            EXPECT_EQ(m(i, j), expected) << i << ", " << j;
            EXPECT_EQ(band_value(a, i, j), expected) << i << ", " << j;
        }
    }
    EXPECT_TRUE(in_lower_band(a, 7, 4));
    EXPECT_FALSE(in_lower_band(a, 7, 3));
    EXPECT_FALSE(in_lower_band(a, 3, 4));
    EXPECT_FALSE(in_lower_band(a, 8, 7));
    EXPECT_EQ(band_value(a, -1, 0), 0.0);
    EXPECT_EQ(band_value(a, 2, 8), 0.0);
}

TEST(SymmetricBand, EmptyAndNegativeSizes) {
    const SymmetricBand a = make_symmetric_band(-3, -1);
    EXPECT_EQ(a.order, 0);
    EXPECT_EQ(a.bandwidth, 0);
    EXPECT_TRUE(a.lower.empty());
    EXPECT_EQ(dense_matrix(a).size(), 0);
    EXPECT_TRUE(all_zero(a));
    EXPECT_TRUE(extended_product(a, Eigen::VectorXd()).empty());
}

TEST(SymmetricBand, ExtendedProductMatchesTheDenseProductAndKeepsLowDigits) {
    const SymmetricBand a = numbered_band();
    Eigen::VectorXd x(8);
    x << 1, -2, 3, 0.5, -1, 2, 0.25, 4;
    const Eigen::VectorXd y = dense_matrix(a) * x;  // small integers and halves: exact
    const std::vector<long double> z = extended_product(a, x);
    ASSERT_EQ(z.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<double>(z[i]), y(i)) << i;

    // 2^60 + 1 has no double, but a long double holds it: the 1 survives the sum.
    SymmetricBand b = make_symmetric_band(2, 1);
    band_entry(b, 0, 0) = std::ldexp(1.0, 60);
    band_entry(b, 1, 0) = 1.0;
    const std::vector<long double> w = extended_product(b, Eigen::Vector2d(1.0, 1.0));
    EXPECT_EQ(w[0] - std::ldexp(1.0L, 60), 1.0L);
    EXPECT_EQ(w[1], 1.0L);
    // A vector of another size gives nothing rather than a read outside it.
    EXPECT_TRUE(extended_product(b, Eigen::Vector3d(1, 2, 3)).empty());
}

TEST(SymmetricBand, PrincipalBandKeepsTheChosenRowsInTheNarrowestBand) {
    const SymmetricBand a = numbered_band();
    struct Case {
        std::vector<int> keep;
        int bandwidth;
    };
    const Case cases[] = {
        {{0, 2, 3, 7}, 2},  // 0 reaches 2 and 3; 7 lies beyond every band of them
        {{1, 5}, 0},       {{0, 1, 2, 3, 4, 5, 6, 7}, 3}, {{4}, 0}, {{}, 0},
    };
    const Eigen::MatrixXd full = dense_matrix(a);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keep));
        const SymmetricBand b = principal_band(a, c.keep);
        const int n = static_cast<int>(c.keep.size());
        ASSERT_EQ(b.order, n);
        EXPECT_EQ(b.bandwidth, c.bandwidth);
        const Eigen::MatrixXd sub = dense_matrix(b);
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q) EXPECT_EQ(sub(p, q), full(c.keep[p], c.keep[q]));
    }
}

TEST(SymmetricBand, FinitenessZerosAndCoupling) {
    SymmetricBand a = numbered_band();
    EXPECT_TRUE(all_finite(a));
    EXPECT_FALSE(all_zero(a));
    EXPECT_TRUE(every_row_coupled(a));
    band_entry(a, 6, 4) = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(all_finite(a));
    band_entry(a, 6, 4) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(all_finite(a));

    // A diagonal matrix couples nothing; one entry off the diagonal couples two rows.
    SymmetricBand d = make_symmetric_band(3, 2);
    for (int j = 0; j < 3; ++j) band_entry(d, j, j) = 5.0;
    EXPECT_FALSE(every_row_coupled(d));
    band_entry(d, 2, 0) = -1.0;
    EXPECT_FALSE(every_row_coupled(d));  // row 1 is still alone
    band_entry(d, 2, 1) = -0.5;
    EXPECT_TRUE(every_row_coupled(d));
    EXPECT_TRUE(all_zero(make_symmetric_band(4, 2)));
}

}  // namespace
}  // namespace tarnovel
