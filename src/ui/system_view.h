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

// The "maximum eps_T" setting that Refresh takes from its field: the value when it is
// greater than 0.01, else 0.01 (also for a value that is not a number), rounded to the three
// decimals that the field shows, so that the limit a solve meshes with is the one shown.
double refreshed_eps_t_limit(double field_value);

// eps_t_limit := refreshed_eps_t_limit of the "maximum eps_T" field's value; for Refresh, and
// at start, where the field shows its resource text. Leaves the system view's dialog the
// current dialog.
void take_eps_t_field(Program& program);

// The drawing angle of a point load's arrow, degrees counter-clockwise from +x: the
// direction of (Fx, -Fz) of row `row` of node_load_data, in single precision.
float load_arrow_angle(const Model& model, int row);

}  // namespace tarnovel
