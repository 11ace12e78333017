// The widths of the model file's fields bound the values it can hold: a value wider than its
// field would be written as asterisks, and the file could not be opened again; a value that
// its decimals round to another value would open as another model. Such a value is
// refused before anything is written, and when it is typed into its cell.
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

// Why the field would write `value` as another value, in words that name the table, the
// row, the column and what the field keeps ("Value lost in the model file: Loads EL, row 1,
// column qz [kN/m] - the field keeps 2 decimals and would hold 0.00"): a value other than
// zero that its decimals round to zero; one that Solve takes that they round to one Solve
// refuses as meaningless (a Poisson ratio of -0.9996 written as -1.000, "..., which Solve
// refuses"); or one that they change by more than one part in a thousand ("Value changed
// by the model file: ... would hold 0.01" for qz = 0.015). "" when the file keeps the
// value, and for a value too wide (its own words above).
std::string changed_in_file_text(const TableInfo& table, int column, int row, double value);

// Why the cell's value cannot be saved as it stands: too wide for its field, or changed in
// meaning by it; "" when it can.
std::string file_field_text(const TableInfo& table, int column, int row, double value);

// Every filled cell of every row that a save writes (the rows whose first cell holds data),
// table by table in file order: the first value that cannot be saved as it stands
// (file_field_text) shows its words in a box (caption "Error") and the result is false.
bool model_fits_file(kit::UserPort& user, InputTables tables);

}  // namespace tarnovel
