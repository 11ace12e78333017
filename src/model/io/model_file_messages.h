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

}  // namespace tarnovel
