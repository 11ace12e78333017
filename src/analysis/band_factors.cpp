#include "analysis/band_factors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/double_double.h"
#include "analysis/lapack.h"

namespace tarnovel {

// The band routines of the buckling solution are written out here rather than taken from
// LAPACK and BLAS: with the half-bandwidths of a member (3 and 7) their work per column is
// a few dozen multiplications, which the library routines spend again in calls per column
// (a solve took about 60% of its time in them). The arithmetic is that of LAPACK's
// unblocked band Cholesky factorization (dpbtf2) and triangular band solves (dtbsv), in
// double or in double-double arithmetic.

namespace {

// The factorization in place; the column of the first pivot that is not positive (or not
// finite), -1 when there is none. T is the arithmetic, KD as for the solves below.
template <typename T, int KD>
int factor_in_place(T* a, T* inverse_pivot, int n, int kd) {
    using std::isfinite;  // and those of DoubleDouble
    using std::sqrt;
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;
    for (int j = 0; j < n; ++j) {
        T* column = a + static_cast<size_t>(ld) * j;
        const T ajj = column[0];
        if (!(ajj > T(0.0)) || !isfinite(ajj)) return j;
        const T l = sqrt(ajj);
        column[0] = l;
        const int m = j < full ? kd : n - 1 - j;
        const T inverse = T(1.0) / l;
        inverse_pivot[j] = inverse;
        for (int i = 1; i <= m; ++i) column[i] *= inverse;
        // The trailing block: A(j + k, j + i) -= L(j + k, j) L(j + i, j), 1 <= i <= k <= m.
        for (int i = 1; i <= m; ++i) {
            const T lij = column[i];
            T* target = a + static_cast<size_t>(ld) * (j + i) - i;
            for (int k = i; k <= m; ++k) target[k] -= column[k] * lij;
        }
    }
    return -1;
}

// Both solves run down a chain of dependent steps; multiplying by the inverse pivot instead
// of dividing, and summing apart the term that waits for the previous step, shortens it.
// KD is the half-bandwidth where it is known when compiling (the loops then unroll), 0
// where it is not.
template <typename T, int KD>
void lower_solve(const T* a, const T* inverse_pivot, int n, int kd, T* x) {
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;  // columns with a whole band below the diagonal
    for (int j = 0; j < n; ++j) {
        const T* column = a + static_cast<size_t>(ld) * j;
        const T xj = x[j] * inverse_pivot[j];
        x[j] = xj;
        const int m = j < full ? kd : n - 1 - j;
        for (int i = 1; i <= m; ++i) x[j + i] -= column[i] * xj;
    }
}

template <typename T, int KD>
void lower_transposed_solve(const T* a, const T* inverse_pivot, int n, int kd, T* x) {
    if constexpr (KD > 0) kd = KD;
    const int ld = kd + 1;
    const int full = n - kd;
    for (int j = n - 1; j >= 0; --j) {
        const T* column = a + static_cast<size_t>(ld) * j;
        const int m = j < full ? kd : n - 1 - j;
        T rest(0.0);
        for (int i = 2; i <= m; ++i) rest += column[i] * x[j + i];
        T sum = x[j] - rest;
        if (m >= 1) sum -= column[1] * x[j + 1];
        x[j] = sum * inverse_pivot[j];
    }
}

// The half-bandwidths of a member's free blocks, 3 (two degrees of freedom per node) and 7
// (four), and 13 (all seven, the bench's band limit) run unrolled; any other the general
// loops.
template <typename T>
int factor_band(T* a, T* inverse_pivot, int n, int kd) {
    switch (kd) {
        case 3:
            return factor_in_place<T, 3>(a, inverse_pivot, n, kd);
        case 7:
            return factor_in_place<T, 7>(a, inverse_pivot, n, kd);
        case 13:
            return factor_in_place<T, 13>(a, inverse_pivot, n, kd);
        default:
            return factor_in_place<T, 0>(a, inverse_pivot, n, kd);
    }
}

template <typename T>
void solve_band_lower(const T* a, const T* inverse_pivot, int n, int kd, T* x) {
    switch (kd) {
        case 3:
            return lower_solve<T, 3>(a, inverse_pivot, n, kd, x);
        case 7:
            return lower_solve<T, 7>(a, inverse_pivot, n, kd, x);
        case 13:
            return lower_solve<T, 13>(a, inverse_pivot, n, kd, x);
        default:
            return lower_solve<T, 0>(a, inverse_pivot, n, kd, x);
    }
}

template <typename T>
void solve_band_lower_transposed(const T* a, const T* inverse_pivot, int n, int kd, T* x) {
    switch (kd) {
        case 3:
            return lower_transposed_solve<T, 3>(a, inverse_pivot, n, kd, x);
        case 7:
            return lower_transposed_solve<T, 7>(a, inverse_pivot, n, kd, x);
        case 13:
            return lower_transposed_solve<T, 13>(a, inverse_pivot, n, kd, x);
        default:
            return lower_transposed_solve<T, 0>(a, inverse_pivot, n, kd, x);
    }
}

// A solve in double-double arithmetic on a vector of doubles.
template <typename Solve>
void solve_extended(int n, double* x, Solve solve) {
    std::vector<DoubleDouble> y(x, x + n);
    solve(y.data());
    for (int i = 0; i < n; ++i) x[i] = static_cast<double>(y[static_cast<size_t>(i)]);
}

}  // namespace

BandCholesky::BandCholesky(SymmetricBand A, BandPrecision precision)
    : order_(A.order), bandwidth_(A.bandwidth), precision_(precision) {
    if (order_ < 1 || bandwidth_ < 0 ||
        A.lower.size() != static_cast<size_t>(bandwidth_ + 1) * order_)
        return;
    if (precision_ == BandPrecision::extended) {
        extended_factor_.assign(A.lower.begin(), A.lower.end());
        factor_extended();
        return;
    }
    factor_ = std::move(A.lower);
    inverse_pivot_.resize(static_cast<size_t>(order_));
    const int failed = factor_band(factor_.data(), inverse_pivot_.data(), order_, bandwidth_);
    outcome_ = failed < 0 ? AnalysisOutcome::success : AnalysisOutcome::not_positive_definite;
}

BandCholesky::BandCholesky(const SymmetricBand& K, const SymmetricBand& G, double sigma,
                           BandPrecision precision)
    : BandCholesky(make_symmetric_band(0, 0)) {
    if (K.order != G.order || K.order < 1) return;
    const int bandwidth = std::max(K.bandwidth, G.bandwidth);
    if (precision == BandPrecision::double_precision) {
        SymmetricBand a = make_symmetric_band(K.order, bandwidth);
        for (int j = 0; j < a.order; ++j)
            for (int i = j; i < a.order && i - j <= bandwidth; ++i)
                band_entry(a, i, j) = band_value(K, i, j) + sigma * band_value(G, i, j);
        *this = BandCholesky(std::move(a));
        return;
    }
    order_ = K.order;
    bandwidth_ = bandwidth;
    precision_ = precision;
    const int ld = bandwidth + 1;
    extended_factor_.assign(static_cast<size_t>(ld) * order_, DoubleDouble());
    if (K.bandwidth == G.bandwidth) {  // one layout: entry by entry
        for (size_t i = 0; i < extended_factor_.size(); ++i)
            extended_factor_[i] = DoubleDouble(K.lower[i]) + DoubleDouble(sigma) * G.lower[i];
    } else {
        for (int j = 0; j < order_; ++j)
            for (int i = j; i < order_ && i - j <= bandwidth; ++i)
                extended_factor_[static_cast<size_t>(i - j) + static_cast<size_t>(ld) * j] =
                    DoubleDouble(band_value(K, i, j)) +
                    DoubleDouble(sigma) * DoubleDouble(band_value(G, i, j));
    }
    factor_extended();
}

void BandCholesky::factor_extended() {
    extended_inverse_pivot_.resize(static_cast<size_t>(order_));
    const int failed =
        factor_band(extended_factor_.data(), extended_inverse_pivot_.data(), order_, bandwidth_);
    outcome_ = failed < 0 ? AnalysisOutcome::success : AnalysisOutcome::not_positive_definite;
}

double BandCholesky::pivot(int j) const {
    const size_t at = static_cast<size_t>(bandwidth_ + 1) * j;
    return precision_ == BandPrecision::extended ? static_cast<double>(extended_factor_[at])
                                                 : factor_[at];
}

AnalysisOutcome BandCholesky::solve(Eigen::VectorXd& x) const {
    if (!factored()) return outcome_;
    if (x.size() != order_) return AnalysisOutcome::bad_arguments;
    if (precision_ == BandPrecision::extended) {
        solve_extended(order_, x.data(), [this](DoubleDouble* y) {
            solve_band_lower(extended_factor_.data(), extended_inverse_pivot_.data(), order_,
                             bandwidth_, y);
            solve_band_lower_transposed(extended_factor_.data(), extended_inverse_pivot_.data(),
                                        order_, bandwidth_, y);
        });
        return AnalysisOutcome::success;
    }
    solve_lower(x.data());
    solve_lower_transposed(x.data());
    return AnalysisOutcome::success;
}

void BandCholesky::solve_lower(double* x) const {
    if (precision_ == BandPrecision::extended) {
        return solve_extended(order_, x, [this](DoubleDouble* y) {
            solve_band_lower(extended_factor_.data(), extended_inverse_pivot_.data(), order_,
                             bandwidth_, y);
        });
    }
    solve_band_lower(factor_.data(), inverse_pivot_.data(), order_, bandwidth_, x);
}

void BandCholesky::solve_lower_transposed(double* x) const {
    if (precision_ == BandPrecision::extended) {
        return solve_extended(order_, x, [this](DoubleDouble* y) {
            solve_band_lower_transposed(extended_factor_.data(), extended_inverse_pivot_.data(),
                                        order_, bandwidth_, y);
        });
    }
    solve_band_lower_transposed(factor_.data(), inverse_pivot_.data(), order_, bandwidth_, x);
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
