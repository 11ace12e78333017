#include "analysis/band_factors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/lapack.h"

namespace tarnovel {

// The band routines of the buckling solution are written out here rather than taken from
// LAPACK and BLAS: with the half-bandwidths of a member (3 to 13) their work per column is
// a few dozen multiplications, which the library routines spend again in calls per column
// (a solve took about 60% of its time in them). The arithmetic is that of LAPACK's
// unblocked band Cholesky factorization (dpbtf2) and triangular band solves (dtbsv).

namespace {

// The factorization in place; the column of the first pivot that is not positive (or not
// finite), -1 when there is none. KD as for the solves below.
template <int KD>
int factor_in_place(double* a, double* inverse_pivot, int n, int kd) {
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;
    for (int j = 0; j < n; ++j) {
        double* column = a + static_cast<size_t>(ld) * j;
        const double ajj = column[0];
        if (!(ajj > 0.0) || !std::isfinite(ajj)) return j;
        const double l = std::sqrt(ajj);
        column[0] = l;
        const int m = j < full ? kd : n - 1 - j;
        const double inverse = 1.0 / l;
        inverse_pivot[j] = inverse;
        for (int i = 1; i <= m; ++i) column[i] *= inverse;
        // The trailing block: A(j + k, j + i) -= L(j + k, j) L(j + i, j), 1 <= i <= k <= m.
        for (int i = 1; i <= m; ++i) {
            const double lij = column[i];
            double* target = a + static_cast<size_t>(ld) * (j + i) - i;
            for (int k = i; k <= m; ++k) target[k] -= column[k] * lij;
        }
    }
    return -1;
}

}  // namespace

BandCholesky::BandCholesky(SymmetricBand A)
    : order_(A.order), bandwidth_(A.bandwidth), factor_(std::move(A.lower)) {
    if (order_ < 1 || factor_.size() != static_cast<size_t>(bandwidth_ + 1) * order_) return;
    inverse_pivot_.resize(static_cast<size_t>(order_));
    double* a = factor_.data();
    double* d = inverse_pivot_.data();
    int failed = -1;
    switch (bandwidth_) {
        case 3:
            failed = factor_in_place<3>(a, d, order_, bandwidth_);
            break;
        case 7:
            failed = factor_in_place<7>(a, d, order_, bandwidth_);
            break;
        case 13:
            failed = factor_in_place<13>(a, d, order_, bandwidth_);
            break;
        default:
            failed = factor_in_place<0>(a, d, order_, bandwidth_);
            break;
    }
    outcome_ = failed < 0 ? AnalysisOutcome::success : AnalysisOutcome::not_positive_definite;
}

AnalysisOutcome BandCholesky::solve(Eigen::VectorXd& x) const {
    if (!factored()) return outcome_;
    if (x.size() != order_) return AnalysisOutcome::bad_arguments;
    solve_lower(x.data());
    solve_lower_transposed(x.data());
    return AnalysisOutcome::success;
}

namespace {

// Both solves run down a chain of dependent steps; multiplying by the inverse pivot instead
// of dividing, and summing apart the term that waits for the previous step, shortens it.
// KD is the half-bandwidth where it is known when compiling (the loops then unroll), 0
// where it is not.
template <int KD>
void lower_solve(const double* a, const double* inverse_pivot, int n, int kd, double* x) {
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;  // columns with a whole band below the diagonal
    for (int j = 0; j < n; ++j) {
        const double* column = a + static_cast<size_t>(ld) * j;
        const double xj = x[j] * inverse_pivot[j];
        x[j] = xj;
        const int m = j < full ? kd : n - 1 - j;
        for (int i = 1; i <= m; ++i) x[j + i] -= column[i] * xj;
    }
}

template <int KD>
void lower_transposed_solve(const double* a, const double* inverse_pivot, int n, int kd,
                            double* x) {
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;
    for (int j = n - 1; j >= 0; --j) {
        const double* column = a + static_cast<size_t>(ld) * j;
        const int m = j < full ? kd : n - 1 - j;
        double rest = 0.0;
        for (int i = 2; i <= m; ++i) rest += column[i] * x[j + i];
        double sum = x[j] - rest;
        if (m >= 1) sum -= column[1] * x[j + 1];
        x[j] = sum * inverse_pivot[j];
    }
}

}  // namespace

// The half-bandwidths of a member's free blocks: 3 (two degrees of freedom per node), 7
// (four) and 13 (all seven).
void BandCholesky::solve_lower(double* x) const {
    const double* a = factor_.data();
    const double* d = inverse_pivot_.data();
    switch (bandwidth_) {
        case 3:
            return lower_solve<3>(a, d, order_, bandwidth_, x);
        case 7:
            return lower_solve<7>(a, d, order_, bandwidth_, x);
        case 13:
            return lower_solve<13>(a, d, order_, bandwidth_, x);
        default:
            return lower_solve<0>(a, d, order_, bandwidth_, x);
    }
}

void BandCholesky::solve_lower_transposed(double* x) const {
    const double* a = factor_.data();
    const double* d = inverse_pivot_.data();
    switch (bandwidth_) {
        case 3:
            return lower_transposed_solve<3>(a, d, order_, bandwidth_, x);
        case 7:
            return lower_transposed_solve<7>(a, d, order_, bandwidth_, x);
        case 13:
            return lower_transposed_solve<13>(a, d, order_, bandwidth_, x);
        default:
            return lower_transposed_solve<0>(a, d, order_, bandwidth_, x);
    }
}

BandLU::BandLU(std::vector<double> storage, int order, int sub, int super)
    : order_(order),
      sub_(sub),
      super_(super),
      factors_(std::move(storage)),
      pivots_(static_cast<size_t>(order > 0 ? order : 0)) {
    const int ldab = storage_rows(sub_, super_);
    if (static_cast<long long>(ldab) * order_ != static_cast<long long>(factors_.size())) return;
    int info = 0;
    dgbtrf_(&order_, &order_, &sub_, &super_, factors_.data(), &ldab, pivots_.data(), &info);
    if (info > 0) zero_pivot_ = info;
    outcome_ = lapack_outcome(info, AnalysisOutcome::singular_stiffness);
}

AnalysisOutcome BandLU::solve(Eigen::VectorXd& b) const {
    if (outcome_ != AnalysisOutcome::success) return outcome_;
    if (b.size() != order_) return AnalysisOutcome::bad_arguments;
    const int ldab = storage_rows(sub_, super_), nrhs = 1;
    const char trans = 'N';
    int info = 0;
    dgbtrs_(&trans, &order_, &sub_, &super_, &nrhs, factors_.data(), &ldab, pivots_.data(),
            b.data(), &order_, &info);
    return lapack_outcome(info, AnalysisOutcome::bad_arguments);
}

}  // namespace tarnovel
