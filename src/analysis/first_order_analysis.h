// The first-order (linear, small-displacement) analysis of the meshed member in its vertical
// plane: axial displacement u, deflection w and rotation phi_y = -dw/dx of every
// finite-element node, and the section forces at both ends of every element.
#pragma once

#include <vector>

#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Non-zero statuses of first_order_analysis besides the INFO values of the factorization
// and the solve (a positive pivot position, or a negative argument number of at most 11).
enum FirstOrderFailure {
    first_order_bad_mesh = -1001,    // no elements, or counts that do not match the mesh
    first_order_mechanism = -1002,   // not held against a rigid motion (is_mechanism)
    first_order_not_finite = -1003,  // a result is infinite or not a number
};

// Everything a first-order analysis produces. displacements holds u [mm], w [mm] and
// phi_y [rad] of node n at 3(n - 1), 3n - 2 and 3n - 1; node_deflections and end_forces are
// as first_order_analysis describes them. All three are empty unless status is 0.
struct FirstOrderSolution {
    int status = 0;
    std::vector<double> displacements;
    std::vector<double> node_deflections;
    std::vector<double> end_forces;
};

// The analysis behind first_order_analysis, with all displacements kept.
FirstOrderSolution solve_first_order(kit::UserPort& user, Model& model, int n_end_forces);

// Runs the first-order analysis of the mesh that the caller has made (n_elements and
// n_nodes = n_elements + 1 set, ndiv current). n_end_forces must be 6 n_elements.
// Returns 0 on success and then sets node_deflections to w of nodes 1..n_nodes [mm]
// (index n - 1) and end_forces to N, V, M at the start and N, V, M at the end of every
// element as section forces [N, N mm] (index 6(k - 1) .. 6k - 1 for element k); N is
// positive in tension, M when it stretches the side towards positive w, V = dM/dx.
// Otherwise returns the non-zero INFO of the factorization or the solve, or a
// FirstOrderFailure, and leaves both vectors as passed. Support, spring and load rows whose
// point is not on the member are skipped.
int first_order_analysis(kit::UserPort& user, Model& model, int n_end_forces,
                         std::vector<double>& node_deflections, std::vector<double>& end_forces);

}  // namespace tarnovel
