// The model check: sorts the input tables, counts and renumbers them, shows the counts or
// checks them against each other, depending on the mode.
#pragma once

#include <string>
#include <string_view>

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/model.h"
#include "resources/resource_ids.h"

namespace tarnovel {

enum CheckMode {
    check_mode_sort = 0,      // sort only
    check_mode_compress = 1,  // sort, count, renumber
    check_mode_status = 2,    // ... for the Model Status dialog, which the caller shows
    check_mode_verify = 3,    // ... and the checks, with the success box
    check_mode_solve = 4,     // ... and the checks
    check_mode_transfer = 5,  // sort, count, renumber (before every fill)
};

// error_flag is set only when a check of check_mode_verify or check_mode_solve failed.
// check_mode_status only counts: its caller shows the counts (the Model Status dialog).
void check_model(kit::UserPort& user, InputTables tables, Model& model, int mode, bool& error_flag);

// A kind of item as entity_name holds it: blank-padded (or cut) to 15 characters.
std::string padded_entity_name(std::string_view name);

// The boxes of the checks; name is entity_name, blank-padded to 15 characters.
void msg_none_defined(kit::UserPort& user, bool& error_flag, const std::string& name);
void msg_limit_exceeded(kit::UserPort& user, bool& error_flag, const std::string& name);
void msg_count_mismatch(kit::UserPort& user, bool& error_flag, const std::string& name);
void msg_no_errors(kit::UserPort& user);

}  // namespace tarnovel
