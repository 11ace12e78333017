// The band factorizations of the analyses, each owning its factors: the Cholesky factorization
// of a symmetric positive definite band (the buckling stiffness) and the LU factorization with
// partial pivoting of a general band (the first-order stiffness). They are the only callers of
// LAPACK's band routines; every INFO comes back as an AnalysisOutcome.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/double_double.h"
#include "analysis/symmetric_band.h"

namespace tarnovel {

// The arithmetic of a band Cholesky factorization: double, or extended (double-double, 106
// significant bits against the 53 of double, about ten times the time), for the matrices
// whose condition leaves double too little.
enum class BandPrecision { double_precision, extended };

// A = L L^T, L lower triangular with the bandwidth of A.
class BandCholesky {
  public:
    // Factors A at once: success, not_positive_definite when a leading minor is not positive
    // definite (a pivot that is not positive, or not finite), bad_arguments when the band
    // does not fit its order or is empty.
    explicit BandCholesky(SymmetricBand A,  // taken over: a temporary is not copied
                          BandPrecision precision = BandPrecision::double_precision);
    // Factors K + sigma G over the wider of the two bands, the sum formed in the
    // factorization's arithmetic (in double its rounding alone would spoil an extended
    // factorization). K and G must have one order.
    BandCholesky(const SymmetricBand& K, const SymmetricBand& G, double sigma,
                 BandPrecision precision);

    AnalysisOutcome outcome() const { return outcome_; }
    bool factored() const { return outcome_ == AnalysisOutcome::success; }
    int order() const { return order_; }
    int bandwidth() const { return bandwidth_; }
    BandPrecision precision() const { return precision_; }

    // L(j, j), 0-based, rounded to double; only when factored.
    double pivot(int j) const;

    // x := A^-1 x. bad_arguments when x does not have the order of A; the outcome of the
    // factorization when there are no factors.
    AnalysisOutcome solve(Eigen::VectorXd& x) const;

    // x := L^-1 x and x := L^-T x for x of order() values, in the factorization's
    // arithmetic; only when factored.
    void solve_lower(double* x) const;
    void solve_lower_transposed(double* x) const;

  private:
    void factor_extended();

    int order_ = 0;
    int bandwidth_ = 0;
    BandPrecision precision_ = BandPrecision::double_precision;
    // L in LAPACK's lower band storage and 1 / L(j, j): in double, or extended.
    std::vector<double> factor_;
    std::vector<double> inverse_pivot_;
    std::vector<DoubleDouble> extended_factor_;
    std::vector<DoubleDouble> extended_inverse_pivot_;
    AnalysisOutcome outcome_ = AnalysisOutcome::bad_arguments;
};

// A = P L U of a general band matrix with sub subdiagonals and super superdiagonals, given in
// LAPACK's band storage for the factorization: entry (i, j) (0-based) at row
// sub + super + i - j of column j, storage_rows(sub, super) rows per column; the first sub
// rows are room for the fill-in of the row interchanges. Partial pivoting on the band picks
// the same pivots as on the full matrix.
class BandLU {
  public:
    static constexpr int storage_rows(int sub, int super) { return 2 * sub + super + 1; }

    // Factors A at once: success, singular_stiffness when a pivot is exactly zero
    // (zero_pivot() tells which), bad_arguments when LAPACK refuses the sizes.
    BandLU(std::vector<double> storage, int order, int sub, int super);

    AnalysisOutcome outcome() const { return outcome_; }
    // With singular_stiffness: the 1-based position of the first exactly zero pivot.
    int zero_pivot() const { return zero_pivot_; }

    // b := A^-1 b. bad_arguments when b does not have the order of A; the outcome of the
    // factorization when there are no factors.
    AnalysisOutcome solve(Eigen::VectorXd& b) const;

  private:
    int order_, sub_, super_;
    std::vector<double> factors_;
    std::vector<int> pivots_;
    int zero_pivot_ = 0;
    AnalysisOutcome outcome_ = AnalysisOutcome::bad_arguments;
};

}  // namespace tarnovel
