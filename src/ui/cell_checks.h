// What the input tables refuse as it is typed, beyond what each column takes: a value that
// makes the model meaningless, and one that its field of the model file cannot hold or
// would change in meaning.
#pragma once

#include "kit/kit.h"

namespace tarnovel {

// Gives each of the eight tables (loaded) its check. The words of a refusal are those of
// the box that Solve or Save would show for the same value in the same cell.
void set_cell_checks(kit::Kit& kit);

}  // namespace tarnovel
