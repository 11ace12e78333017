#include "analysis/banded_eigen_solution.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/semidefinite_band.h"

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

// Whether the band Cholesky factorization of A failed or left A numerically singular: a pivot
// close to singular counts as a failed one.
bool not_clearly_positive_definite(const BandCholesky& factor, const SymmetricBand& A) {
    if (!factor.factored()) return true;
    for (int j = 0; j < A.order; ++j) {
        const double pivot = factor.pivot(j);
        if (!(pivot * pivot > smallest_pivot_share * band_entry(A, j, j))) return true;
    }
    return false;
}

// y = L^-1 (-G) L^-T x: symmetric, with the eigenvalues mu of (-G) x = mu K x.
class CholeskyOperator {
  public:
    using Scalar = double;
    CholeskyOperator(const BandCholesky& factor, const SymmetricBand& G)
        : factor_(factor), G_(G), work_(G.order) {}
    Eigen::Index rows() const { return G_.order; }
    Eigen::Index cols() const { return G_.order; }
    void perform_op(const double* x_in, double* y_out) const {
        std::copy(x_in, x_in + G_.order, work_.begin());
        factor_.solve_lower_transposed(work_.data());
        band_product(G_, -1.0, work_.data(), y_out);
        factor_.solve_lower(y_out);
    }
    // x = L^-T y: the eigenvector of the pencil from that of the operator.
    Eigen::VectorXd pencil_vector(const Eigen::VectorXd& y) const {
        Eigen::VectorXd x = y;
        factor_.solve_lower_transposed(x.data());
        return x;
    }

