// Text helpers of the kit's fields and grid cells: a byte of 32 or less is blank.
#pragma once

#include <string>

namespace kit {

// The text without its leading and trailing blanks.
std::string trim_blanks(const std::string& text);

// The whole text, blanks aside, read as a double; false (value unchanged) when it is blank or
// holds anything more.
bool parse_double(const std::string& text, double& value);

}  // namespace kit
