// Helpers over fixed-length, blank-padded text fields (no terminator). A byte is read as
// 0-255; 32 and below is blank, except that trimmed_length counts ESC (27) as text.
#pragma once

#include <string_view>

namespace tarnovel {

// Length from the first to the last non-blank byte; 0 when every byte is blank.
int trimmed_length(std::string_view text);

// 1-based positions of the first and last byte above 32 and last - first + 1. For an
// all-blank field length is 0 and first and last are left as they were.
void trim_bounds(std::string_view text, int& first, int& last, int& length);

}  // namespace tarnovel
