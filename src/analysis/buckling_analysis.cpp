#include "analysis/buckling_analysis.h"

#include <algorithm>
#include <array>

#include "analysis/eigen_solution.h"
#include "analysis/element_matrices.h"
#include "analysis/mesh.h"
#include "analysis/rigid_motion.h"

namespace tarnovel {
namespace {

constexpr int dofs_per_node = 7;

// Degrees of freedom of a node: u, v, phi_z, w, phi_y, phi_x, phi_x' (1-based positions).
constexpr int dof_v = 2, dof_phi_z = 3, dof_w = 4, dof_phi_y = 5, dof_phi_x = 6, dof_warp = 7;

// 1 for a degree of freedom the mode suppresses at every node.
std::array<int, 7> dof_mask(int mode) {
    switch (mode) {
        case mode_LT: return {1, 0, 0, 1, 1, 0, 0};
        case mode_T: return {1, 1, 1, 1, 1, 0, 0};
        case mode_BKy: return {1, 1, 1, 0, 0, 1, 1};
        case mode_BKz: return {1, 0, 0, 1, 1, 1, 1};
    }
    return {1, 1, 1, 1, 1, 1, 1};
}

// The degree of freedom of node k at position d, 0-based into the system matrices.
int dof(int k, int d) { return dofs_per_node * (k - 1) + d - 1; }

// Adds an element matrix at the element's fourteen degrees of freedom: the sum that the
// gather products would form, without the block matrices.
void add_element(Eigen::MatrixXd& system, const Matrix14d& k, int e) {
    const int first = dofs_per_node * (e - 1);
    system.block<14, 14>(first, first) += k;
}

void assemble_elastic(kit::Kit& kit, Model& m, Eigen::MatrixXd& K) {
    Matrix14d ke = Matrix14d::Zero();
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamSpring s = element_beam_spring(m, e);
        const double L = element_length(kit, m, e);
        // The elements of one beam share length and values: compute once per beam.
        if (starts_new_beam(m, e))
            ke = element_elastic_matrix(p.E, p.G, p.A, p.Iy, p.Iz, p.Iw, p.It, p.zm, s.cw, s.cv,
                                        s.z_cv, s.cphi_x, s.S, s.z_S, L);
        add_element(K, ke, e);
    }
}

void add_node_springs(kit::Kit& kit, Model& m, Eigen::MatrixXd& K) {
    for (int i = 1; i <= m.n_node_springs; ++i) {
        const NodeSpring s = node_spring(kit, m, i);
        const int k = s.node;
        if (k < 1 || k > m.n_nodes) continue;  // not on the member: rejected before a solve
        const double zm = element_properties(m, std::max(k - 1, 1)).zm;
        const int v = dof(k, dof_v), phi_x = dof(k, dof_phi_x);
        K(v, v) += s.Cv;
        K(v, phi_x) += s.Cv * (zm - s.z_Cv);
        K(phi_x, v) += s.Cv * (zm - s.z_Cv);
        K(dof(k, dof_w), dof(k, dof_w)) += s.Cw;
        K(dof(k, dof_phi_y), dof(k, dof_phi_y)) += s.Cphi_y;
        K(phi_x, phi_x) += s.Cv * (s.z_Cv - zm) * (s.z_Cv - zm) + s.Cphi_x;
        K(dof(k, dof_warp), dof(k, dof_warp)) += s.Cwarp;
    }
}

void assemble_geometric(kit::Kit& kit, Model& m, const std::vector<double>& F,
                        Eigen::MatrixXd& G) {
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamLoad q = element_beam_load(m, e);
        const double L = element_length(kit, m, e);
        const int f = 6 * (e - 1);  // N1, V1, M1, N2, V2, M2 of element e
        add_element(G,
                    element_geometric_matrix(F[f], F[f + 2], F[f + 3], F[f + 5], q.qz, q.z_qz,
                                             p.im, p.zm, p.beta_w, L),
                    e);
    }
}