  private:
    const BandCholesky& factor_;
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

Residual residual_of(const SymmetricBand& K, const SymmetricBand& G, const BandCholesky& factor,
                     const Eigen::VectorXd& x) {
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
    factor.solve_lower(z.data());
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
// (lambda - sigma) / (lambda_i - sigma). False, x unchanged, when the solve refuses.
bool inverse_iteration(const BandCholesky& shifted, Eigen::VectorXd& x, const Eigen::VectorXd& r) {
    Eigen::VectorXd d = r;
    if (shifted.solve(d) != AnalysisOutcome::success) return false;
    x -= d;
    return true;
}

// The blocks into which K and G fall apart: rows joined by a non-zero entry of either lie in
// one block. The number of each row's block.
std::vector<int> independent_blocks(const SymmetricBand& K, const SymmetricBand& G) {
    std::vector<int> parent(K.order);
    for (int j = 0; j < K.order; ++j) parent[j] = j;
    const auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (int j = 0; j < K.order; ++j) {
        for (int i = j + 1; i < K.order && i - j <= std::max(K.bandwidth, G.bandwidth); ++i) {
            if (band_value(K, i, j) != 0.0 || band_value(G, i, j) != 0.0) parent[root(i)] = root(j);
        }
    }
    for (int j = 0; j < K.order; ++j) parent[j] = root(j);
    return parent;
}

// An eigenvector can always be taken within one block of a pencil that falls apart (lateral
// bending and torsion under a normal force without bending moments): the rounding of the
// banded solution smears it thinly over the others, which scaling each mode column to 1
// would blow up to full size. Keeps the block with the largest share of x^T K x.
void confine_to_one_block(const SymmetricBand& K, const SymmetricBand& G, Eigen::VectorXd& x) {
    const std::vector<int> block = independent_blocks(K, G);
    const std::vector<long double> kx = extended_product(K, x);
    std::vector<long double> energy(K.order, 0.0L);
    for (int i = 0; i < K.order; ++i) energy[block[i]] += kx[i] * x(i);
    const int kept =
        static_cast<int>(std::max_element(energy.begin(), energy.end()) - energy.begin());
    for (int i = 0; i < K.order; ++i)
        if (block[i] != kept) x(i) = 0.0;
}

// Refines the Lanczos pair of a lambda of the given sign (lambda = 1 / top.mu) and checks it.
BandedEigenSolution refined(const SymmetricBand& K, const SymmetricBand& G,
                            const BandCholesky& factor, const CholeskyOperator& op, const Ritz& top,
                            BandedOutcome outcome, const BandedEigenOptions& options) {
    BandedEigenSolution s;
    const double sign = outcome == BandedOutcome::solved ? 1.0 : -1.0;
    // The Lanczos vector is only as good as the products with L^-1 and L^-T, which lose
    // digits with the condition of K (about 1e-8 at 400 elements); the Rayleigh quotient
    // and inverse iteration with residuals in extended precision regain them.
    Eigen::VectorXd x = op.pencil_vector(top.y);
    Residual res = residual_of(K, G, factor, x);
    if (options.refinement_steps > 0) {
        // K + sigma G is positive definite exactly when no lambda lies between 0 and sigma
        // (sigma included): its factorization also proves that no mu of larger magnitude on
        // the same side of 0 escaped the Lanczos solver. Close to lambda it is close to
        // singular, which inverse iteration wants.
        const double sigma = static_cast<double>(res.lambda) * (1.0 - shift_margin);
        const SymmetricBand shifted = shifted_matrix(K, G, sigma);
        const BandCholesky shifted_factor(shifted);
        if (!shifted_factor.factored()) {
            s.outcome = BandedOutcome::inaccurate;
            return s;
        }
        for (int step = 0; step < options.refinement_steps; ++step) {
            if (!inverse_iteration(shifted_factor, x, res.r)) {
                s.outcome = BandedOutcome::inaccurate;
                return s;
            }
            res = residual_of(K, G, factor, x);
        }
    }
    confine_to_one_block(K, G, x);
    res = residual_of(K, G, factor, x);
    const double lambda = static_cast<double>(res.lambda);
    if (!(sign * lambda > 0.0 && std::isfinite(lambda) &&
          res.relative <= banded_residual_tolerance && x.allFinite())) {
        s.outcome = BandedOutcome::inaccurate;
        return s;
    }
    s.outcome = outcome;
    s.lambda = lambda;
    s.x = std::move(x);
    s.residual = res.relative;
    return s;
}

// For every row the largest diagonal entry of G among the rows of its unit.
std::vector<double> unit_scales(const SymmetricBand& G, const std::vector<int>& unit_of_row) {
    const auto unit = [&](int j) {
        return j < static_cast<int>(unit_of_row.size()) ? unit_of_row[j] : 0;
    };
    std::vector<double> largest;
    for (int j = 0; j < G.order; ++j) {
        const size_t u = static_cast<size_t>(std::max(0, unit(j)));
        if (largest.size() <= u) largest.resize(u + 1, 0.0);
        largest[u] = std::max(largest[u], std::abs(band_entry(G, j, j)));
    }
    std::vector<double> scale(G.order);
    for (int j = 0; j < G.order; ++j) scale[j] = largest[static_cast<size_t>(std::max(0, unit(j)))];
    return scale;
}

// No mu clearly above 0: every finite lambda is negative, and a mu of 0 (an infinite lambda)
// exists exactly where G is singular on the free degrees of freedom. G is then positive
// semi-definite (x^T G x = -mu x^T K x >= 0 for every eigenvector), so a factorization of G
// decides it; a pivot clearly below 0 betrays a positive mu too small for
// the Lanczos solver to tell from 0.
BandedEigenSolution no_positive_value(const SymmetricBand& K, const SymmetricBand& G,
                                      const BandCholesky& factor, const CholeskyOperator& op,
                                      const Ritz& most_negative, const BandedEigenOptions& options,
                                      const std::vector<int>& unit_of_row) {
    BandedEigenSolution s;
    switch (semidefinite_definiteness(G, unit_scales(G, unit_of_row))) {
        case Definiteness::singular:
            s.outcome = BandedOutcome::singular_geometric;
            s.lambda = std::numeric_limits<double>::infinity();
            return s;
        case Definiteness::indefinite:
            s.outcome = BandedOutcome::faint_positive_value;
            return s;
        case Definiteness::positive_definite:
            break;
    }
    // The largest lambda, the negative one nearest 0, is 1 / mu_min.
    return refined(K, G, factor, op, most_negative, BandedOutcome::largest_negative, options);
}

BandedEigenSolution solve_positive_definite(const SymmetricBand& K, const SymmetricBand& G,
                                            const BandCholesky& factor,
                                            const BandedEigenOptions& options,
                                            const std::vector<int>& unit_of_row) {
    BandedEigenSolution s;
    CholeskyOperator op(factor, G);
    // The value of largest magnitude is the largest mu when it is positive; otherwise it is
    // the most negative one, and the largest mu has to stand clear of it.
    Ritz top = lanczos(op, Spectra::SortRule::LargestMagn, options.max_restarts);
    if (!top.converged) return s;
    if (top.mu > 0.0) return refined(K, G, factor, op, top, BandedOutcome::solved, options);
    if (!(top.mu < 0.0)) {
        s.outcome = BandedOutcome::inaccurate;
        return s;
    }
    // K + t G with t = 1 / (positive_value_floor |mu_min|) is positive definite exactly when
    // no mu reaches positive_value_floor |mu_min|. One factorization says so: a Lanczos
    // solver would crawl towards the cluster of mu at 0 that every fine mesh has.
    const double floor = positive_value_floor * std::abs(top.mu);
    if (BandCholesky(shifted_matrix(K, G, 1.0 / floor)).factored())
        return no_positive_value(K, G, factor, op, top, options, unit_of_row);
    const Ritz largest = lanczos(op, Spectra::SortRule::LargestAlge, options.max_restarts);
    if (!largest.converged) return s;
    if (!(largest.mu > floor)) {
        s.outcome = BandedOutcome::faint_positive_value;
        return s;
    }
    return refined(K, G, factor, op, largest, BandedOutcome::solved, options);
}

}  // namespace

BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options,
                                          const std::vector<int>& unit_of_row) {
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
        const BandCholesky factor(K);
        if (not_clearly_positive_definite(factor, K)) {
            s.outcome = BandedOutcome::not_positive_definite;
            return s;
        }
        return solve_positive_definite(K, G, factor, options, unit_of_row);
    } catch (const std::exception&) {
        // No memory, or a solver that gave up: the dense solution decides.
        s.outcome = BandedOutcome::not_converged;
        return s;
    }
}

}  // namespace tarnovel
