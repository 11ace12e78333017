// The eight input tables as the kit shows them: grids on the pages of the tab dialog.
#pragma once

#include "kit/kit.h"
#include "model/input_tables.h"

namespace tarnovel {

// Loads the tab dialog and its eight pages (empty tables); the beams page
// (beams_page_id) is current afterwards.
bool load_input_tables(kit::Kit& kit);

// The grids of the eight pages, as the model works on them; a page that is not loaded gives
// a missing grid.
InputTables kit_input_tables(kit::Kit& kit);

}  // namespace tarnovel