void add_node_load_heights(kit::Kit& kit, Model& m, Eigen::MatrixXd& G) {
    for (int i = 1; i <= m.n_node_loads; ++i) {
        const NodeLoad load = node_load(kit, m, i);
        const int k = load.node;
        if (k < 1 || k > m.n_nodes) continue;
        const double zm = element_properties(m, std::max(k - 1, 1)).zm;
        G(dof(k, dof_phi_x), dof(k, dof_phi_x)) += load.Fz * (load.z_Fz - zm);
    }
}

void suppress(Eigen::MatrixXd& K, Eigen::MatrixXd& G, int j) {
    K.row(j).setZero();
    K.col(j).setZero();
    G.row(j).setZero();
    G.col(j).setZero();
    K(j, j) = 1.0;
    G(j, j) = 1.0;
}

void apply_mode_and_supports(kit::Kit& kit, Model& m, int mode, Eigen::MatrixXd& K,
                             Eigen::MatrixXd& G) {
    const std::array<int, 7> mask = dof_mask(mode);
    for (int k = 1; k <= m.n_nodes; ++k)
        for (int d = 1; d <= dofs_per_node; ++d)
            if (mask[d - 1] == 1) suppress(K, G, dof(k, d));
    for (int s = 1; s <= m.n_supports; ++s) {
        const SupportDofs sup = support_dofs(kit, m, s, mode);
        if (sup.node < 1 || sup.node > m.n_nodes) continue;
        for (int d = 1; d <= dofs_per_node; ++d)
            if (sup.flags[d - 1] == 1) suppress(K, G, dof(sup.node, d));
    }
}

// The mode's columns of eigenmodes and the degree of freedom each takes.
struct ModeColumn {
    int column;
    int position;
};

std::vector<ModeColumn> mode_columns(int mode) {
    switch (mode) {
        case mode_LT:
            return {{1, dof_v}, {2, dof_phi_x}, {3, dof_phi_z}, {4, dof_warp}};
        case mode_T: return {{5, dof_phi_x}, {6, dof_warp}};
        case mode_BKy: return {{7, dof_w}, {8, dof_phi_y}};
        case mode_BKz: return {{9, dof_v}, {10, dof_phi_z}};
    }
    return {};
}

void write_mode_shape(const Model& m, int mode, const Eigen::VectorXd& x,
                      Eigen::MatrixXd& eigenmodes) {
    const std::vector<ModeColumn> columns = mode_columns(mode);
    for (const ModeColumn& c : columns)
        for (int k = 1; k <= m.n_nodes; ++k) eigenmodes(k - 1, c.column - 1) = x(dof(k, c.position));
    for (const ModeColumn& c : columns) normalize_column(eigenmodes, m.n_nodes, c.column);
}

}  // namespace

void buckling_analysis(kit::Kit& kit, Model& m, int mode, int /*n_end_forces*/,
                       const std::vector<double>& end_forces, double& critical_load_factor,
                       Eigen::MatrixXd& eigenmodes, int& analysis_status) {
    analysis_status = 0;
    critical_load_factor = 0.0;
    if (mode < mode_LT || mode > mode_BKz || m.n_elements < 1 || m.n_nodes != m.n_elements + 1 ||
        static_cast<int>(end_forces.size()) < 6 * m.n_elements || eigenmodes.rows() < m.n_nodes ||
        eigenmodes.cols() < 10) {
        analysis_status = eigen_failure_status;
        return;
    }
    // A member free to move rigidly in the mode has a singular K: its "factor" would be noise.
    if (is_mechanism(m, mode)) {
        analysis_status = buckling_mechanism_status;
        return;
    }
    const int n = dofs_per_node * m.n_nodes;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n);
    assemble_elastic(kit, m, K);
    add_node_springs(kit, m, K);
    Eigen::MatrixXd G = Eigen::MatrixXd::Zero(n, n);
    assemble_geometric(kit, m, end_forces, G);
    add_node_load_heights(kit, m, G);
    apply_mode_and_supports(kit, m, mode, K, G);

    Eigen::VectorXd mode_vector = Eigen::VectorXd::Zero(n);
    double lambda = 0.0;
    solve_generalized_eigen(K, G, lambda, mode_vector, n, analysis_status);
    if (analysis_status != 0) return;
    critical_load_factor = lambda;
    write_mode_shape(m, mode, mode_vector, eigenmodes);
}

}  // namespace tarnovel
