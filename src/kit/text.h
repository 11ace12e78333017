// Text helpers of the kit's fields and grid cells: a byte of 32 or less is blank.
#pragma once

#include <string>

namespace kit {

// The text without its leading and trailing blanks.
std::string trim_blanks(const std::string& text);

// The whole text, blanks aside, read as a double; false (value unchanged) when it is blank or
// holds anything more.
bool parse_double(const std::string& text, double& value);

// How every number form writes a value that is no finite number: "NaN", "Infinity" or
// "-Infinity", so that a result that is not a number never passes for one.
std::string non_finite_text(double value);

}  // namespace kit
