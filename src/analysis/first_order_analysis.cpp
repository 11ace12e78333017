// The first-order analysis: element stiffness and consistent loads in the vertical plane,
// assembled into one band system with springs, point loads and supports, solved by a band
// LU factorization with partial pivoting, then turned back into section forces at the
// element ends.
//
// A node couples only with its neighbours, so every entry of the stiffness lies at most five
// places off the diagonal. Partial pivoting on the band picks the same pivot as on the full
// matrix (nothing below the band can be larger than zero), so an exactly zero pivot is met
// at the same position as by a dense factorization; the work and the memory grow with the
// number of nodes instead of its square and cube.
#include "analysis/first_order_analysis.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/band_factors.h"
#include "analysis/blas_threads.h"
#include "analysis/element_matrices.h"
#include "analysis/mesh.h"
#include "analysis/rigid_motion.h"

namespace tarnovel {

namespace {

using ElementMatrix = Eigen::Matrix<double, 6, 6>;
using ElementVector = Eigen::Matrix<double, 6, 1>;

// The largest mesh: every beam at the upper limit of 50 elements.
constexpr int max_elements = max_beams * 50;

// The element matrices and consistent load vectors of the whole mesh (element k at k - 1).
struct PlaneElements {
    std::vector<ElementMatrix> stiffness;
    std::vector<ElementVector> load;
};

// Local order u1, w1, phi1, u2, w2, phi2. The w/phi_y part is E Iy times the bending matrix
// plus cw times the foundation matrix; since phi_y = -dw/dx, the rotation rows and columns
// change sign. u is coupled with neither w nor phi_y.
ElementMatrix plane_element_matrix(double E, double A, double Iy, double cw, double L) {
    const Eigen::Matrix4d bending =
        E * Iy * cubic_bending_matrix(L) + cw * cubic_foundation_matrix(L);
    ElementMatrix k = ElementMatrix::Zero();
    const double axial = E * A / L;
    k(0, 0) = axial;
    k(3, 3) = axial;
    k(0, 3) = -axial;
    k(3, 0) = -axial;
    constexpr int position[4] = {1, 2, 4, 5};
    constexpr double sign[4] = {1.0, -1.0, 1.0, -1.0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) k(position[i], position[j]) = sign[i] * sign[j] * bending(i, j);
    return k;
}

// Uniform qx and qz over the element; the end moments follow the phi_y sign.
ElementVector plane_element_load(double qx, double qz, double L) {
    ElementVector f;
    f << qx * L / 2, qz * L / 2, -qz * L * L / 12, qx * L / 2, qz * L / 2, qz * L * L / 12;
    return f;
}

// The element matrix is computed for the first element of each beam and reused for the
// beam's other elements, which share its length, section, material and bedding.
PlaneElements build_elements(kit::UserPort& user, Model& model, int n_elements) {
    PlaneElements elements;
    elements.stiffness.resize(n_elements);
    elements.load.resize(n_elements);
    std::vector<double> lengths(static_cast<size_t>(n_elements));
    for (int e = 1; e <= n_elements; ++e) {
        const ElementProperties p = element_properties(model, e);
        const double cw = element_beam_spring(model, e).cw;
        const double L = lengths[static_cast<size_t>(e - 1)] = element_length(user, model, e);
        if (e == 1 || starts_new_beam(model, e))
            elements.stiffness[e - 1] = plane_element_matrix(p.E, p.A, p.Iy, cw, L);
        else
            elements.stiffness[e - 1] = elements.stiffness[e - 2];
    }
    for (int e = 1; e <= n_elements; ++e) {
        const BeamLoad q = element_beam_load(model, e);
        elements.load[e - 1] = plane_element_load(q.qx, q.qz, lengths[static_cast<size_t>(e - 1)]);
    }
    return elements;
}

// Sub- and superdiagonals of the stiffness: an element joins the six degrees of freedom
// of two neighbouring nodes.
constexpr int half_band = 5;
// Rows of the band storage: the factorization needs half_band rows above the band for the
// fill-in of its row interchanges.
constexpr int band_rows = BandLU::storage_rows(half_band, half_band);

// The system over the 3 n_nodes degrees of freedom, node n at 3(n - 1) .. 3n - 1. The
// stiffness is held in LAPACK's general band storage: entry (i, j) at row
// 2 half_band + i - j of column j (0-based), band_rows rows per column.
struct PlaneSystem {
    std::vector<double> stiffness;
    Eigen::VectorXd load;
};

double& entry(PlaneSystem& system, int i, int j) {
    return system
        .stiffness[static_cast<size_t>(2 * half_band + i - j) + static_cast<size_t>(band_rows) * j];
}

// Adds element k's matrix and load into the rows and columns of its two nodes.
PlaneSystem assemble(const PlaneElements& elements, int n_nodes) {
    const int n_dofs = 3 * n_nodes;
    PlaneSystem system{std::vector<double>(static_cast<size_t>(band_rows) * n_dofs, 0.0),
                       Eigen::VectorXd::Zero(n_dofs)};
    const int n_elements = static_cast<int>(elements.stiffness.size());
    for (int k = 0; k < n_elements; ++k) {
        const int first = 3 * k;
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 6; ++i)
                entry(system, first + i, first + j) += elements.stiffness[k](i, j);
        system.load.segment<6>(first) += elements.load[k];
    }
    return system;
}

bool on_member(int node, int n_nodes) {
    return node >= 1 && node <= n_nodes;
}

void add_node_springs(kit::UserPort& user, Model& model, PlaneSystem& system, int n_nodes) {
    const int n_rows = std::min(model.n_node_springs, max_points);
    for (int i = 1; i <= n_rows; ++i) {
        const NodeSpring s = node_spring(user, model, i);
        if (!on_member(s.node, n_nodes)) continue;
        const int w = 3 * s.node - 2;
        entry(system, w, w) += s.Cw;
        entry(system, w + 1, w + 1) += s.Cphi_y;
    }
}

void add_node_loads(kit::UserPort& user, Model& model, PlaneSystem& system, int n_nodes) {
    const int n_rows = std::min(model.n_node_loads, max_points);
    for (int i = 1; i <= n_rows; ++i) {
        const NodeLoad f = node_load(user, model, i);
        if (!on_member(f.node, n_nodes)) continue;
        const int u = 3 * f.node - 3;
        system.load(u) += f.Fx;
        system.load(u + 1) += f.Fz;
        system.load(u + 2) += f.My;
    }
}

// A fixed degree of freedom keeps only a unit diagonal and a zero load, so it comes out as
// exactly 0 whatever springs or loads were put on it before.
void fix_dof(PlaneSystem& system, int d) {
    const int n = static_cast<int>(system.load.size());
    for (int j = std::max(d - half_band, 0); j <= std::min(d + half_band, n - 1); ++j) {
        entry(system, d, j) = 0.0;
        entry(system, j, d) = 0.0;
    }
    entry(system, d, d) = 1.0;
    system.load(d) = 0.0;
}

void apply_supports(kit::UserPort& user, Model& model, PlaneSystem& system, int n_nodes) {
    const int n_rows = std::min(model.n_supports, max_points);
    for (int s = 1; s <= n_rows; ++s) {
        const SupportDofs dofs = support_dofs(user, model, s);
        if (!on_member(dofs.node, n_nodes)) continue;
        for (int c = 0; c < 3; ++c)
            if (dofs.flags[c] == 1) fix_dof(system, 3 * (dofs.node - 1) + c);
    }
}

// f - A u with the products and sums in extended precision: the residual of a solution
// that is already accurate cancels to its last digits, which double rounding would lose.
Eigen::VectorXd extended_residual(const std::vector<double>& band, const Eigen::VectorXd& f,
                                  const Eigen::VectorXd& u) {
    const int n = static_cast<int>(f.size());
    Eigen::VectorXd r(n);
    for (int i = 0; i < n; ++i) {
        long double sum = f(i);
        for (int j = std::max(i - half_band, 0); j <= std::min(i + half_band, n - 1); ++j)
            sum -= static_cast<long double>(band[static_cast<size_t>(2 * half_band + i - j) +
                                                 static_cast<size_t>(band_rows) * j]) *
                   u(j);
        r(i) = static_cast<double>(sum);
    }
    return r;
}

// Solves in place: on success the load vector holds the displacements. Returns the outcome
// of the factorization, or of the solve when the factorization succeeded. One step of
// iterative refinement with an extended-precision residual follows the solve: the section
// forces come from K u, where the large terms cancel, and they keep the digits it regains.
AnalysisOutcome solve_in_place(PlaneSystem& system, int& zero_pivot) {
    const int n = static_cast<int>(system.load.size());
    const Eigen::VectorXd load = system.load;
    const BandLU factors(system.stiffness, n, half_band, half_band);
    zero_pivot = factors.zero_pivot();
    AnalysisOutcome outcome = factors.solve(system.load);
    if (outcome != AnalysisOutcome::success) return outcome;
    Eigen::VectorXd correction = extended_residual(system.stiffness, load, system.load);
    outcome = factors.solve(correction);
    // A correction that overflowed would turn a finite solution into one that is not.
    if (outcome == AnalysisOutcome::success && correction.allFinite()) system.load += correction;
    return outcome;
}

// Section forces: the start values of K u - f are negated, so that N is tension, M sags
// towards positive w and V = dM/dx at both ends.
std::vector<double> section_end_forces(const PlaneElements& elements,
                                       const Eigen::VectorXd& displacements) {
    const int n_elements = static_cast<int>(elements.stiffness.size());
    std::vector<double> forces(6 * elements.stiffness.size());
    for (int k = 0; k < n_elements; ++k) {
        const ElementVector f =
            elements.stiffness[k] * displacements.segment<6>(3 * k) - elements.load[k];
        for (int i = 0; i < 3; ++i) {
            forces[6 * k + i] = -f(i);
            forces[6 * k + 3 + i] = f(3 + i);
        }
    }
    return forces;
}

bool all_finite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

FirstOrderSolution solve_first_order(kit::UserPort& user, Model& model, int n_end_forces) {
    use_one_blas_thread();
    FirstOrderSolution solution;
    const int n_elements = model.n_elements;
    const int n_nodes = model.n_nodes;
    if (n_elements < 1 || n_elements > max_elements || n_nodes != n_elements + 1 ||
        n_end_forces != 6 * n_elements) {
        solution.status = AnalysisOutcome::bad_arguments;
        return solution;
    }

    const PlaneElements elements = build_elements(user, model, n_elements);
    PlaneSystem system = assemble(elements, n_nodes);
    add_node_springs(user, model, system, n_nodes);
    add_node_loads(user, model, system, n_nodes);
    apply_supports(user, model, system, n_nodes);
    // A member free to move rigidly has a singular stiffness whose elimination may leave a
    // rounding-sized pivot rather than an exact zero, and then "solves" it into noise.
    if (is_first_order_mechanism(model)) {
        solution.status = AnalysisOutcome::member_not_held;
        return solution;
    }

    solution.status = solve_in_place(system, solution.zero_pivot);
    if (solution.status != AnalysisOutcome::success) return solution;
    const Eigen::VectorXd& u = system.load;
    if (!u.allFinite()) {
        solution.status = AnalysisOutcome::not_finite;
        return solution;
    }
    std::vector<double> forces = section_end_forces(elements, u);
    if (!all_finite(forces)) {
        solution.status = AnalysisOutcome::not_finite;
        return solution;
    }
    solution.displacements.assign(u.data(), u.data() + u.size());
    solution.node_deflections.resize(n_nodes);
    for (int n = 1; n <= n_nodes; ++n) solution.node_deflections[n - 1] = u(3 * n - 2);
    solution.end_forces = std::move(forces);
    return solution;
}

AnalysisOutcome first_order_analysis(kit::UserPort& user, Model& model, int n_end_forces,
                                     std::vector<double>& node_deflections,
                                     std::vector<double>& end_forces) {
    FirstOrderSolution solution = solve_first_order(user, model, n_end_forces);
    if (solution.status != AnalysisOutcome::success) return solution.status;
    node_deflections = std::move(solution.node_deflections);
    end_forces = std::move(solution.end_forces);
    return AnalysisOutcome::success;
}

}  // namespace tarnovel
