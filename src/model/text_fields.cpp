/*
 * Both functions scan inward from each end for the first and last byte that counts as text; they
 * differ only in that trimmed_length also counts ESC.
 */
#include "model/text_fields.h"

namespace tarnovel {
namespace {

bool is_text_byte(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b > 32 || b == 27;
}

bool is_printable_byte(char c) {
    return static_cast<unsigned char>(c) > 32;
}

}  // namespace

int trimmed_length(std::string_view text) {
    const int n = static_cast<int>(text.size());
    int f = 0;
    while (f < n && !is_text_byte(text[f])) ++f;
    if (f == n) return 0;
    int l = n - 1;
    while (!is_text_byte(text[l])) --l;
    return l - f + 1;
}

void trim_bounds(std::string_view text, int& first, int& last, int& length) {
    const int n = static_cast<int>(text.size());
    int f = 0;
    while (f < n && !is_printable_byte(text[f])) ++f;
    // An all-blank field returns with first and last untouched.
    if (f == n) {
        length = 0;
        return;
    }
    int l = n - 1;
    while (!is_printable_byte(text[l])) --l;
    // Positions are 1-based: "  ab " gives first 3, last 4 and length 2.
    first = f + 1;
    last = l + 1;
    length = l - f + 1;
}

}  // namespace tarnovel
