#include "ui/scaled_axis.h"

#include <algorithm>
#include <cmath>

namespace tarnovel {
namespace {

// Ticks stand 5 pixels off the scale line and labels 8 pixels on its other side.
constexpr float tick_pixels = 5;
constexpr float label_pixels = 8;

}  // namespace

int truncated_label(float value) {
    if (std::isnan(value)) return 0;
    const float nearest = std::round(value);
    if (std::fabs(value - nearest) <= std::max(1e-3f, 1e-6f * std::fabs(value))) value = nearest;
    if (value >= 2147483520.0f) return 2147483520;  // the largest float below 2^31
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

void draw_scaled_axis(kit::Kit& kit, float x0, float y0, float a, float b, float offset,
                      char direction) {
    const auto origin = kit.pixel_to_user(0, 0);
    const auto next = kit.pixel_to_user(1, 1);
    const float px = std::fabs(next[0] - origin[0]);
    const float py = std::fabs(next[1] - origin[1]);

    const float length = b - a;
    const int n = length > 500 ? 8 : 6;
    const float step = length / static_cast<float>(n);
    const bool along_x = direction == 'X';
    kit.set_text_justification(kit::Justify::centre, true);
    kit.set_text_angle(along_x ? 0.0f : 90.0f);
    if (along_x)
        kit.draw_line(x0, y0, x0 + length, y0);
    else
        kit.draw_line(x0, y0, x0, y0 + length);
    for (int k = 0; k <= n; ++k) {
        const float t = a + static_cast<float>(k) * step;
        // A label that is no number (the heights above the centroid of a section without
        // area) is left out rather than shown as 0.
        const bool labelled = !std::isnan(t + offset);
        const int label = truncated_label(t + offset);
        if (along_x) {
            kit.move_to(t, y0);
            kit.line_to(t, y0 + tick_pixels * py);
            if (labelled) kit.draw_integer(t, y0 - label_pixels * py, label, 0);
        } else {
            kit.move_to(x0, t);
            kit.line_to(x0 + tick_pixels * px, t);
            if (labelled) kit.draw_integer(x0 - label_pixels * px, t, label, 0);
        }
    }
}

}  // namespace tarnovel
