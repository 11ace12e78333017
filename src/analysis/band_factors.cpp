#include "analysis/band_factors.h"

#include <utility>

#include "analysis/lapack.h"

namespace tarnovel {

BandCholesky::BandCholesky(const SymmetricBand& A)
    : order_(A.order), bandwidth_(A.bandwidth), factor_(A.lower) {
    const int ldab = bandwidth_ + 1;
    int info = 0;
    dpbtrf_("L", &order_, &bandwidth_, factor_.data(), &ldab, &info);
    outcome_ = lapack_outcome(info, AnalysisOutcome::not_positive_definite);
}

AnalysisOutcome BandCholesky::solve(Eigen::VectorXd& x) const {
    if (!factored()) return outcome_;
    if (x.size() != order_) return AnalysisOutcome::bad_arguments;
    const int ldab = bandwidth_ + 1, nrhs = 1;
    int info = 0;
    dpbtrs_("L", &order_, &bandwidth_, &nrhs, factor_.data(), &ldab, x.data(), &order_, &info);
    return lapack_outcome(info, AnalysisOutcome::bad_arguments);
}

void BandCholesky::solve_lower(double* x) const {
    const int ldab = bandwidth_ + 1, one = 1;
    dtbsv_("L", "N", "N", &order_, &bandwidth_, factor_.data(), &ldab, x, &one);
}

void BandCholesky::solve_lower_transposed(double* x) const {
    const int ldab = bandwidth_ + 1, one = 1;
    dtbsv_("L", "T", "N", &order_, &bandwidth_, factor_.data(), &ldab, x, &one);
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
