// The message boxes of the model file: a fixed text, a carriage return and the file name
// without its trailing blanks; one OK button, the exclamation icon.
#pragma once

#include <string>
#include <string_view>

#include "kit/user_port.h"

namespace tarnovel {

// The name without its trailing blanks.
std::string trimmed_file_name(std::string_view name);

// "Error when opening or reading file:", caption "Error".
void msg_file_error(kit::UserPort& user, std::string_view file_name);
// "Warning previous version data file:", caption "Warning".
void msg_previous_version(kit::UserPort& user, std::string_view file_name);
// "Error Obsolete Data file:", caption "Error".
void msg_obsolete_file(kit::UserPort& user, std::string_view file_name);
// A block with more records than its table has rows ("Error block *BEAMS has more records
// than its table's 20 rows in file:"), caption "Error".
void msg_too_many_records(kit::UserPort& user, std::string_view keyword, int rows,
                          std::string_view file_name);

}  // namespace tarnovel
