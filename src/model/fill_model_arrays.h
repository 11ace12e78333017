// Refilling the model arrays from the input tables, and emptying the model.
#pragma once

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/model.h"

namespace tarnovel {

enum FillMode {
    fill_mode_draw = 1,      // arrays only
    fill_mode_read = 2,      // arrays and section values
    fill_mode_analysis = 3,  // arrays and section values
};

// Runs check_model in check_mode_transfer (sort, count, renumber), then copies rows
// 1..count of every table into its array and zeroes the rest; beam_refs column 3 (ndiv)
// is 0 afterwards. The last two modes compute the section values of sections
// 1..n_sections, stopping at the first one that fails its check.
void fill_model_arrays(kit::UserPort& user, InputTables tables, Model& model, int mode);

// Empties the model: eps_t_limit 0.5, every count and array 0, the eight tables cleared.
void new_model(InputTables tables, Model& model);

}  // namespace tarnovel
