#include "model/io/fortran_input.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace tarnovel {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `word` must be given in lower case, as only `text` is folded.
bool equals_ignoring_case(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(text[i]) != word[i]) return false;
    return true;
}

// NaN (optionally with a parenthesised payload, which is ignored), Inf or Infinity.
bool parse_special(std::string_view body, bool negative, double& value) {
    if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return true;
    }
    // A payload needs at least "nan()", with the parenthesis right after "nan"; what it holds is
    // not checked, and a sign before NaN is dropped.
    const bool payload = body.size() >= 5 && body.back() == ')' && body[3] == '(';
    if (equals_ignoring_case(body, "nan") ||
        (payload && equals_ignoring_case(body.substr(0, 3), "nan"))) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return false;
}

// The parts of a real number: its mantissa digits with the position of the point, and
// the exponent text, checked for form.
struct RealParts {
    bool negative = false;
    std::string digits;    // mantissa digits, point left out
    int point = -1;        // digits before the point; -1 when there is no point
    std::string exponent;  // sign and digits, or empty
};

bool split_real(std::string_view text, RealParts& parts) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            parts.digits += text[i];
        } else if (text[i] == '.' && parts.point < 0) {
            parts.point = static_cast<int>(parts.digits.size());
        } else {
            break;
        }
    }
    // At least one digit is needed, so "." or "-" alone is refused; "5." and ".5" both pass.
    if (parts.digits.empty()) return false;
    if (i == text.size()) return true;
    const char c = lower(text[i]);
    // After the mantissa only an exponent may follow: E or D with an optional sign, or a bare sign
    // as in "1.5+3"; it must end with at least one digit.
    if (c == 'e' || c == 'd')
        ++i;
    else if (c != '+' && c != '-')
        return false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.exponent += text[i++];
    const std::size_t first_digit = i;
    for (; i < text.size() && is_digit(text[i]); ++i) parts.exponent += text[i];
    return i == text.size() && i > first_digit;
}

double to_double(const RealParts& parts, int implied_decimals) {
    std::string text = parts.negative ? "-" : "";
    if (parts.point >= 0) {
        text += parts.digits.substr(0, parts.point) + "." + parts.digits.substr(parts.point);
    } else if (implied_decimals > 0) {
        std::string digits = parts.digits;
        // The digits are padded on the left before the point is placed: "5" with 3 implied
        // decimals becomes ".005", "12" with 1 becomes "1.2". An exponent still applies
        // afterwards, so "12e1" with 1 implied decimal reads as 12.
        if (static_cast<int>(digits.size()) < implied_decimals)
            digits.insert(0, implied_decimals - digits.size(), '0');
        text += digits.substr(0, digits.size() - implied_decimals) + "." +
                digits.substr(digits.size() - implied_decimals);
    } else {
        text += parts.digits;
    }
    if (!parts.exponent.empty()) text += "e" + parts.exponent;
    // strtod gives the infinity or 0 for a number beyond the range; that is the value.
    return std::strtod(text.c_str(), nullptr);
}

bool parse_real(std::string_view token, int implied_decimals, double& value) {
    if (token.empty()) return false;
    const bool negative = token[0] == '-';
    // The names are matched on the body without its sign, while split_real gets the whole token
    // and reads the sign itself.
    const std::string_view body = token[0] == '+' || token[0] == '-' ? token.substr(1) : token;
    if (parse_special(body, negative, value)) return true;
    RealParts parts;
    if (!split_real(token, parts)) return false;
    value = to_double(parts, implied_decimals);
    return true;
}

std::string without_blanks(std::string_view field) {
    std::string text;
    for (char c : field)
        if (c != ' ' && c != '\t') text += c;
    return text;
}

}  // namespace

bool parse_list_integer(std::string_view token, int& value) {
    std::size_t i = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) ++i;
    if (i == token.size()) return false;
    long long v = 0;
    for (; i < token.size(); ++i) {
        if (!is_digit(token[i])) return false;
        v = v * 10 + (token[i] - '0');
        // The bound is one above the int maximum so that "-2147483648" passes; "2147483648" is
        // then refused by the range check after the sign. Stopping here also keeps v far from long
        // long overflow however many digits follow.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

bool parse_list_real(std::string_view token, double& value) {
    return parse_real(token, 0, value);
}

bool parse_integer_field(std::string_view field, int& value) {
    const std::string text = without_blanks(field);
    if (text.empty()) {
        value = 0;
        return true;
    }
    return parse_list_integer(text, value);
}

bool parse_fixed_field(std::string_view field, int decimals, double& value) {
    const std::string text = without_blanks(field);
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    // With 0 or fewer decimals a text without a point is read as it stands.
    return parse_real(text, decimals, value);
}

}  // namespace tarnovel
