// Reads a model file into the input tables and eps_t_limit: the header with its version
// test, then the eight blocks in file order, each record in free format.
#pragma once

#include <functional>
#include <istream>
#include <string_view>

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/model.h"

namespace tarnovel {

// Reads the file from `in`. A failure shows its box (with file_name) and stops: the tables
// of the blocks read so far hold their records as read, each count read from the file is
// kept (within 0 and the table's row capacity), and the model arrays are not refilled.
// A block with more records than its table has rows is such a failure, after the records
// that fit.
// After a complete read, fill_model_arrays in fill_mode_read. True when complete.
// The file's eps_T limit becomes eps_t_limit brought into the range of the "maximum eps_T"
// field (eps_t_limit_in_field_range); eps_t_limit_read, when given, receives it as soon as
// it has been read, for that field.
using EpsTLimitRead = std::function<void(double)>;

bool read_model_file(kit::UserPort& user, InputTables tables, Model& model, std::istream& in,
                     std::string_view file_name, const EpsTLimitRead& eps_t_limit_read = {});

}  // namespace tarnovel
