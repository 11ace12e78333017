#include "analysis/banded_eigen_solution.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "analysis/lapack.h"

namespace tarnovel {
namespace {

// Lanczos vectors kept between restarts: enough for the well separated top of a buckling
// spectrum to converge in a few restarts.
constexpr int lanczos_vectors = 20;
constexpr double lanczos_tolerance = 1e-12;
// A Cholesky pivot below this share of its diagonal entry leaves K numerically singular.
constexpr double smallest_pivot_share = 64 * std::numeric_limits<double>::epsilon();
// The shift of inverse iteration lies this share below the Rayleigh quotient.
constexpr double shift_margin = 1e-3;

// The band Cholesky factor L of A (LAPACK's lower band storage), or empty when A is not
// positive definite or, with near_singular_fails, when a pivot is close to singular.
std::vector<double> cholesky_factor(const SymmetricBand& A, bool near_singular_fails) {
    std::vector<double> factor = A.lower;
    const int n = A.order, kd = A.bandwidth, ldab = kd + 1;
    int info = 0;
    dpbtrf_("L", &n, &kd, factor.data(), &ldab, &info);
    if (info != 0) return {};
    if (!near_singular_fails) return factor;
    for (int j = 0; j < n; ++j) {
        const double pivot = factor[static_cast<size_t>(ldab) * j];
        if (!(pivot * pivot > smallest_pivot_share * band_entry(A, j, j))) return {};
    }
    return factor;
}

// y = L^-1 (-G) L^-T x: symmetric, with the eigenvalues mu of (-G) x = mu K x.
class CholeskyOperator {
  public:
    using Scalar = double;
    CholeskyOperator(const std::vector<double>& factor, int factor_bandwidth,
                     const SymmetricBand& G)
        : factor_(factor), kd_(factor_bandwidth), G_(G), work_(G.order) {}
    Eigen::Index rows() const { return G_.order; }
    Eigen::Index cols() const { return G_.order; }
    void perform_op(const double* x_in, double* y_out) const {
        const int n = G_.order, ldab = kd_ + 1, kg = G_.bandwidth, ldg = kg + 1, one = 1;
        const double minus_one = -1.0, zero = 0.0;
        std::copy(x_in, x_in + n, work_.begin());
        dtbsv_("L", "T", "N", &n, &kd_, factor_.data(), &ldab, work_.data(), &one);
        dsbmv_("L", &n, &kg, &minus_one, G_.lower.data(), &ldg, work_.data(), &one, &zero, y_out,
               &one);
        dtbsv_("L", "N", "N", &n, &kd_, factor_.data(), &ldab, y_out, &one);
    }
    // x = L^-T y: the eigenvector of the pencil from that of the operator.
    Eigen::VectorXd pencil_vector(const Eigen::VectorXd& y) const {
        Eigen::VectorXd x = y;
        const int n = G_.order, ldab = kd_ + 1, one = 1;
        dtbsv_("L", "T", "N", &n, &kd_, factor_.data(), &ldab, x.data(), &one);
        return x;
    }

