// Why the banded solution gives the dense solution's critical value.
//
// The dense solution hands the whole pencil (K, -G) of order 7 n_nodes to the QZ driver and
// picks the smallest positive eigenvalue, or the largest one where none is positive
// (select_critical_eigenvalue). A suppressed degree of freedom j has K(j, j) = G(j, j) = 1
// and nothing else in its row and column, so the pencil falls apart into 1 x 1 blocks
// (1, -1), each the eigenvalue -1, and the block of the free degrees of freedom,
// K_f x = lambda (-G_f) x. The -1s are never positive and never picked while a positive
// value exists; their vectors are zero on the free degrees of freedom, and every other
// vector is zero on the suppressed ones.
//
// Where K_f is positive definite (its Cholesky factorization succeeds) every eigenvalue of
// the free block is real: lambda = 1 / mu for the eigenvalues mu of (-G_f) x = mu K_f x,
// and mu = 0 gives an infinite lambda. The banded solution gives the rule of exact
// arithmetic (solve_banded_buckling): the smallest positive lambda, proven by the inertia
// of K_f + sigma G_f; with none, +infinity where G_f is singular, else the largest
// negative lambda or the -1 of the suppressed degrees of freedom, whichever is larger.
// Whether G_f vanishes, and whether a mu is positive or only rounding, it judges against
// the G that the member's largest forces make (geometric_scale), so that a G of rounding
// alone (a normal force that is zero in exact arithmetic, a load at a shear centre that
// lies at the centroid up to rounding) counts as zero, and scaling every load scales every
// factor alike.
//
// Its vectors are the dense ones up to scale and sign, which normalize_column settles as
// before (where two lambdas nearly coincide, either solution may return any vector of their
// pair); where K and G fall apart into independent blocks, the vector is kept within one of
// them, as the dense one is. Where the result is infinite the mode's columns become zero:
// the dense driver gives the infinite value exactly or, through rounding, as a huge positive
// quotient (1e14 and above) that it picks with some vector, and where G is rounding alone
// it may pick any quotient of that rounding: the paths differ there by rounding only.
// Where -1 wins, the dense rule keeps the last -1 in the driver's order: the driver's
// permutation step moves each row that is empty off the diagonal to the last place still
// open, scanning from the last row upwards, so the highest suppressed degree of freedom
// takes the very last place, behind every free eigenvalue; its eigenvector is the unit
// vector there, negated, since the QZ step turns the -1 of -G there positive by negating
// its column. The banded path writes exactly that vector.
// Springs far stiffer than the member (1e30) show the limit of the dense driver: its
// equilibration leaves G below its rounding at the sprung degrees of freedom, and their huge
// negative lambdas come out infinite; the banded path keeps the exact rule's value.
//
// K_f not positive definite means a free motion without positive strain energy: the member
// is not held in the mode, or a negative spring makes it unstable without any load. No
// factor describes that member (the dense rule would still pick one); the mode fails with
// not_positive_definite, which the solve reports as it reports a mechanism. Values that are
// not finite fail both paths alike: the dense solution refuses them before its driver
// runs, and the suppressed rows it clears hold none of those the banded one checks.
#include "analysis/buckling_analysis.h"

#include <limits>
#include <new>

#include "analysis/blas_threads.h"
#include "analysis/buckling_system.h"
#include "analysis/eigen_solution.h"
#include "analysis/rigid_motion.h"

