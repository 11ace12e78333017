// The system view: the member drawn as a line with its points, supports, springs, loads and
// numbers, each group switched by a check box of the view's dialog.
#pragma once

#include "ui/program.h"

namespace tarnovel {

// Refills the model arrays (sorting and renumbering the tables), draws the whole view into
// system_drawing_field of the system view's dialog (system_view_dialog_id) and writes
// eps_t_limit into the "maximum eps_T" field (eps_t_field). Leaves the system view's dialog
// the current dialog.
void draw_system_view(Program& program);

// The drawing angle of a point load's arrow, degrees counter-clockwise from +x: the
// direction of (Fx, -Fz) of row `row` of node_load_data, in single precision.
float load_arrow_angle(const Model& model, int row);

}  // namespace tarnovel
