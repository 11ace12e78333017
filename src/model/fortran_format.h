// Integer fields as Fortran's I edit descriptor writes them: right-justified in w
// characters, all asterisks when the number does not fit.
#pragma once

#include <string>

namespace tarnovel {

std::string format_integer_field(long long value, int width);

}  // namespace tarnovel
