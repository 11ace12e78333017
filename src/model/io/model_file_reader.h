// Reads a model file into the input tables and eps_t_limit: the header with its version
// test, then the eight blocks in file order, each record in free format.
#pragma once

#include <istream>
#include <string_view>

#include "kit/kit.h"
#include "model/model.h"

namespace tarnovel {

// Reads the file from `in`. A failure shows its box (with file_name) and stops: the tables
// of the blocks read so far hold their records as read, each count read from the file is
// kept (within 0 and the table's row capacity), and the model arrays are not refilled.
// After a complete read, fill_model_arrays in fill_mode_read. True when complete.
bool read_model_file(kit::Kit& kit, Model& model, std::istream& in, std::string_view file_name);

}  // namespace tarnovel
