// Numbers as Fortran's input reads them: the forms of list-directed input, and the fields
// of the I and F edit descriptors (blanks ignored, an all-blank field reading as 0).
#pragma once

#include <string_view>

namespace tarnovel {

// A list-directed integer: an optional sign and decimal digits, within the 32-bit range.
// False (value unchanged) for anything else.
bool parse_list_integer(std::string_view token, int& value);

// A list-directed real: an optional sign, digits with or without a decimal point, and an
// optional exponent (a letter E or D with an optional sign, or a sign alone, then digits);
// or NaN, Inf or Infinity in any letter case with an optional sign. A number beyond the
// double range reads as an infinity. False (value unchanged) for anything else.
bool parse_list_real(std::string_view token, double& value);

// An Iw field: blanks ignored, all blanks read as 0, an optional sign and digits.
bool parse_integer_field(std::string_view field, int& value);

// An Fw.d field: blanks ignored, all blanks read as 0; a number without a decimal point
// carries `decimals` implied decimals (with d = 1, "12" reads as 1.2).
bool parse_fixed_field(std::string_view field, int decimals, double& value);

}  // namespace tarnovel
