// The values without which a model means nothing: a beam needs a length and its material a
// stiffness, the Poisson ratio must leave a positive shear modulus and no plate of a section
// can be thinner than nothing. A merely unusual value is not concerned.
#pragma once

#include <string>

#include "model/input_tables.h"

namespace tarnovel {

// Why `value` in the cell (column, row) of `table` makes the model meaningless, in words
// that name the table, the row and the column ("Meaningless value: Beams, row 2, column
// Length [mm] must be a number greater than 0"); "" when the value may stand there. Only
// the beam length, E, the Poisson ratio and the seven section dimensions are judged.
std::string meaningless_value_text(const TableInfo& table, int column, int row, double value);

}  // namespace tarnovel
