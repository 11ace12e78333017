// The generalized eigen solution of the buckling analyses and two small matrix routines.
//
// Matrices are dense, double precision and column-major (Eigen's default), the leading
// dimension equal to the number of rows, as LAPACK takes them.
#pragma once

#include <Eigen/Core>

#include "analysis/analysis_outcome.h"

namespace tarnovel {

// Filter tolerance and the limits of the critical-value search. The tolerance and the
// normalization threshold are single-precision values widened to double.
constexpr double eigen_tolerance = 9.999999682655225e-21;
constexpr double eigen_smallest_start = 1e30;
constexpr double eigen_largest_start = -1e30;
constexpr double normalize_threshold = 1.0000000031710769e-30;

// The critical value chosen from the driver's eigenvalues and its index (0-based) into the
// eigenvector matrix; index -1 when no eigenvector goes with it.
struct EigenSelection {
    double lambda = 0.0;
    int index = -1;
};

// Chooses the critical load factor from the eigenvalues (alphar + i alphai) / beta, in the
// driver's order. An eigenvalue is accepted when |beta| > eigen_tolerance and alphai <
// eigen_tolerance (signed: of a complex pair, the member with negative imaginary part passes
// with its real part); the others count as +infinity. Result: the smallest positive accepted
// value (the later index wins on ties), else the largest value (+infinity when any was
// rejected, -1e30 for no eigenvalues). The three vectors have one size.
EigenSelection select_critical_eigenvalue(const Eigen::VectorXd& alphar,
                                          const Eigen::VectorXd& alphai,
                                          const Eigen::VectorXd& beta);

// The outputs of the generalized eigenvalue driver: eigenvalue j is
// (alphar(j) + i alphai(j)) / beta(j); vr holds the right eigenvectors (a complex pair as
// its real and its imaginary part in two adjacent columns), vl the left ones when asked for.
struct GeneralizedEigenOutput {
    Eigen::VectorXd alphar, alphai, beta;
    Eigen::MatrixXd vl, vr;
};

// Runs LAPACK's DGGEV on the square pencil (a, b) of one order, right eigenvectors always,
// left ones when with_left_vectors; a and b are overwritten. The workspace size is queried
// first. Returns success, eigen_solution_failed when the driver fails (a positive INFO),
// bad_arguments when the sizes disagree or the driver refuses an argument, out_of_memory when
// the workspace cannot be had (no exception escapes).
AnalysisOutcome run_generalized_eigen_driver(Eigen::MatrixXd& a, Eigen::MatrixXd& b,
                                             bool with_left_vectors, GeneralizedEigenOutput& out);

// Solves K x = lambda (-G) x, that is (K + lambda G) x = 0, for the n x n stiffness K and
// geometric stiffness G, and picks lambda by select_critical_eigenvalue. K and G are destroyed.
// The pencil is equilibrated symmetrically by the square roots of |K(j,j)| before the driver
// runs, so that a pencil mixing mm and radians keeps its accuracy; phi gets the unscaled
// vector. status := success; otherwise not_finite when K or G holds a value that is not
// finite, bad_arguments when K, G or phi do not have the order n, or what the driver
// returned. lambda is written only on success, phi (n values) only when an eigenvector is
// picked.
void solve_generalized_eigen(Eigen::MatrixXd& K, Eigen::MatrixXd& G, double& lambda,
                             Eigen::VectorXd& phi, int n, AnalysisOutcome& status);

// Sets the rows x cols matrix a to 0 with 1.0 on the diagonal i = 1..min(rows, cols); a is
// resized to rows x cols. Does nothing when rows or cols is 0 or less.
void identity_matrix(Eigen::MatrixXd& a, int rows, int cols);

// Divides the first `rows` elements of column c (1-based) of a by the largest absolute value
// among them when it exceeds normalize_threshold; signs stay, NaNs are passed over in the
// search. Does nothing when rows is 0 or less, or when c or rows lie outside a.
void normalize_column(Eigen::MatrixXd& a, int rows, int c);

}  // namespace tarnovel