  private:
    const std::vector<double>& factor_;
    int kd_;
    const SymmetricBand& G_;
    mutable std::vector<double> work_;
};

struct Ritz {
    bool converged = false;
    double mu = 0.0;
    Eigen::VectorXd y;
};

Ritz lanczos(CholeskyOperator& op, Spectra::SortRule rule, int max_restarts) {
    const int n = static_cast<int>(op.rows());
    Spectra::SymEigsSolver<CholeskyOperator> solver(op, 1, std::min(n, lanczos_vectors));
    solver.init();
    solver.compute(rule, max_restarts, lanczos_tolerance);
    Ritz r;
    if (solver.info() != Spectra::CompInfo::Successful) return r;
    r.mu = solver.eigenvalues()(0);
    r.y = solver.eigenvectors().col(0);
    r.converged = std::isfinite(r.mu) && r.y.allFinite();
    return r;
}

// The Rayleigh quotient lambda = x^T K x / x^T (-G) x and the residual r = K x - lambda (-G) x,
// from products in extended precision, and the size of r relative to K x in the norm of
// K^-1: |L^-1 r| / |L^T x|, where |L^T x|^2 = x^T K x. That norm weighs millimetres and
// radians alike; it is also the relative residual of the Lanczos operator.
struct Residual {
    long double lambda = 0;
    Eigen::VectorXd r;
    double relative = std::numeric_limits<double>::infinity();
};

Residual residual_of(const SymmetricBand& K, const SymmetricBand& G,
                     const std::vector<double>& factor, const Eigen::VectorXd& x) {
    const std::vector<long double> kx = extended_product(K, x);
    const std::vector<long double> gx = extended_product(G, x);
    long double xkx = 0, xgx = 0;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        xkx += kx[i] * x(i);
        xgx -= gx[i] * x(i);
    }
    Residual res;
    res.lambda = xkx / xgx;
    res.r.resize(x.size());
    for (Eigen::Index i = 0; i < x.size(); ++i)
        res.r(i) = static_cast<double>(kx[i] + res.lambda * gx[i]);
    Eigen::VectorXd z = res.r;
    const int n = K.order, kd = K.bandwidth, ldab = kd + 1, one = 1;
    dtbsv_("L", "N", "N", &n, &kd, factor.data(), &ldab, z.data(), &one);
    res.relative = static_cast<double>(z.norm() / std::sqrt(xkx));
    return res;
}

// K + sigma G over the wider of the two bands.
SymmetricBand shifted_matrix(const SymmetricBand& K, const SymmetricBand& G, double sigma) {
    SymmetricBand a = make_symmetric_band(K.order, std::max(K.bandwidth, G.bandwidth));
    for (int j = 0; j < a.order; ++j) {
        for (int i = j; i < a.order && i - j <= a.bandwidth; ++i)
            band_entry(a, i, j) = band_value(K, i, j) + sigma * band_value(G, i, j);
    }
    return a;
}

// One step of inverse iteration with the shift sigma: (K + sigma G)^-1 (-G) x, which is
// (x - (K + sigma G)^-1 r) / (lambda - sigma) for the residual r = K x - lambda (-G) x; the
// scale is left out. The part of x along an eigenvector of lambda_i shrinks by
// (lambda - sigma) / (lambda_i - sigma).
Eigen::VectorXd inverse_iteration(const std::vector<double>& factor, int kd,
                                  const Eigen::VectorXd& x, const Eigen::VectorXd& r) {
    Eigen::VectorXd d = r;
    const int n = static_cast<int>(x.size()), ldab = kd + 1, one = 1;
    int info = 0;
    dpbtrs_("L", &n, &kd, &one, factor.data(), &ldab, d.data(), &n, &info);
    return x - d;
}

BandedEigenSolution solve_positive_definite(const SymmetricBand& K, const SymmetricBand& G,
                                            const std::vector<double>& factor,
                                            const BandedEigenOptions& options) {
    BandedEigenSolution s;
    CholeskyOperator op(factor, K.bandwidth, G);
    // The value of largest magnitude is the largest mu when it is positive; otherwise the
    // largest mu has to stand clear of it.
    Ritz top = lanczos(op, Spectra::SortRule::LargestMagn, options.max_restarts);
    if (!top.converged) return s;
    if (!(top.mu > 0.0)) {
        const double scale = std::abs(top.mu);
        top = lanczos(op, Spectra::SortRule::LargestAlge, options.max_restarts);
        if (!top.converged) return s;
        if (!(top.mu > positive_value_floor * scale)) {
            s.outcome = BandedOutcome::no_positive_value;
            return s;
        }
    }
    // The Lanczos vector is only as good as the products with L^-1 and L^-T, which lose
    // digits with the condition of K (about 1e-8 at 400 elements); the Rayleigh quotient
    // and inverse iteration with residuals in extended precision regain them.
    Eigen::VectorXd x = op.pencil_vector(top.y);
    Residual res = residual_of(K, G, factor, x);
    if (options.refinement_steps > 0) {
        // K + sigma G is positive definite exactly when no lambda lies in (0, sigma]: its
        // factorization also proves that no larger mu escaped the Lanczos solver. Close to
        // lambda it is close to singular, which inverse iteration wants.
        const double sigma = static_cast<double>(res.lambda) * (1.0 - shift_margin);
        const SymmetricBand shifted = shifted_matrix(K, G, sigma);
        const std::vector<double> shifted_factor = cholesky_factor(shifted, false);
        if (shifted_factor.empty()) {
            s.outcome = BandedOutcome::inaccurate;
            return s;
        }
        for (int step = 0; step < options.refinement_steps; ++step) {
            x = inverse_iteration(shifted_factor, shifted.bandwidth, x, res.r);
            res = residual_of(K, G, factor, x);
        }
    }
    const double lambda = static_cast<double>(res.lambda);
    if (!(lambda > 0.0 && std::isfinite(lambda) && res.relative <= banded_residual_tolerance &&
          x.allFinite())) {
        s.outcome = BandedOutcome::inaccurate;
        return s;
    }
    s.outcome = BandedOutcome::solved;
    s.lambda = lambda;
    s.x = std::move(x);
    s.residual = res.relative;
    return s;
}

}  // namespace

BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options) {
    BandedEigenSolution s;
    if (!all_finite(K) || !all_finite(G)) {
        s.outcome = BandedOutcome::not_finite;
        return s;
    }
    // Lanczos needs a vector beyond the one it reports.
    if (K.order < 3 || G.order != K.order) {
        s.outcome = BandedOutcome::too_small;
        return s;
    }
    if (all_zero(G)) {
        s.outcome = BandedOutcome::no_geometric_stiffness;
        return s;
    }
    try {
        const std::vector<double> factor = cholesky_factor(K, true);
        if (factor.empty()) {
            s.outcome = BandedOutcome::not_positive_definite;
            return s;
        }
        return solve_positive_definite(K, G, factor, options);
    } catch (const std::exception&) {
        // No memory, or a solver that gave up: the dense solution decides.
        s.outcome = BandedOutcome::not_converged;
        return s;
    }
}

}  // namespace tarnovel
