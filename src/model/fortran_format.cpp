/*
 * Right-justifies integers in fixed-width fields.
 */
#include "model/fortran_format.h"

namespace tarnovel {

std::string format_integer_field(long long value, int width) {
    std::string digits = std::to_string(value);
    // The minus sign counts: -10 in width 2 gives **.
    if (static_cast<int>(digits.size()) > width) return std::string(width, '*');
    return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace tarnovel
