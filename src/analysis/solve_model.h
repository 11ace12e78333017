// The Solve command: from the input tables to the results dialog.
#pragma once

#include "analysis/solve_results.h"
#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/model.h"

namespace tarnovel {

// Refills the model arrays, checks the model and the rows that name points and beams,
// meshes the member, runs the first-order analysis and the buckling analyses LT, T, BKy and
// BKz, and shows the results through view. The first failure ends the solve with its
// message box and nothing is shown. The cursor is the hourglass while it computes.
void solve_model(kit::UserPort& user, InputTables tables, Model& model, ResultsView& view);

}  // namespace tarnovel
