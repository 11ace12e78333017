// The presentation graph that both result plots draw: the member's length across, the
// values downwards (the largest value at the bottom edge), dotted graticules, scales with
// tick marks and numbers, and the curves of the selected data sets.
#pragma once

#include <vector>

#include "kit/kit.h"

namespace tarnovel {

// One data set: its values over the positions, line type and colour number, and whether it
// is drawn (a set that is not is drawn with no points and uses up its place).
struct ResultCurve {
    const std::vector<float>* values = nullptr;
    int line_type = kit::line_solid;
    int colour = kit::colour_black;
    bool selected = false;
};

// Draws into `field` of the current dialog over x(1..n) from x(1) to x(n) and the values
// `low` (top edge) to `high` (bottom edge).
void draw_result_graph(kit::Kit& kit, int field, const std::vector<float>& x, float low, float high,
                       const std::vector<ResultCurve>& curves);

// The smallest and largest value of a single-precision array; 0 for an empty one.
float smallest_value(const std::vector<float>& values);
float largest_value(const std::vector<float>& values);

}  // namespace tarnovel
