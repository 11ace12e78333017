#include "analysis/buckling_system.h"

#include <algorithm>
#include <cmath>

#include "analysis/element_matrices.h"
#include "analysis/mesh.h"

namespace tarnovel {
namespace {

// The rows of the mode's degrees of freedom: node by node, each node's in the order of a node.
struct ModeRows {
    std::array<int, dofs_per_node> position{};  // within its node, -1 where the mode suppresses
    int per_node = 0;
    explicit ModeRows(BucklingMode mode) {
        const std::array<int, dofs_per_node>& mask = buckling_mode_row(mode).suppressed;
        for (int d = 0; d < dofs_per_node; ++d)
            position[static_cast<size_t>(d)] = mask[static_cast<size_t>(d)] == 1 ? -1 : per_node++;
    }
    // The row of degree of freedom d (1-7) of node k, -1 where the mode suppresses it.
    int row(int k, int d) const {
        const int q = position[static_cast<size_t>(d - 1)];
        return q < 0 ? -1 : per_node * (k - 1) + q;
    }
};

// A(row of i, row of j) += value where the mode has both (j's row not above i's).
void add(SymmetricBand& a, const ModeRows& rows, int k_i, int d_i, int k_j, int d_j, double value) {
    const int i = rows.row(k_i, d_i), j = rows.row(k_j, d_j);
    if (i >= 0 && j >= 0) band_entry(a, i, j) += value;
}

// Adds the lower triangle of an element matrix at the element's fourteen degrees of freedom
// that the mode keeps: the sum that the gather products would form, without the block
// matrices. Element matrices are exactly symmetric, so their lower triangle is the whole.
void add_element(SymmetricBand& system, const ModeRows& rows, const Matrix14d& k, int e) {
    std::array<int, 14> row{};
    for (int i = 0; i < 14; ++i) row[static_cast<size_t>(i)] = rows.row(e + i / 7, i % 7 + 1);
    for (int j = 0; j < 14; ++j) {
        const int rj = row[static_cast<size_t>(j)];
        if (rj < 0) continue;
        for (int i = j; i < 14; ++i) {
            const int ri = row[static_cast<size_t>(i)];
            if (ri >= 0) band_entry(system, ri, rj) += k(i, j);
        }
    }
}

void assemble_elastic(Model& m, const std::vector<double>& lengths, const ModeRows& rows,
                      SymmetricBand& K) {
    Matrix14d ke = Matrix14d::Zero();
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamSpring s = element_beam_spring(m, e);
        const double L = lengths[static_cast<size_t>(e - 1)];
        // The elements of one beam share length and values: compute once per beam.
        if (starts_new_beam(m, e))
            ke = element_elastic_matrix(p.E, p.G, p.A, p.Iy, p.Iz, p.Iw, p.It, p.zm, s.cw, s.cv,
                                        s.z_cv, s.cphi_x, s.S, s.z_S, L);
        add_element(K, rows, ke, e);
    }
}

void add_node_springs(kit::UserPort& user, Model& m, const ModeRows& rows, SymmetricBand& K) {
    for (int i = 1; i <= m.n_node_springs; ++i) {
        const NodeSpring s = node_spring(user, m, i);
        const int k = s.node;
        if (k < 1 || k > m.n_nodes) continue;  // not on the member: rejected before a solve
        const double zm = element_properties(m, std::max(k - 1, 1)).zm;
        add(K, rows, k, dof_v, k, dof_v, s.Cv);
        add(K, rows, k, dof_phi_x, k, dof_v, s.Cv * (zm - s.z_Cv));  // and its mirror above
        add(K, rows, k, dof_w, k, dof_w, s.Cw);
        add(K, rows, k, dof_phi_y, k, dof_phi_y, s.Cphi_y);
        add(K, rows, k, dof_phi_x, k, dof_phi_x, s.Cv * (s.z_Cv - zm) * (s.z_Cv - zm) + s.Cphi_x);
        add(K, rows, k, dof_warp, k, dof_warp, s.Cwarp);
    }
}

// What the reference of G needs of each element, and the member's largest forces.
struct ElementScale {
    double L = 0, im = 0, depth = 0;
};
struct MemberForces {
    double normal = 0, moment_arm = 0, beam_load = 0, point_load = 0;
    std::vector<ElementScale> elements;
};

// The section depth as the lever arm of the reference; the element length where a section
// has none.
double lever_arm(const ElementProperties& p, double L) {
    return p.depth > 0 && std::isfinite(p.depth) ? p.depth : std::abs(L);
}

void assemble_geometric(Model& m, const std::vector<double>& lengths, const std::vector<double>& F,
                        const ModeRows& rows, SymmetricBand& G, MemberForces& forces) {
    forces.elements.resize(static_cast<size_t>(m.n_elements));
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamLoad q = element_beam_load(m, e);
        const double L = lengths[static_cast<size_t>(e - 1)];
        const size_t f = 6 * static_cast<size_t>(e - 1);  // N1, V1, M1, N2, V2, M2 of element e
        add_element(G, rows,
                    element_geometric_matrix(F[f], F[f + 2], F[f + 3], F[f + 5], q.qz, q.z_qz, p.im,
                                             p.zm, p.beta_w, L),
                    e);
        const double arm = lever_arm(p, L);
        forces.elements[static_cast<size_t>(e - 1)] = {L, p.im, arm};
        forces.normal = std::max({forces.normal, std::abs(F[f]), std::abs(F[f + 3])});
        forces.moment_arm =
            std::max({forces.moment_arm, std::abs(F[f + 2]) / arm, std::abs(F[f + 5]) / arm});
        forces.beam_load =
            std::max(forces.beam_load, std::abs(q.qz) * (std::abs(q.z_qz - p.zm) + arm));
    }
}

