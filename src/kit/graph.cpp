// Presentation graphs: the kit keeps the graph being drawn and puts its parts into the
// surface's display list, each with the plot rectangle and the values on its edges.
#include <algorithm>
#include <cmath>

#include "kit/kit.h"

namespace kit {
namespace {

bool usable_rectangle(float x1, float y1, float x2, float y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2) &&
           x2 > x1 && y2 > y1;
}

// The plot rectangle inside the drawing area, and the values on its edges.
View plot_view(const View& drawing, const GraphState& graph) {
    const float w = drawing.area_x2 - drawing.area_x1, h = drawing.area_y2 - drawing.area_y1;
    View v;
    v.area_x1 = drawing.area_x1 + graph.rect_x1 * w;
    v.area_x2 = drawing.area_x1 + graph.rect_x2 * w;
    v.area_y1 = drawing.area_y1 + graph.rect_y1 * h;
    v.area_y2 = drawing.area_y1 + graph.rect_y2 * h;
    v.x1 = graph.left;
    v.x2 = graph.right;
    v.y1 = graph.bottom;
    v.y2 = graph.top;
    return v;
}

}  // namespace

void Kit::start_line_graph(int sets, int values) {
    graph_ = GraphState{};
    graph_.sets = std::max(0, sets);
    graph_.values = std::max(0, values);
    graph_.styles.assign(static_cast<size_t>(graph_.sets), GraphSetStyle{});
}

void Kit::set_graph_rectangle(float x1, float y1, float x2, float y2) {
    if (!usable_rectangle(x1, y1, x2, y2)) return;
    graph_.rect_x1 = x1;
    graph_.rect_y1 = y1;
    graph_.rect_x2 = x2;
    graph_.rect_y2 = y2;
}

void Kit::set_graph_range(float left, float bottom, float right, float top) {
    // Equal limits are refused without a word: that axis runs from 0 to 1 instead.
    graph_axis_range(left, right, graph_.left, graph_.right);
    graph_axis_range(bottom, top, graph_.bottom, graph_.top);
}

void Kit::set_graph_style(int set, int line_type, int colour) {
    if (set < 1 || set > graph_.sets) return;
    graph_.styles[static_cast<size_t>(set - 1)] = GraphSetStyle{line_type, colour};
}

void Kit::add_graph_item(DrawItem item) {
    item.plot = plot_view(state_.view, graph_);
    add_item(std::move(item));
}

void Kit::draw_graph_axes() {
    add_graph_item(DrawItem{.op = DrawOp::graph_axes});
}

void Kit::draw_graph_grid(GraphAxis axis, int line_type) {
    DrawItem item{.op = DrawOp::graph_grid};
    item.axis = axis;
    // The graticule's own line type; the kit's setting stays.
    const int kept = state_.line_type;
    state_.line_type = line_type;
    add_graph_item(std::move(item));
    state_.line_type = kept;
}

void Kit::draw_graph_scale(GraphAxis axis, const std::string& options) {
    DrawItem item{.op = DrawOp::graph_scale};
    item.axis = axis;
    item.text = options;
    add_graph_item(std::move(item));
}

void Kit::draw_graph_set(const std::vector<float>& x, const std::vector<float>& y, int count) {
    const int set = graph_.next_set;
    if (set > graph_.sets) return;
    ++graph_.next_set;
    const size_t held = std::min({x.size(), y.size(), static_cast<size_t>(graph_.values)});
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), held);
    if (n == 0) return;  // the set is used up all the same
    DrawItem item{.op = DrawOp::graph_curve};
    item.data_set = set;
    item.points.reserve(n);
    for (size_t i = 0; i < n; ++i) item.points.push_back(UserPoint{x[i], y[i]});
    // The set's own style; the kit's settings stay.
    const GraphSetStyle& style = graph_.styles[static_cast<size_t>(set - 1)];
    const int kept_type = state_.line_type;
    const Colour kept_colour = state_.colour;
    state_.line_type = style.line_type;
    state_.colour = colour_number(style.colour);
    add_graph_item(std::move(item));
    state_.line_type = kept_type;
    state_.colour = kept_colour;
}

}  // namespace kit
