// The general form of number fields: a value is shown fixed-point while its size suits the
// number of significant digits, and as a decimal fraction with an exponent otherwise.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/kit.h"

namespace kit {
namespace {

// The exponent of the leading digit after rounding to `digits` significant digits:
// 999.6 to three digits is 1.00e+03 and gives 3.
int rounded_exponent(double magnitude, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    const char* e = std::strchr(buffer, 'e');
    return e != nullptr ? std::atoi(e + 1) : 0;
}

// 0.ddd followed by the exponent: "E+06" while it has two digits, else its sign and three
// digits without the letter ("+100"), as the field is too narrow for more.
std::string exponent_form(double value, int digits) {
    const double magnitude = std::fabs(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    std::string mantissa;
    for (const char* p = buffer; *p != '\0' && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = rounded_exponent(magnitude, digits) + 1;
    char tail[16];
    if (std::abs(exponent) <= 99)
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    else
        std::snprintf(tail, sizeof tail, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return std::string(std::signbit(value) ? "-" : "") + "0." + mantissa + tail;
}

}  // namespace

std::string general_form(double value, int digits) {
    if (digits < 1) digits = 1;
    if (digits > 30) digits = 30;
    if (!std::isfinite(value)) return non_finite_text(value);
    char buffer[512];
    if (value == 0.0) {
        std::snprintf(buffer, sizeof buffer, "%#.*f", digits - 1, 0.0);
        return buffer;
    }
    // Digits before the point once rounded: 0 for 0.1 .. 0.999, `digits` just below 10^digits.
    const int before_point = rounded_exponent(std::fabs(value), digits) + 1;
    if (before_point < 0 || before_point > digits) return exponent_form(value, digits);
    std::snprintf(buffer, sizeof buffer, "%#.*f", digits - before_point, value);
    return buffer;
}

}  // namespace kit
