/*
 * Writes numbers and texts into fixed-width fields as Fortran output does. Each number formatter
 * sends NaN and the infinities to non_finite, otherwise builds its unpadded text, and hands it to
 * right_justified, which drops the optional leading zero and falls back to asterisks when the text
 * still does not fit.
 */
#include "model/io/fortran_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kit/text.h"

namespace tarnovel {
namespace {

std::string asterisks(int width) {
    return std::string(width > 0 ? width : 0, '*');
}

// Right-justifies `text`; the "0" before the point goes first when the text is too wide,
// as Fortran leaves out that optional zero.
std::string right_justified(std::string text, int width) {
    if (static_cast<int>(text.size()) > width) {
        const std::size_t zero = !text.empty() && text[0] == '-' ? 1 : 0;
        // Only the zero right before the point goes: "0.50" in width 3 becomes ".50", and "-0.5"
        // in width 3 becomes "-.5".
        if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    }
    if (static_cast<int>(text.size()) > width) return asterisks(width);
    return std::string(width - text.size(), ' ') + text;
}

std::string non_finite(double value, int width) {
    if (std::isnan(value)) return right_justified("NaN", width);
    const bool negative = value < 0;
    const std::string long_form = negative ? "-Infinity" : "Infinity";
    // The long form is used when it fits and the short one otherwise, which may still be too wide:
    // in width 3 "Inf" fits but "-Inf" gives "***".
    if (static_cast<int>(long_form.size()) <= width) return right_justified(long_form, width);
    return right_justified(negative ? "-Inf" : "Inf", width);
}

bool only_zeros(const std::string& text) {
    return text.find_first_not_of("-0.") == std::string::npos;
}

}  // namespace

std::string format_fixed_field(double value, int width, int decimals) {
    if (!std::isfinite(value)) return non_finite(value, width);
    // Wider than any double with the decimals a field of a model file uses.
    char buffer[400];
    const int precision = decimals < 0 ? 0 : decimals > 40 ? 40 : decimals;
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    std::string text = buffer;
    // -0.004 with 2 decimals prints "-0.00"; dropping the sign writes a value that rounds to zero
    // as "0.00".
    if (text[0] == '-' && only_zeros(text)) text.erase(0, 1);
    return right_justified(text, width);
}

std::string format_exponent_field(double value, int width, int digits) {
    if (!std::isfinite(value)) return non_finite(value, width);
    if (digits < 1) return asterisks(width);
    const int precision = digits > 40 ? 40 : digits;
    std::string mantissa(precision, '0');
    int exponent = 0;
    if (value != 0.0) {
        // d.ddd...e+XX: the digits rounded to `precision` significant digits.
        char buffer[80];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
        const std::string text = buffer;
        const std::size_t e = text.find('e');
        // %e puts one digit before the point: 12.3 with 3 digits prints "1.23e+01", so the
        // mantissa is "123" and the exponent is raised by one for the 0.ddd form, giving
        // 0.123E+02.
        mantissa = text.substr(0, 1) + (precision > 1 ? text.substr(2, precision - 1) : "");
        exponent = std::atoi(text.c_str() + e + 1) + 1;
    }
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return asterisks(width);
    char tail[16];
    if (magnitude <= 99)
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    else
        std::snprintf(tail, sizeof tail, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    const std::string sign = value < 0 ? "-" : "";
    return right_justified(sign + "0." + mantissa + tail, width);
}

std::string format_text_field(std::string_view text, int width) {
    const std::size_t n = width > 0 ? static_cast<std::size_t>(width) : 0;
    // The cut falls between whole characters, so a multibyte character is never split; a width of
    // 0 or less gives "".
    std::string field(kit::whole_characters(text, n));
    field.resize(n, ' ');
    return field;
}

}  // namespace tarnovel
