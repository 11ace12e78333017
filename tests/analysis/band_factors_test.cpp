// The band factorizations: their factors and solutions against dense ones at every
// half-bandwidth and in both arithmetics of the Cholesky factorization, what double-double
// arithmetic tells that double cannot, and every failure as an outcome, also that of a solve
// that refuses its arguments.
#include "analysis/band_factors.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <vector>

namespace tarnovel {
namespace {

// A symmetric positive definite band of order 7 and bandwidth 2 (diagonally dominant).
SymmetricBand spd_band() {
    SymmetricBand a = make_symmetric_band(7, 2);
    for (int j = 0; j < 7; ++j) {
        band_entry(a, j, j) = 10.0 + j;
        if (j + 1 < 7) band_entry(a, j + 1, j) = -2.0 - 0.5 * j;
        if (j + 2 < 7) band_entry(a, j + 2, j) = 1.0;
    }
    return a;
}

Eigen::VectorXd numbered(int n) {
    Eigen::VectorXd b(n);
    for (int i = 0; i < n; ++i) b(i) = 1.0 + 0.75 * i - 0.1 * i * i;
    return b;
}

TEST(BandCholesky, SolvesAsTheDenseMatrixDoes) {
    const SymmetricBand a = spd_band();
    const BandCholesky factor(a);
    ASSERT_EQ(factor.outcome(), AnalysisOutcome::success);
    const Eigen::VectorXd b = numbered(7);
    Eigen::VectorXd x = b;
    ASSERT_EQ(factor.solve(x), AnalysisOutcome::success);
    const Eigen::VectorXd expected = dense_matrix(a).llt().solve(b);
    EXPECT_LT((x - expected).norm(), 1e-13 * expected.norm());
}

TEST(BandCholesky, HalfSolvesAreTheTwoTriangles) {
    const SymmetricBand a = spd_band();
    const BandCholesky factor(a);
    ASSERT_TRUE(factor.factored());
    const Eigen::MatrixXd L = dense_matrix(a).llt().matrixL();
    const Eigen::VectorXd b = numbered(7);
    Eigen::VectorXd y = b;
    factor.solve_lower(y.data());
    EXPECT_LT((L * y - b).norm(), 1e-13 * b.norm());
    Eigen::VectorXd z = b;
    factor.solve_lower_transposed(z.data());
    EXPECT_LT((L.transpose() * z - b).norm(), 1e-13 * b.norm());
    for (int j = 0; j < 7; ++j) EXPECT_NEAR(factor.pivot(j), L(j, j), 1e-14 * L(j, j)) << j;
}

// A symmetric positive definite band of the given order and bandwidth whose entries differ
// from row to row and column to column (the unrolled loops of a fixed bandwidth would read
// the wrong entry unnoticed in a matrix of equal ones).
SymmetricBand varied_band(int n, int bandwidth) {
    SymmetricBand a = make_symmetric_band(n, bandwidth);
    for (int j = 0; j < n; ++j) {
        for (int i = j + 1; i < n && i - j <= bandwidth; ++i)
            band_entry(a, i, j) = std::sin(1.0 + 7.0 * i + 3.0 * j) / (1 + i - j);
        band_entry(a, j, j) = 2.0 * bandwidth + 3.0 + std::cos(2.0 * j);
    }
    return a;
}

TEST(BandCholesky, EveryBandwidthAndArithmeticFactorsAsTheDenseMatrixDoes) {
    // The half-bandwidths of the members' modes (3 and 7) and the one of all seven degrees of
    // freedom (13) run loops unrolled for them, any other the general ones; each band with
    // more rows than its bandwidth and with fewer (every column then short of a full band).
    for (const BandPrecision precision :
         {BandPrecision::double_precision, BandPrecision::extended}) {
        for (const int bandwidth : {0, 1, 2, 3, 5, 7, 13, 14}) {
            for (const int n : {bandwidth / 2 + 1, 3 * bandwidth + 5}) {
                SCOPED_TRACE(::testing::Message()
                             << (precision == BandPrecision::extended ? "extended" : "double")
                             << ", bandwidth " << bandwidth << ", order " << n);
                const SymmetricBand a = varied_band(n, bandwidth);
                const BandCholesky factor(a, precision);
                ASSERT_TRUE(factor.factored());
                EXPECT_EQ(factor.precision(), precision);
                const Eigen::MatrixXd L = dense_matrix(a).llt().matrixL();
                for (int j = 0; j < n; ++j)
                    EXPECT_NEAR(factor.pivot(j), L(j, j), 1e-14 * L(j, j)) << j;
                const Eigen::VectorXd b = numbered(n);
                Eigen::VectorXd y = b, z = b, x = b;
                factor.solve_lower(y.data());
                EXPECT_LT((L * y - b).norm(), 1e-13 * b.norm());
                factor.solve_lower_transposed(z.data());
                EXPECT_LT((L.transpose() * z - b).norm(), 1e-13 * b.norm());
                ASSERT_EQ(factor.solve(x), AnalysisOutcome::success);
                EXPECT_LT((dense_matrix(a) * x - b).norm(), 1e-13 * b.norm());
            }
        }
    }
}

TEST(BandCholesky, ShiftedSumInDoubleDoubleTellsWhatDoubleRoundsAway) {
    // K + s G with K = [1 1; 1 1] (singular) and G = diag(0, -1): positive definite for any
    // s < 0 however small, singular at 0, indefinite above. At s = -1e-20 double rounds the
    // sum to K itself, double-double holds it exactly; the same for the mirror.
    SymmetricBand K = make_symmetric_band(2, 1), G = make_symmetric_band(2, 1);
    band_entry(K, 0, 0) = band_entry(K, 1, 0) = band_entry(K, 1, 1) = 1.0;
    band_entry(G, 1, 1) = 1.0;
    const BandCholesky extended(K, G, 1e-20, BandPrecision::extended);
    EXPECT_TRUE(extended.factored());
    EXPECT_NEAR(extended.pivot(1), 1e-10, 1e-25);
    EXPECT_FALSE(BandCholesky(K, G, 1e-20, BandPrecision::double_precision).factored());
    EXPECT_FALSE(BandCholesky(K, G, -1e-20, BandPrecision::extended).factored());
    EXPECT_FALSE(BandCholesky(K, G, 0.0, BandPrecision::extended).factored());
    // Bands of two widths: the sum over the wider, as in double.
    const SymmetricBand wide = varied_band(9, 4), narrow = varied_band(9, 1);
    const BandCholesky sum(wide, narrow, 0.5, BandPrecision::extended);
    ASSERT_TRUE(sum.factored());
    EXPECT_EQ(sum.bandwidth(), 4);
    const Eigen::MatrixXd L = (dense_matrix(wide) + 0.5 * dense_matrix(narrow)).llt().matrixL();
    for (int j = 0; j < 9; ++j) EXPECT_NEAR(sum.pivot(j), L(j, j), 1e-14 * L(j, j)) << j;
    // Orders that do not match give no factors.
    EXPECT_EQ(BandCholesky(K, wide, 1.0, BandPrecision::extended).outcome(),
              AnalysisOutcome::bad_arguments);
}

TEST(BandCholesky, IndefiniteMatrixIsNotPositiveDefiniteAndSolvesNothing) {
    SymmetricBand a = spd_band();
    band_entry(a, 4, 4) = -1.0;
    for (const BandPrecision precision :
         {BandPrecision::double_precision, BandPrecision::extended}) {
        const BandCholesky factor(a, precision);
        EXPECT_EQ(factor.outcome(), AnalysisOutcome::not_positive_definite);
        EXPECT_FALSE(factor.factored());
        Eigen::VectorXd x = numbered(7);
        EXPECT_EQ(factor.solve(x), AnalysisOutcome::not_positive_definite);
        EXPECT_EQ(x, numbered(7));
    }
}

TEST(BandCholesky, SolveOfAnotherOrderIsRefused) {
    const BandCholesky factor(spd_band());
    ASSERT_TRUE(factor.factored());
    for (int n : {0, 6, 8}) {
        Eigen::VectorXd x = Eigen::VectorXd::Ones(n);
        EXPECT_EQ(factor.solve(x), AnalysisOutcome::bad_arguments) << n;
        EXPECT_EQ(x, Eigen::VectorXd::Ones(n));
    }
}

// A general band of order 6 with 2 sub- and 1 superdiagonal in the factorization's storage;
// small diagonal entries make the partial pivoting swap rows.
struct GeneralBand {
    static constexpr int n = 6, sub = 2, super = 1;
    Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(n, n);
    std::vector<double> storage() const {
        const int rows = BandLU::storage_rows(sub, super);
        std::vector<double> s(static_cast<size_t>(rows) * n, 0.0);
        for (int j = 0; j < n; ++j)
            for (int i = std::max(0, j - super); i <= std::min(n - 1, j + sub); ++i)
                s[static_cast<size_t>(sub + super + i - j) + static_cast<size_t>(rows) * j] =
                    dense(i, j);
        return s;
    }
};

GeneralBand pivoting_band() {
    GeneralBand a;
    for (int j = 0; j < GeneralBand::n; ++j) {
        a.dense(j, j) = 0.01 * (j + 1);
        if (j + 1 < GeneralBand::n) a.dense(j + 1, j) = 3.0 + j;
        if (j + 2 < GeneralBand::n) a.dense(j + 2, j) = -1.0;
        if (j >= 1) a.dense(j - 1, j) = 2.0;
    }
    return a;
}

TEST(BandLU, SolvesAsTheDenseMatrixDoes) {
    const GeneralBand a = pivoting_band();
    const BandLU factors(a.storage(), GeneralBand::n, GeneralBand::sub, GeneralBand::super);
    ASSERT_EQ(factors.outcome(), AnalysisOutcome::success);
    EXPECT_EQ(factors.zero_pivot(), 0);
    const Eigen::VectorXd b = numbered(GeneralBand::n);
    Eigen::VectorXd x = b;
    ASSERT_EQ(factors.solve(x), AnalysisOutcome::success);
    EXPECT_LT((a.dense * x - b).norm(), 1e-12 * b.norm());
}

TEST(BandLU, ZeroColumnIsASingularStiffnessAtItsPivot) {
    GeneralBand a = pivoting_band();
    a.dense.col(3).setZero();
    const BandLU factors(a.storage(), GeneralBand::n, GeneralBand::sub, GeneralBand::super);
    EXPECT_EQ(factors.outcome(), AnalysisOutcome::singular_stiffness);
    EXPECT_EQ(factors.zero_pivot(), 4);
    Eigen::VectorXd x = numbered(GeneralBand::n);
    EXPECT_EQ(factors.solve(x), AnalysisOutcome::singular_stiffness);
    EXPECT_EQ(x, numbered(GeneralBand::n));
}

TEST(BandLU, StorageOrRightHandSideOfAnotherSizeIsRefused) {
    const GeneralBand a = pivoting_band();
    std::vector<double> short_storage = a.storage();
    short_storage.pop_back();
    const BandLU wrong(short_storage, GeneralBand::n, GeneralBand::sub, GeneralBand::super);
    EXPECT_EQ(wrong.outcome(), AnalysisOutcome::bad_arguments);
    const BandLU factors(a.storage(), GeneralBand::n, GeneralBand::sub, GeneralBand::super);
    Eigen::VectorXd x = Eigen::VectorXd::Ones(GeneralBand::n + 1);
    EXPECT_EQ(factors.solve(x), AnalysisOutcome::bad_arguments);
    EXPECT_EQ(x, Eigen::VectorXd::Ones(GeneralBand::n + 1));
}

}  // namespace
}  // namespace tarnovel
