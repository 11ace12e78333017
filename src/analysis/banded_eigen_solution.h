// The critical value of one buckling mode from its banded matrices, by the rule of the dense
// eigen solution over the free degrees of freedom, where K is symmetric positive definite:
// the smallest positive lambda of K x = lambda (-G) x, and where there is none the largest
// one. Every lambda is 1 / mu for a mu of (-G) x = mu K x (mu = 0 an infinite lambda), which a
// Lanczos solver finds from a handful of products with L^-1 (-G) L^-T, L L^T = K being a band
// Cholesky factorization: no matrix of the full order is ever formed.
//
// Where the problem is not of that kind (K not positive definite, a solver that does not
// converge or an answer that does not satisfy its equation), it says why.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "analysis/symmetric_band.h"

namespace tarnovel {

enum class BandedOutcome {
    solved,                  // the smallest positive lambda, 1 / mu_max
    largest_negative,        // no positive mu and G regular: lambda = 1 / mu_min < 0
    singular_geometric,      // no positive mu and G singular: some lambda is infinite
    not_finite,              // K or G holds a value that is not finite
    too_small,               // fewer free degrees of freedom than a Lanczos solver needs
    no_geometric_stiffness,  // G is zero: every lambda is infinite
    not_positive_definite,   // the Cholesky factorization of K failed or is close to singular
    faint_positive_value,    // no mu clearly above 0, yet G is not semi-definite
    not_converged,           // the Lanczos solver did not converge within its restarts
    inaccurate,              // the residual of the eigenpair is too large, or no refinement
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
    // The eigenvector over the order of K; set when solved or largest_negative.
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
// unit_of_row gives each row a number for its unit (rows of one unit: displacements,
// rotations, ...); G's rows are measured against the largest diagonal entry of their unit
// when its singularity is decided. Empty: all rows of one unit.
BandedEigenSolution solve_banded_buckling(const SymmetricBand& K, const SymmetricBand& G,
                                          const BandedEigenOptions& options = {},
                                          const std::vector<int>& unit_of_row = {});

}  // namespace tarnovel
