// The kit's line types as dash patterns in pixels: 1 dotted (1 drawn, 4 blank), 2 dashed
// (8 drawn, 6 blank), 5 long and short dashes (8 drawn, 4 blank, 4 drawn, 4 blank); any other
// type is solid. Wider lines keep the lengths in pixels, and a dot is as long as the line
// is wide.
#pragma once

#include <QPen>

namespace kit::qt {

void apply_line_type(QPen& pen, int line_type);

}  // namespace kit::qt
