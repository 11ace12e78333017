// Writes the input tables as a model file: the four header lines, then the eight blocks
// in file order with every value in its fixed-width field.
#pragma once

#include <string_view>

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/io/line_sink.h"
#include "model/io/local_date.h"
#include "model/model.h"

namespace tarnovel {

// Writes the header lines ("TARNOVEL", "Version  " and the first four characters of
// version_text, the date text, "*"), sorts the tables (check_model in check_mode_sort),
// then writes each block, storing each table's rows in use in its count, and after the
// beam records the eps_T line: the limit the model is meshed with (eps_t_limit), which Open
// takes back. Stops at the first line the sink refuses and returns false; a failure in the
// header comes before the sort, so the tables are then unchanged.
bool write_model_file(kit::UserPort& user, InputTables tables, Model& model, LineSink& sink,
                      std::string_view version_text, const LocalDate& date);

}  // namespace tarnovel
