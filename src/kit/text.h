// Text helpers of the kit's fields and grid cells: a byte of 32 or less is blank.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

// The text without its leading and trailing blanks.
std::string trim_blanks(const std::string& text);

// The whole text, blanks aside, read as a double; false (value unchanged) when it is blank or
// holds anything more.
bool parse_double(const std::string& text, double& value);

// The text cut to at most `length` bytes between whole UTF-8 characters: a character whose
// bytes would reach beyond the cut is left out whole, so that no lone part of it is kept
// (a name of 15 bytes cut inside "Ä" would end in a byte that is no character). Bytes
// that form no UTF-8 character (text of another encoding) count one by one.
std::string_view whole_characters(std::string_view text, std::size_t length);

// How every number form writes a value that is no finite number: "NaN", "Infinity" or
// "-Infinity", so that a result that is not a number never passes for one.
std::string non_finite_text(double value);

}  // namespace kit
