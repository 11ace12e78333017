// Writes the input tables as a model file: the four header lines, then the eight blocks
// in file order with every value in its fixed-width field.
#pragma once

#include <functional>
#include <string_view>

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/io/line_sink.h"
#include "model/io/local_date.h"
#include "model/model.h"

namespace tarnovel {

// The largest element eps_T of the mesh, which the model file stores after the beams. The
// mesh belongs to the analysis, so the caller supplies it; it is asked only once the beams
// have been sorted and counted, and may show the section check's boxes.
using LargestElementEps = std::function<double()>;

// Writes the header lines ("TARNOVEL", "Version  " and the first four characters of
// version_text, the date text, "*"), sorts the tables (check_model in check_mode_sort),
// then writes each block, storing each table's rows in use in its count, and after the
// beam records the eps_T line from largest_element_eps. Stops at the first line the sink
// refuses and returns false; a failure in the header comes before the sort, so the tables
// are then unchanged.
bool write_model_file(kit::UserPort& user, InputTables tables, Model& model, LineSink& sink,
                      std::string_view version_text, const LocalDate& date,
                      const LargestElementEps& largest_element_eps);

}  // namespace tarnovel
