// The widths of the model file's fields bound the values it can hold: a value wider than its
// field would be written as asterisks, and the file could not be opened again. Such a value
// is refused before anything is written, and when it is typed into its cell.
#pragma once

#include <string>

#include "kit/user_port.h"
#include "model/input_tables.h"

namespace tarnovel {

// Why `value` in the cell (column, row) of `table` cannot be written in its field, in words
// that name the table, the row, the column and the values the field holds ("Value too wide
// for the model file: Springs EL, row 3, column cw [kN/m^2] - the field holds -99999999.99
// to 999999999.99"); "" when it fits (also for a column the file does not store as a number).
std::string too_wide_for_file_text(const TableInfo& table, int column, int row, double value);

// Every filled cell of every row that a save writes (the rows whose first cell holds data),
// table by table in file order: the first value that does not fit shows its words in a box
// (caption "Error") and the result is false.
bool model_fits_file(kit::UserPort& user, InputTables tables);

}  // namespace tarnovel
