// The critical value of one buckling mode from its banded matrices: the smallest positive
// lambda of K x = lambda (-G) x over the free degrees of freedom, where K is symmetric
// positive definite. It is 1 / mu for the largest mu of (-G) x = mu K x, which a Lanczos
// solver finds from a handful of products with L^-1 (-G) L^-T, L L^T = K being a band
// Cholesky factorization: no matrix of the full order is ever formed.
//
// Where the problem is not of that kind (K not positive definite, no positive mu, a solver
// that does not converge or an answer that does not satisfy its equation), it says why and
// leaves the problem to the dense eigen solution.
#pragma once

#include <Eigen/Core>

#include "analysis/symmetric_band.h"

namespace tarnovel {

enum class BandedOutcome {
    solved,
    not_finite,              // K or G holds a value that is not finite
    too_small,               // fewer free degrees of freedom than a Lanczos solver needs
    no_geometric_stiffness,  // G is zero: every lambda is infinite
    not_positive_definite,   // the Cholesky factorization of K failed or is close to singular
    no_positive_value,       // no mu clearly above 0: no compression in the mode
    not_converged,           // the Lanczos solver did not converge within its restarts
    inaccurate,              // the residual of the eigenpair is too large
};

struct BandedEigenOptions {
    // Restarts of the Lanczos solver; a limit of 0 makes it fail, as a test may want.
    int max_restarts = 300;
    // Steps of inverse iteration on the Lanczos vector, each with its residual in extended
    // precision, and the eigenvalue from the Rayleigh quotient of the result.
    int refinement_steps = 2;
};

struct BandedEigenSolution {
    BandedOutcome outcome = BandedOutcome::not_converged;
    double lambda = 0.0;
    // The eigenvector over the order of K; set when solved.
    Eigen::VectorXd x;
    // |K x - lambda (-G) x| / |K x| of the returned pair (Euclidean norms).
    double residual = 0.0;
};

// A positive mu below this share of the largest |mu| is not told from rounding: the dense
// solution would give its eigenvalue no better than the noise of the infinite ones.
constexpr double positive_value_floor = 1e-6;

// The accepted relative residual |K x - lambda (-G) x| / |K x|.
constexpr double banded_residual_tolerance = 1e-8;

// K and G of one order (at least 1). outcome tells whether lambda and x were found.
BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options = {});

}  // namespace tarnovel
