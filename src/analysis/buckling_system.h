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

// K and G as symmetric bands over the degrees of freedom that the mode keeps (the rows, node by
// node, each node's in the order of a node; dofs gives each row's degree of freedom of the
// whole system, whose order is n_dofs = 7 n_nodes): an element joins the rows of its two
// nodes, so no entry lies further off the diagonal than twice the rows of a node less one.
// The degrees of freedom that the mode suppresses at every node have no row; in the pencil
// of the whole system they are unit rows of K and G (the eigenvalue -1). suppressed holds 1
// for a row that a support fixes (flag 1), 0 for a free one: the banded solution leaves it
// out, the dense one makes it a unit row too.
//
// geometric_scale holds for every row the size of G's diagonal entry that the member's
// largest forces would make: its largest normal force and its largest bending moment over
// the section depth, acting as a normal force along the whole member, and its largest loads
// along beams and at points at the height of the section depth. Against it a G that the
// member's forces make in exact arithmetic is told from the rounding of one that they leave
// at 0: a load at the centroid of a section whose shear centre lies there only up to the
// rounding of its values (zm of 1e-14 mm) is no load at a height, whatever that rounding's
// sign.
struct BucklingSystem {
    int n_dofs = 0;
    std::vector<int> dofs;
    SymmetricBand K, G;
    std::vector<char> suppressed;
    std::vector<double> geometric_scale;
};

// Assembles K (elements, springs along beams and at points) and G (from end_forces, six per
// element, the beam loads and the heights of the loads at points) of the current mesh for
// mode (one of the four), calling the model lookups once each in the order of the analysis.
// Rows of springs, loads and supports whose point is not on the member are skipped.
// end_forces must hold 6 n_elements values.
BucklingSystem assemble_buckling_system(kit::UserPort& user, Model& model, BucklingMode mode,
                                        const std::vector<double>& end_forces);

// The free rows of the system (those no support fixes), ascending.
std::vector<int> free_dofs(const BucklingSystem& system);

// The row of a degree of freedom of the whole system, -1 where the mode suppresses it.
int row_of(const BucklingSystem& system, int dof);

}  // namespace tarnovel
