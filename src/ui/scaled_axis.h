// A scale in mm along one edge of a drawing: a line with evenly spaced ticks, each labelled
// with its value as a whole number.
#pragma once

#include "kit/kit.h"

namespace tarnovel {

// Draws the scale from (x0, y0) over the values a .. b along x ('X') or along y ('Y'), in
// the current colour, line and font settings: 9 ticks when b - a exceeds 500, else 7. Each
// label is the tick's value plus `offset`, truncated towards zero; on a 'Y' scale the labels
// read upwards. A label that is not a number is not drawn (its tick is).
void draw_scaled_axis(kit::Kit& kit, float x0, float y0, float a, float b, float offset,
                      char direction);

// A label's value: truncated towards zero, and kept within the integers (0 for NaN). A value
// that misses a whole number only by the rounding of single precision counts as that number:
// the tick 100 mm above the centroid of a section whose height is the sum of three rounded
// thicknesses lies at 99.99998 and is labelled 100, not 99.
int truncated_label(float value);

}  // namespace tarnovel
