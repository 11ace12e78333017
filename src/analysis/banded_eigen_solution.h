// The critical value of one buckling mode from its banded matrices, by the rule of the dense
// eigen solution over the free degrees of freedom, where K is symmetric positive definite:
// the smallest positive lambda of K x = lambda (-G) x; where there is none, +infinity when G
// is singular, else the largest (negative) lambda. Every lambda is 1 / mu for a mu of
// (-G) x = mu K x (mu = 0 an infinite lambda). No matrix of the full order is ever formed:
// - a Lanczos solver finds the mu of largest magnitude from products with L^-1 (-G) L^-T,
//   L L^T = K being a band Cholesky factorization;
// - the inertia of K + sigma G decides and proves the rest. Its band Cholesky factorization
//   succeeds exactly when no lambda lies in (0, sigma] (sigma > 0) or in [sigma, 0)
//   (sigma < 0): Sylvester's law of inertia, the Sturm sequence check of finite elements.
//   With it a search brackets the smallest positive lambda (or proves that there is none),
//   inverse iteration with the shift at the bracket's lower end settles it, and the value
//   is shown only once proven from both sides: a factorization just below it is positive
//   definite, and its residual in extended precision has converged (or a factorization just
//   above it is not positive definite). The search always ends, whatever the Lanczos solver
//   did.
// The factorizations in double see the pencil of a fine mesh through their rounding, about
// 1e-16 times its condition: where that hides the answer (a long cantilever of 1000
// elements, seen a few percent off), the search proves it, or runs again, in double-double
// arithmetic, which sees the pencil as it is.
// Only K that is not positive definite and values that are not finite give no answer.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "analysis/symmetric_band.h"

namespace tarnovel {

enum class BandedOutcome {
    solved,                 // the smallest positive lambda, 1 / mu_max
    largest_negative,       // no positive mu and G regular: lambda = 1 / mu_min < 0
    below_negative_limit,   // no positive mu, G regular, no lambda in [negative_limit, 0)
    singular_geometric,     // no positive mu and G singular (or only rounding): +infinity
    not_finite,             // K or G holds a value that is not finite
    not_positive_definite,  // the Cholesky factorization of K failed or is close to singular
    not_proven,             // no value could be proven, not even in extended precision
};

struct BandedEigenOptions {
    // Restarts of the Lanczos solver. With 0 it does not run, and the search starts from a
    // Rayleigh quotient alone (as it does when the solver does not converge).
    int max_restarts = 300;
    // Where no lambda is positive and this is below 0: a largest lambda below it is not
    // computed, only proven to lie below it (below_negative_limit). The buckling analysis
    // passes -1, the value of its suppressed degrees of freedom.
    double negative_limit = 0.0;
    // Where not 0: taken for the mu of largest magnitude in place of the Lanczos solver's,
    // with its vector over the free rows (or none), so that a test can hand the search a
    // value that is not the critical one.
    double assumed_mu = 0.0;
    Eigen::VectorXd assumed_vector;
};

// The work a solution took: the products with the Lanczos operator, the band Cholesky
// factorizations (K included; of them those in extended precision) and the solves with a
// factorization (inverse iteration).
struct BandedEigenWork {
    int operator_calls = 0;
    int factorizations = 0;
    int extended_factorizations = 0;
    int solves = 0;
};

struct BandedEigenSolution {
    BandedOutcome outcome = BandedOutcome::not_finite;
    double lambda = 0.0;
    // The eigenvector over the order of K; set when solved or largest_negative.
    Eigen::VectorXd x;
    // |K x - lambda (-G) x| / |K x| of the returned pair in the norm of K^-1: lambda lies
    // within about this share of an eigenvalue of the pencil. At most
    // banded_residual_tolerance, unless the value is proven from both sides by the inertia.
    double residual = 0.0;
    BandedEigenWork work;
};

// A part of G no larger than this share of its reference scale is rounding: an entry
// against the reference diagonal of its row and column, a pivot of its semi-definite
// factorization against that of its row, a positive mu against the mu of largest magnitude.
// Rounding sits at about 1e-16 of those scales (1e-14 where the first-order forces carry the
// condition of the mesh), a force a millionth of the member's largest still far above it.
constexpr double geometric_rounding_share = 1e-9;

// The relative residual that proves a pair after its refinement.
constexpr double banded_residual_tolerance = 1e-8;

// K and G of one order (at least 1). reference holds for every row a positive size of G's
// diagonal entry, the one the member's largest forces would make (the buckling system gives
// it); empty: the largest absolute entry of G for every row, which only suits a G that holds
// no rounding.
BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options = {},
                                          const std::vector<double>& reference = {});

}  // namespace tarnovel
