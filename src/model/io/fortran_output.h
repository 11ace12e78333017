// Fields as Fortran's F, E and A edit descriptors write them: right-justified in their
// width (texts left-justified), all asterisks when the value does not fit. Integer fields
// (I) are format_integer_field of model/fortran_format.h.
#pragma once

#include <string>
#include <string_view>

namespace tarnovel {

// Fw.d: the value rounded to d decimals, a minus sign when negative (not for a value that
// rounds to zero), "0" before the point when it fits, exactly d digits after it. NaN and
// the infinities are written as "NaN", "Infinity"/"Inf" and "-Infinity"/"-Inf".
std::string format_fixed_field(double value, int width, int decimals);

// Ew.d: a blank or minus sign, "0.", the first d significant digits rounded, then "E" and
// the signed two-digit exponent (0.123E+02); an exponent of three digits drops the "E"
// (0.123+100). NaN and the infinities as for Fw.d.
std::string format_exponent_field(double value, int width, int digits);

// Aw: the text cut to at most `width` bytes between whole UTF-8 characters, then padded
// with blanks on the right to `width`.
std::string format_text_field(std::string_view text, int width);

}  // namespace tarnovel
