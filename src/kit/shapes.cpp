// Filled polygons and drawing with the pen: the shapes of the kit's display list beyond
// single lines, markers and texts.
#include <algorithm>

#include "kit/kit.h"

namespace kit {

void Kit::set_fill(int style, int density, int direction) {
    state_.fill_style = style;
    state_.fill_density = density;
    state_.fill_direction = direction;
}

void Kit::draw_polygon(const std::vector<float>& x, const std::vector<float>& y) {
    DrawItem item{.op = DrawOp::polygon};
    const size_t n = std::min(x.size(), y.size());
    item.points.reserve(n);
    for (size_t i = 0; i < n; ++i) item.points.push_back(UserPoint{x[i], y[i]});
    item.fill_style = state_.fill_style;
    item.fill_density = state_.fill_density;
    item.fill_direction = state_.fill_direction;
    add_item(std::move(item));
}

void Kit::move_to(float x, float y) {
    state_.pen_x = x;
    state_.pen_y = y;
}

void Kit::line_to(float x, float y) {
    draw_line(state_.pen_x, state_.pen_y, x, y);
    move_to(x, y);
}

}  // namespace kit
