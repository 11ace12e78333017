// The system matrices of one buckling mode: the elastic stiffness K and the geometric
// stiffness G of the whole member over the seven degrees of freedom of every
// finite-element node, and the degrees of freedom that the mode and the supports suppress.
#pragma once

#include <array>
#include <vector>

#include "analysis/buckling_modes.h"
#include "analysis/symmetric_band.h"
#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// The degree of freedom of node k at position d, 0-based into the system matrices.
constexpr int system_dof(int k, int d) {
    return dofs_per_node * (k - 1) + d - 1;
}

// K and G as symmetric bands of order 7 n_nodes: an element joins the fourteen degrees of
// freedom of its two nodes, so no entry lies more than 13 places off the diagonal.
// suppressed holds 1 for a degree of freedom that the mode suppresses (its row of
// buckling_modes) or a support fixes (flag 1), 0 for a free one. The rows and columns of
// suppressed ones are as assembled: the solvers leave them out (banded) or replace them
// (dense).
// geometric_scale holds for every degree of freedom the size of G's diagonal entry that the
// member's largest forces would make: its largest normal force and its largest bending
// moment over the section depth, acting as a normal force along the whole member, and its
// largest loads along beams and at points at the height of the section depth. Against it a
// G that the member's forces make in exact arithmetic is told from the rounding of one that
// they leave at 0: a load at the centroid of a section whose shear centre lies there only
// up to the rounding of its values (zm of 1e-14 mm) is no load at a height, whatever that
// rounding's sign.
struct BucklingSystem {
    SymmetricBand K, G;
    std::vector<char> suppressed;
    std::vector<double> geometric_scale;
};

constexpr int buckling_bandwidth = 2 * dofs_per_node - 1;

// Assembles K (elements, springs along beams and at points) and G (from end_forces, six per
// element, the beam loads and the heights of the loads at points) of the current mesh for
// mode (one of the four), calling the model lookups once each in the order of the analysis.
// Rows of springs, loads and supports whose point is not on the member are skipped.
// end_forces must hold 6 n_elements values.
BucklingSystem assemble_buckling_system(kit::UserPort& user, Model& model, BucklingMode mode,
                                        const std::vector<double>& end_forces);

// The free degrees of freedom of the system, ascending.
std::vector<int> free_dofs(const BucklingSystem& system);

}  // namespace tarnovel
