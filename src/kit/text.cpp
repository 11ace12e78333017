#include "kit/text.h"

#include <cmath>
#include <cstdlib>

namespace kit {

std::string trim_blanks(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(first, last - first);
}

bool parse_double(const std::string& text, double& value) {
    const std::string t = trim_blanks(text);
    if (t.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (*end != '\0') return false;
    value = v;
    return true;
}

namespace {

bool is_continuation_byte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The number of bytes of the UTF-8 character that begins with `b`; 1 for a byte that
// begins none.
std::size_t sequence_length(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 1;
}

}  // namespace

std::string_view whole_characters(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    // The cut falls inside a character only where continuation bytes go on across it from a
    // lead byte no more than three bytes before it.
    std::size_t start = length;
    while (start > 0 && length - start < 3 &&
           is_continuation_byte(static_cast<unsigned char>(text[start])))
        --start;
    const std::size_t n = sequence_length(static_cast<unsigned char>(text[start]));
    if (start == length || start + n <= length) return text.substr(0, length);
    for (std::size_t i = start + 1; i < start + n; ++i)
        if (i >= text.size() || !is_continuation_byte(static_cast<unsigned char>(text[i])))
            return text.substr(0, length);
    return text.substr(0, start);
}

std::string non_finite_text(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace kit
