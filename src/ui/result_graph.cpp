/*
 * Clears a surface and draws one line graph with a slot for each data set, then fills the slots in
 * order. Styles are set by slot number s+1 before any set is drawn, so the sets must be drawn in
 * the order of curves. The two helpers return an array's extremes, or 0 when it is empty.
 */
#include "ui/result_graph.h"

#include <algorithm>

namespace tarnovel {

void draw_result_graph(kit::Kit& kit, int field, const std::vector<float>& x, float low, float high,
                       const std::vector<ResultCurve>& curves) {
    kit.select_surface(field);
    kit.set_area(0, 0, 1, 1);
    kit.clear_area();
    kit.set_colour("black");
    // n is the point count of every drawn set and gives the right edge; x.back() is read only when
    // n > 0, so an empty x gives the range 0 to 0.
    const int n = static_cast<int>(x.size());
    kit.start_line_graph(static_cast<int>(curves.size()), n);
    kit.set_graph_rectangle(0.1f, 0.1f, 0.95f, 0.9f);
    // The value axis is reversed: positive deflections and moments are drawn below the axis.
    kit.set_graph_range(0.0f, high, n > 0 ? x.back() : 0.0f, low);
    kit.set_line_width(1);
    kit.draw_graph_axes();
    kit.set_text_font(102, std::nullopt, 0.015f, 0.04f);
    kit.draw_graph_grid(kit::graph_x_axis, kit::line_dotted);
    kit.draw_graph_grid(kit::graph_y_axis, kit::line_dotted);
    kit.draw_graph_scale(kit::graph_x_axis, "TN");
    kit.draw_graph_scale(kit::graph_y_axis, "TN");
    for (size_t s = 0; s < curves.size(); ++s)
        kit.set_graph_style(static_cast<int>(s) + 1, curves[s].line_type, curves[s].colour);
    kit.set_line_width(2);
    for (const ResultCurve& curve : curves) {
        const bool drawn = curve.selected && curve.values != nullptr;
        // A set that is not drawn still takes its slot, with 0 points and x as dummy values. With
        // sets 1 and 3 selected, slot 2 draws nothing and set 3 keeps style 3.
        kit.draw_graph_set(x, drawn ? *curve.values : x, drawn ? n : 0);
    }
    kit.set_line_width(1);
}

float smallest_value(const std::vector<float>& values) {
    return values.empty() ? 0.0f : *std::min_element(values.begin(), values.end());
}

float largest_value(const std::vector<float>& values) {
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

}  // namespace tarnovel
