/*
 * Drives the Solve command through one stage after another, and each stage ends the solve at its
 * first failure. The cursor is reset by whichever side ends the work: compute resets it itself
 * just before the blocking results dialog, and solve_model resets it only when compute returns
 * false.
 */
#include "analysis/solve_model.h"

#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/first_order_analysis.h"
#include "analysis/member_rows.h"
#include "analysis/member_values.h"
#include "analysis/mesh.h"
#include "analysis/section_forces.h"
#include "model/check_model.h"
#include "model/fill_model_arrays.h"

namespace tarnovel {
namespace {

void error_box(kit::UserPort& user, const std::string& text) {
    user.message_box(kit::Buttons::ok, kit::Icon::stop, 1, text, "Error");
}

// What a mode that sees only the normal forces of the first-order analysis (T) receives.
std::vector<double> axial_end_forces(const std::vector<double>& end_forces) {
    // Keeps N at offsets 0 and 3 of each group of six and leaves V and M at zero. A trailing group
    // of fewer than six stays all zero.
    std::vector<double> axial(end_forces.size(), 0.0);
    for (size_t f = 0; f + 5 < end_forces.size(); f += 6) {
        axial[f] = end_forces[f];
        axial[f + 3] = end_forces[f + 3];
    }
    return axial;
}

// Runs the buckling analyses in the order of buckling_modes; false after the first failure
// and its box.
bool run_buckling_modes(kit::UserPort& user, Model& m, const std::vector<double>& end_forces,
                        Eigen::MatrixXd& eigenmodes, SolveResults& results) {
    // Every mode receives the count 6 N, whether it is given the full forces or the axial copy.
    const int n_end_forces = 6 * m.n_elements;
    for (const BucklingModeRow& row : buckling_modes) {
        const std::vector<double> forces =
            row.normal_forces_only ? axial_end_forces(end_forces) : end_forces;
        AnalysisOutcome status = AnalysisOutcome::success;
        // Writes the mode's factor in place through the row's member pointer into SolveResults.
        buckling_analysis(user, m, row.mode, n_end_forces, forces, results.*(row.factor),
                          eigenmodes, status);
        // Whatever went wrong, the user learns which mode has no factor.
        if (status != AnalysisOutcome::success) {
            error_box(user, std::string("Error - Critical Loadfactor \u00b5") + row.name);
            return false;
        }
    }
    return true;
}

bool compute(kit::UserPort& user, InputTables tables, Model& m, ResultsView& view) {
    fill_model_arrays(user, tables, m, fill_mode_analysis);
    // error_flag is tested after each check, so a later check never runs on a model that an
    // earlier one rejected.
    bool error_flag = false;
    check_model(user, tables, m, check_mode_solve, error_flag);
    if (error_flag) return false;
    check_member_rows(user, m, error_flag);
    if (error_flag) return false;
    check_member_values(user, m, error_flag);
    if (error_flag) return false;

    // The element count from the mesh sets the model's element and node counts before any result
    // array is sized; there is one node more than elements.
    const int N = count_elements(user, m);
    m.n_elements = N;
    m.n_nodes = N + 1;
    std::vector<double> node_deflections(N + 1, 0.0);
    std::vector<double> end_forces(6 * N, 0.0);
    Eigen::MatrixXd eigenmodes = Eigen::MatrixXd::Zero(N + 1, n_eigenmode_columns);

    // Every failure of the first-order analysis reads as a singular stiffness to the user.
    if (first_order_analysis(user, m, 6 * N, node_deflections, end_forces) !=
        AnalysisOutcome::success) {
        error_box(user, "Linear Stiffness Maxrix Singular");
        return false;
    }
    const std::vector<double> lengths = element_lengths(user, m);
    const SectionForceCurves curves = section_force_curves(end_forces, lengths);

    SolveResults results;
    // A failed mode discards every factor found so far, and the extremes are never computed.
    if (!run_buckling_modes(user, m, end_forces, eigenmodes, results)) return false;
    result_extremes(node_deflections, curves, results);
    // Reset before the dialog opens, because the dialog returns only after the user closes it.
    user.set_cursor(kit::Cursor::arrow);
    view.show_results_dialog(node_deflections, eigenmodes, curves, results);
    return true;
}

}  // namespace

void solve_model(kit::UserPort& user, InputTables tables, Model& m, ResultsView& view) {
    user.set_cursor(kit::Cursor::hourglass);
    if (!compute(user, tables, m, view)) user.set_cursor(kit::Cursor::arrow);
}

}  // namespace tarnovel
