/*
 * Shows the model's eight table counts in a modal dialog that is loaded on each call and unloaded
 * once it closes.
 */
#include "ui/model_status.h"

#include "resources/resource_ids.h"

namespace tarnovel {

void show_model_status(kit::Kit& kit, const Model& m) {
    // A dialog that fails to load shows nothing and leaves no dialog to unload.
    if (!kit.load_dialog(model_status_dialog_id)) return;
    kit.select_dialog(model_status_dialog_id);
    kit.put_integer(status_beams_field, m.n_beams);
    kit.put_integer(status_materials_field, m.n_materials);
    kit.put_integer(status_sections_field, m.n_sections);
    kit.put_integer(status_supports_field, m.n_supports);
    kit.put_integer(status_node_springs_field, m.n_node_springs);
    kit.put_integer(status_beam_springs_field, m.n_beam_springs);
    kit.put_integer(status_node_loads_field, m.n_node_loads);
    kit.put_integer(status_beam_loads_field, m.n_beam_loads);
    kit.show_modal(model_status_dialog_id);
    kit.unload_dialog(model_status_dialog_id);
}

}  // namespace tarnovel