void add_node_load_heights(kit::UserPort& user, Model& m, const ModeRows& rows, SymmetricBand& G,
                           MemberForces& forces) {
    for (int i = 1; i <= m.n_node_loads; ++i) {
        const NodeLoad load = node_load(user, m, i);
        const int k = load.node;
        if (k < 1 || k > m.n_nodes) continue;
        const ElementProperties p = element_properties(m, std::max(k - 1, 1));
        add(G, rows, k, dof_phi_x, k, dof_phi_x, load.Fz * (load.z_Fz - p.zm));
        forces.point_load = std::max(
            forces.point_load, std::abs(load.Fz) * (std::abs(load.z_Fz - p.zm) + lever_arm(p, 0)));
    }
}

// The diagonal of G under the member's largest forces (see BucklingSystem): per element
// the geometric stiffness of the force N = largest normal force + largest moment / depth,
// in torsion with the arm (im^2 + depth^2)^1/2, and of the largest beam load at a height;
// the largest point load at a height at every node.
std::vector<double> geometric_scale(const MemberForces& forces, int n_nodes) {
    std::vector<double> scale(static_cast<size_t>(dofs_per_node) * n_nodes, 0.0);
    const double N = forces.normal + forces.moment_arm;
    for (size_t e = 0; e < forces.elements.size(); ++e) {
        const ElementScale& s = forces.elements[e];
        const double end = 6.0 / (5.0 * s.L), slope = 2.0 * s.L / 15.0;
        const double twist = N * (s.im * s.im + s.depth * s.depth);
        const double bedding = 13.0 * s.L / 35.0, warping = s.L * s.L * s.L / 105.0;
        for (int node = 0; node < 2; ++node) {
            const int k = static_cast<int>(e) + 1 + node;
            scale[system_dof(k, dof_v)] += N * end;
            scale[system_dof(k, dof_w)] += N * end;
            scale[system_dof(k, dof_phi_z)] += N * slope;
            scale[system_dof(k, dof_phi_y)] += N * slope;
            scale[system_dof(k, dof_phi_x)] += twist * end + forces.beam_load * bedding;
            scale[system_dof(k, dof_warp)] += twist * slope + forces.beam_load * warping;
        }
    }
    for (int k = 1; k <= n_nodes; ++k) scale[system_dof(k, dof_phi_x)] += forces.point_load;
    return scale;
}

// 1 for every row whose degree of freedom a support fixes (flag 1).
std::vector<char> suppressed_rows(kit::UserPort& user, Model& m, BucklingMode mode,
                                  const ModeRows& rows) {
    std::vector<char> suppressed(static_cast<size_t>(rows.per_node) * m.n_nodes, 0);
    for (int s = 1; s <= m.n_supports; ++s) {
        const SupportDofs sup = support_dofs(user, m, s, mode);
        if (sup.node < 1 || sup.node > m.n_nodes) continue;
        for (int d = 1; d <= dofs_per_node; ++d) {
            const int r = rows.row(sup.node, d);
            if (sup.flags[d - 1] == 1 && r >= 0) suppressed[static_cast<size_t>(r)] = 1;
        }
    }
    return suppressed;
}

}  // namespace

BucklingSystem assemble_buckling_system(kit::UserPort& user, Model& m, BucklingMode mode,
                                        const std::vector<double>& end_forces) {
    const ModeRows rows(mode);
    BucklingSystem system;
    system.n_dofs = dofs_per_node * m.n_nodes;
    for (int k = 1; k <= m.n_nodes; ++k)
        for (int d = 1; d <= dofs_per_node; ++d)
            if (rows.row(k, d) >= 0) system.dofs.push_back(system_dof(k, d));
    const int n = rows.per_node * m.n_nodes, bandwidth = 2 * rows.per_node - 1;
    // The lengths once for both matrices: each runs the section check of its beam.
    const std::vector<double> lengths = element_lengths(user, m);
    system.K = make_symmetric_band(n, bandwidth);
    assemble_elastic(m, lengths, rows, system.K);
    add_node_springs(user, m, rows, system.K);
    system.G = make_symmetric_band(n, bandwidth);
    MemberForces forces;
    assemble_geometric(m, lengths, end_forces, rows, system.G, forces);
    add_node_load_heights(user, m, rows, system.G, forces);
    system.suppressed = suppressed_rows(user, m, mode, rows);
    const std::vector<double> scale = geometric_scale(forces, m.n_nodes);
    for (int dof : system.dofs) system.geometric_scale.push_back(scale[static_cast<size_t>(dof)]);
    return system;
}

std::vector<int> free_dofs(const BucklingSystem& system) {
    std::vector<int> free;
    for (size_t j = 0; j < system.suppressed.size(); ++j)
        if (system.suppressed[j] == 0) free.push_back(static_cast<int>(j));
    return free;
}

int row_of(const BucklingSystem& system, int dof) {
    const auto at = std::lower_bound(system.dofs.begin(), system.dofs.end(), dof);
    return at != system.dofs.end() && *at == dof ? static_cast<int>(at - system.dofs.begin()) : -1;
}

}  // namespace tarnovel
