#include "analysis/buckling_system.h"

#include <algorithm>
#include <cmath>

#include "analysis/element_matrices.h"
#include "analysis/mesh.h"

namespace tarnovel {
namespace {

// Adds the lower triangle of an element matrix at the element's fourteen degrees of freedom:
// the sum that the gather products would form, without the block matrices. Element matrices
// are exactly symmetric, so their lower triangle is the whole of them.
void add_element(SymmetricBand& system, const Matrix14d& k, int e) {
    const int first = dofs_per_node * (e - 1);
    for (int j = 0; j < 14; ++j)
        for (int i = j; i < 14; ++i) band_entry(system, first + i, first + j) += k(i, j);
}

void assemble_elastic(kit::UserPort& user, Model& m, SymmetricBand& K) {
    Matrix14d ke = Matrix14d::Zero();
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamSpring s = element_beam_spring(m, e);
        const double L = element_length(user, m, e);
        // The elements of one beam share length and values: compute once per beam.
        if (starts_new_beam(m, e))
            ke = element_elastic_matrix(p.E, p.G, p.A, p.Iy, p.Iz, p.Iw, p.It, p.zm, s.cw, s.cv,
                                        s.z_cv, s.cphi_x, s.S, s.z_S, L);
        add_element(K, ke, e);
    }
}

void add_node_springs(kit::UserPort& user, Model& m, SymmetricBand& K) {
    for (int i = 1; i <= m.n_node_springs; ++i) {
        const NodeSpring s = node_spring(user, m, i);
        const int k = s.node;
        if (k < 1 || k > m.n_nodes) continue;  // not on the member: rejected before a solve
        const double zm = element_properties(m, std::max(k - 1, 1)).zm;
        const int v = system_dof(k, dof_v), phi_x = system_dof(k, dof_phi_x);
        band_entry(K, v, v) += s.Cv;
        band_entry(K, phi_x, v) += s.Cv * (zm - s.z_Cv);  // and its mirror above
        band_entry(K, system_dof(k, dof_w), system_dof(k, dof_w)) += s.Cw;
        band_entry(K, system_dof(k, dof_phi_y), system_dof(k, dof_phi_y)) += s.Cphi_y;
        band_entry(K, phi_x, phi_x) += s.Cv * (s.z_Cv - zm) * (s.z_Cv - zm) + s.Cphi_x;
        band_entry(K, system_dof(k, dof_warp), system_dof(k, dof_warp)) += s.Cwarp;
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

void assemble_geometric(kit::UserPort& user, Model& m, const std::vector<double>& F,
                        SymmetricBand& G, MemberForces& forces) {
    forces.elements.resize(static_cast<size_t>(m.n_elements));
    for (int e = 1; e <= m.n_elements; ++e) {
        const ElementProperties p = element_properties(m, e);
        const BeamLoad q = element_beam_load(m, e);
        const double L = element_length(user, m, e);
        const size_t f = 6 * static_cast<size_t>(e - 1);  // N1, V1, M1, N2, V2, M2 of element e
        add_element(G,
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

void add_node_load_heights(kit::UserPort& user, Model& m, SymmetricBand& G, MemberForces& forces) {
    for (int i = 1; i <= m.n_node_loads; ++i) {
        const NodeLoad load = node_load(user, m, i);
        const int k = load.node;
        if (k < 1 || k > m.n_nodes) continue;
        const ElementProperties p = element_properties(m, std::max(k - 1, 1));
        const int phi_x = system_dof(k, dof_phi_x);
        band_entry(G, phi_x, phi_x) += load.Fz * (load.z_Fz - p.zm);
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

std::vector<char> suppressed_dofs(kit::UserPort& user, Model& m, BucklingMode mode) {
    std::vector<char> suppressed(static_cast<size_t>(dofs_per_node) * m.n_nodes, 0);
    const std::array<int, dofs_per_node>& mask = buckling_mode_row(mode).suppressed;
    for (int k = 1; k <= m.n_nodes; ++k)
        for (int d = 1; d <= dofs_per_node; ++d)
            if (mask[d - 1] == 1) suppressed[system_dof(k, d)] = 1;
    for (int s = 1; s <= m.n_supports; ++s) {
        const SupportDofs sup = support_dofs(user, m, s, mode);
        if (sup.node < 1 || sup.node > m.n_nodes) continue;
        for (int d = 1; d <= dofs_per_node; ++d)
            if (sup.flags[d - 1] == 1) suppressed[system_dof(sup.node, d)] = 1;
    }
    return suppressed;
}

}  // namespace

BucklingSystem assemble_buckling_system(kit::UserPort& user, Model& m, BucklingMode mode,
                                        const std::vector<double>& end_forces) {
    const int n = dofs_per_node * m.n_nodes;
    BucklingSystem system;
    system.K = make_symmetric_band(n, buckling_bandwidth);
    assemble_elastic(user, m, system.K);
    add_node_springs(user, m, system.K);
    system.G = make_symmetric_band(n, buckling_bandwidth);
    MemberForces forces;
    assemble_geometric(user, m, end_forces, system.G, forces);
    add_node_load_heights(user, m, system.G, forces);
    system.suppressed = suppressed_dofs(user, m, mode);
    system.geometric_scale = geometric_scale(forces, m.n_nodes);
    return system;
}

std::vector<int> free_dofs(const BucklingSystem& system) {
    std::vector<int> free;
    for (size_t j = 0; j < system.suppressed.size(); ++j)
        if (system.suppressed[j] == 0) free.push_back(static_cast<int>(j));
    return free;
}

}  // namespace tarnovel
