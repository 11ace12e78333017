#include "ui/results_dialog.h"

#include "analysis/buckling_modes.h"
#include "analysis/mesh.h"
#include "resources/resource_ids.h"
#include "ui/internal_force_plot.h"
#include "ui/mode_shape_plot.h"

namespace tarnovel {
namespace {

// The field of each mode's critical load factor.
int factor_field(BucklingMode mode) {
    switch (mode) {
        case BucklingMode::LT:
            return field_mu_LT;
        case BucklingMode::T:
            return field_mu_T;
        case BucklingMode::BKy:
            return field_mu_BKy;
        case BucklingMode::BKz:
            return field_mu_BKz;
    }
    return 0;
}

// Each value in its field's own display form, in this order; the total length and eps_T
// are computed now (eps_T runs the section check again, whose boxes may appear).
void put_values(kit::Kit& kit, Model& model, const SolveResults& r) {
    for (const BucklingModeRow& row : buckling_modes)
        kit.put_double(factor_field(row.mode), r.*(row.factor));
    kit.put_double(field_total_length, total_length(model));
    const double eps = max_element_eps(kit, model);
    kit.select_dialog(results_dialog_id);
    kit.put_double(field_max_eps, eps);
    kit.put_double(field_w_min, r.w_min);
    kit.put_double(field_w_max, r.w_max);
    kit.put_double(field_Nx_min, r.Nx_min);
    kit.put_double(field_Nx_max, r.Nx_max);
    kit.put_double(field_Vz_min, r.Vz_min);
    kit.put_double(field_Vz_max, r.Vz_max);
    kit.put_double(field_My_min, r.My_min);
    kit.put_double(field_My_max, r.My_max);
}

bool is_button(const kit::Event& event, int button) {
    return event.kind == kit::event_push_button && event.window == results_dialog_id &&
           event.value1 == button;
}

}  // namespace

void ResultsDialog::show_results_dialog(const std::vector<double>& node_deflections,
                                        const Eigen::MatrixXd& eigenmodes,
                                        const SectionForceCurves& curves,
                                        const SolveResults& results) {
    kit::Kit& kit = program_.kit;
    Model& model = program_.model;
    kit.load_dialog(results_dialog_id);
    kit.select_dialog(results_dialog_id);
    kit.show_dialog(results_dialog_id, kit::show_semi_modeless, dialog_x_position);
    put_values(kit, model, results);
    for (int box : {box_deflection, box_Nx, box_My}) kit.put_checked(box, true);
    for (;;) {
        // The plots' element lengths may show the section check's boxes: the dialog is made
        // current again for each plot.
        kit.select_dialog(results_dialog_id);
        plot_mode_shapes(kit, model, node_deflections, eigenmodes);
        kit.select_dialog(results_dialog_id);
        plot_internal_forces(kit, model, curves);
        // Menu commands, the panes' buttons, repaints, tab changes and the close request of
        // the main window all end here and do nothing.
        kit::Event event = kit.wait_event();
        while (!is_button(event, results_refresh_button) &&
               !is_button(event, results_cancel_button))
            event = kit.wait_event();
        if (is_button(event, results_cancel_button)) break;
    }
    kit.unload_dialog(results_dialog_id);
}

}  // namespace tarnovel