namespace tarnovel {
namespace {

void write_mode_shape(const Model& m, BucklingMode mode, const Eigen::VectorXd& x,
                      Eigen::MatrixXd& eigenmodes) {
    const BucklingModeRow& row = buckling_mode_row(mode);
    for (int c = 0; c < row.n_columns; ++c) {
        const ModeColumn& column = row.columns[static_cast<size_t>(c)];
        for (int k = 1; k <= m.n_nodes; ++k)
            eigenmodes(k - 1, column.column - 1) = x(system_dof(k, column.position));
    }
    for (int c = 0; c < row.n_columns; ++c)
        normalize_column(eigenmodes, m.n_nodes, row.columns[static_cast<size_t>(c)].column);
}

// Where the -1 of the suppressed degrees of freedom beats every free value, the dense rule
// takes the vector of the last -1 in the driver's order: minus the unit vector of the highest
// suppressed degree of freedom (see the top of this file). -1 when nothing is suppressed.
int last_suppressed(const BucklingSystem& system) {
    for (int dof = system.n_dofs - 1; dof >= 0; --dof) {
        const int row = row_of(system, dof);
        if (row < 0 || system.suppressed[static_cast<size_t>(row)] != 0) return dof;
    }
    return -1;
}

// The banded solution of the free block, which settles every mode: the rule's value and
// its vector, or why there is none.
void solve_banded(const Model& m, BucklingMode mode, const BucklingSystem& system,
                  BucklingSolver& solver, double& critical_load_factor, Eigen::MatrixXd& eigenmodes,
                  AnalysisOutcome& status) {
    solver.path = EigenPath::banded;
    const std::vector<int> free = free_dofs(system);
    const int minus_one = last_suppressed(system);
    Eigen::VectorXd x = Eigen::VectorXd::Zero(system.n_dofs);
    double lambda = -1.0;
    if (free.empty()) {
        // Every degree of freedom suppressed: only the -1s.
        solver.banded_outcome = BandedOutcome::below_negative_limit;
        x(minus_one) = -1.0;
        critical_load_factor = lambda;
        write_mode_shape(m, mode, x, eigenmodes);
        return;
    }
    std::vector<double> reference(free.size());
    for (size_t q = 0; q < free.size(); ++q) reference[q] = system.geometric_scale[free[q]];
    BandedEigenOptions options = solver.banded;
    // The -1 of the suppressed degrees of freedom beats every free lambda below it.
    if (minus_one >= 0) options.negative_limit = -1.0;
    const BandedEigenSolution s = solve_banded_buckling(
        principal_band(system.K, free), principal_band(system.G, free), options, reference);
    solver.banded_outcome = s.outcome;
    solver.work = s.work;
    switch (s.outcome) {
        case BandedOutcome::not_finite:
            status = AnalysisOutcome::not_finite;
            return;
        case BandedOutcome::not_positive_definite:
            // Some free motion has no positive strain energy: the member is not held in the
            // mode, or a negative spring makes it unstable without any load.
            status = AnalysisOutcome::not_positive_definite;
            return;
        case BandedOutcome::not_proven:
            // No value could be proven: none is shown.
            status = AnalysisOutcome::eigen_solution_failed;
            return;
        case BandedOutcome::singular_geometric:
            lambda = std::numeric_limits<double>::infinity();
            break;
        case BandedOutcome::below_negative_limit:
            x(minus_one) = -1.0;
            break;
        case BandedOutcome::largest_negative:
        case BandedOutcome::solved:
            lambda = s.lambda;
            for (size_t q = 0; q < free.size(); ++q)
                x(system.dofs[static_cast<size_t>(free[q])]) = s.x(static_cast<Eigen::Index>(q));
            break;
    }
    critical_load_factor = lambda;
    write_mode_shape(m, mode, x, eigenmodes);
}

// Row j and column j of K and G := 0, then K(j, j) = G(j, j) = 1: the eigenvalue -1.
void suppress(Eigen::MatrixXd& K, Eigen::MatrixXd& G, int j) {
    K.row(j).setZero();
    K.col(j).setZero();
    G.row(j).setZero();
    G.col(j).setZero();
    K(j, j) = 1.0;
    G(j, j) = 1.0;
}

// The pencil of the whole system: the mode's rows at their degrees of freedom, a unit row of
// K and G for every degree of freedom that the mode or a support suppresses.
void solve_dense(const Model& m, BucklingMode mode, const BucklingSystem& system,
                 BucklingSolver& solver, double& critical_load_factor, Eigen::MatrixXd& eigenmodes,
                 AnalysisOutcome& status) {
    solver.path = EigenPath::dense;
    const int n = system.n_dofs;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), G = Eigen::MatrixXd::Zero(n, n);
    const Eigen::MatrixXd k = dense_matrix(system.K), g = dense_matrix(system.G);
    for (size_t r = 0; r < system.dofs.size(); ++r)
        for (size_t c = 0; c < system.dofs.size(); ++c) {
            K(system.dofs[r], system.dofs[c]) =
                k(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c));
            G(system.dofs[r], system.dofs[c]) =
                g(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c));
        }
    for (int dof = 0; dof < n; ++dof) {
        const int row = row_of(system, dof);
        if (row < 0 || system.suppressed[static_cast<size_t>(row)] != 0) suppress(K, G, dof);
    }
    Eigen::VectorXd mode_vector = Eigen::VectorXd::Zero(n);
    double lambda = 0.0;
    solve_generalized_eigen(K, G, lambda, mode_vector, n, status);
    if (status != AnalysisOutcome::success) return;
    critical_load_factor = lambda;
    write_mode_shape(m, mode, mode_vector, eigenmodes);
}

}  // namespace

void buckling_analysis(kit::UserPort& user, Model& m, BucklingMode mode, int /*n_end_forces*/,
                       const std::vector<double>& end_forces, double& critical_load_factor,
                       Eigen::MatrixXd& eigenmodes, AnalysisOutcome& analysis_status,
                       BucklingSolver& solver) {
    use_one_blas_thread();
    analysis_status = AnalysisOutcome::success;
    critical_load_factor = 0.0;
    solver.path = EigenPath::none;
    solver.banded_outcome.reset();
    solver.work = BandedEigenWork{};
    if (!is_buckling_mode(mode) || m.n_elements < 1 || m.n_nodes != m.n_elements + 1 ||
        static_cast<int>(end_forces.size()) < 6 * m.n_elements || eigenmodes.rows() < m.n_nodes ||
        eigenmodes.cols() < n_eigenmode_columns) {
        analysis_status = AnalysisOutcome::bad_arguments;
        return;
    }
    // A member free to move rigidly in the mode has a singular K: its "factor" would be noise.
    if (is_mechanism(m, mode)) {
        analysis_status = AnalysisOutcome::member_not_held;
        return;
    }
    try {
        const BucklingSystem system = assemble_buckling_system(user, m, mode, end_forces);
        if (solver.banded_allowed) {
            solve_banded(m, mode, system, solver, critical_load_factor, eigenmodes,
                         analysis_status);
            return;
        }
        solve_dense(m, mode, system, solver, critical_load_factor, eigenmodes, analysis_status);
    } catch (const std::bad_alloc&) {
        critical_load_factor = 0.0;
        analysis_status = AnalysisOutcome::out_of_memory;
    }
}

void buckling_analysis(kit::UserPort& user, Model& m, BucklingMode mode, int n_end_forces,
                       const std::vector<double>& end_forces, double& critical_load_factor,
                       Eigen::MatrixXd& eigenmodes, AnalysisOutcome& analysis_status) {
    BucklingSolver solver;
    buckling_analysis(user, m, mode, n_end_forces, end_forces, critical_load_factor, eigenmodes,
                      analysis_status, solver);
}

}  // namespace tarnovel
