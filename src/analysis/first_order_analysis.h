// The first-order (linear, small-displacement) analysis of the meshed member in its vertical
// plane: axial displacement u, deflection w and rotation phi_y = -dw/dx of every
// finite-element node, and the section forces at both ends of every element.
#pragma once

#include <vector>

#include "analysis/analysis_outcome.h"
#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Everything a first-order analysis produces. displacements holds u [mm], w [mm] and
// phi_y [rad] of node n at 3(n - 1), 3n - 2 and 3n - 1; node_deflections and end_forces are
// as first_order_analysis describes them. All three are empty unless status is success.
struct FirstOrderSolution {
    AnalysisOutcome status = AnalysisOutcome::success;
    // With singular_stiffness: the degree of freedom (1-based, 3(n - 1) + 1 .. 3n for node n)
    // whose pivot was exactly zero.
    int zero_pivot = 0;
    std::vector<double> displacements;
    std::vector<double> node_deflections;
    std::vector<double> end_forces;
};

// The analysis behind first_order_analysis, with all displacements kept.
FirstOrderSolution solve_first_order(kit::UserPort& user, Model& model, int n_end_forces);

// Runs the first-order analysis of the mesh that the caller has made (n_elements and
// n_nodes = n_elements + 1 set, ndiv current). n_end_forces must be 6 n_elements.
// Returns success and then sets node_deflections to w of nodes 1..n_nodes [mm]
// (index n - 1) and end_forces to N, V, M at the start and N, V, M at the end of every
// element as section forces [N, N mm] (index 6(k - 1) .. 6k - 1 for element k); N is
// positive in tension, M when it stretches the side towards positive w, V = dM/dx.
// Otherwise leaves both vectors as passed and returns what went wrong: bad_arguments (no
// elements, counts that do not match the mesh, or an argument the band solver refused),
// member_not_held (a rigid motion left free, is_first_order_mechanism), singular_stiffness
// (an exactly zero pivot) or not_finite (a result infinite or not a number). Support, spring
// and load rows whose point is not on the member are skipped.
AnalysisOutcome first_order_analysis(kit::UserPort& user, Model& model, int n_end_forces,
                                     std::vector<double>& node_deflections,
                                     std::vector<double>& end_forces);

}  // namespace tarnovel
