#include "ui/mode_shape_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "analysis/buckling_modes.h"
#include "analysis/mesh.h"
#include "resources/resource_ids.h"
#include "ui/result_graph.h"

namespace tarnovel {
namespace {

// The six check boxes of the mode components, their captions and the degree of freedom each
// shows; a box belongs to the modes whose columns take its degree of freedom.
struct ComponentBox {
    int box;
    const char* caption;
    int position;
};
constexpr std::array<ComponentBox, 6> component_boxes = {{
    {box_v, "v(x)", dof_v},
    {box_w, "w(x)", dof_w},
    {box_phi_x, "phi_x(x)", dof_phi_x},
    {box_phi_y, "phi_y(x)", dof_phi_y},
    {box_phi_z, "phi_z(x)", dof_phi_z},
    {box_phi_x_prime, "phi_x'(x)", dof_warp},
}};

int box_of(int position) {
    for (const ComponentBox& b : component_boxes)
        if (b.position == position) return b.box;
    return 0;
}

// The line type and colour of each column of the mode shapes (data sets 2..11).
struct ColumnStyle {
    int line_type;
    int colour;
};
constexpr std::array<ColumnStyle, n_eigenmode_columns> column_styles = {{
    {kit::line_solid, kit::colour_blue},
    {kit::line_solid, kit::colour_red},
    {kit::line_dash_dot, kit::colour_yellow},
    {kit::line_dashed, kit::colour_magenta},
    {kit::line_dash_dot, kit::colour_red},
    {kit::line_solid, kit::colour_magenta},
    {kit::line_dash_dot, kit::colour_green},
    {kit::line_dash_dot, kit::colour_cyan},
    {kit::line_dash_dot, kit::colour_blue},
    {kit::line_dash_dot, kit::colour_yellow},
}};

// The mode and the box of each column of the mode shapes.
struct ColumnOwner {
    std::optional<BucklingMode> mode;
    int box = 0;
};
std::array<ColumnOwner, n_eigenmode_columns> column_owners() {
    std::array<ColumnOwner, n_eigenmode_columns> owners{};
    for (const BucklingModeRow& row : buckling_modes) {
        for (int c = 0; c < row.n_columns; ++c) {
            const ModeColumn& column = row.columns[static_cast<size_t>(c)];
            owners[static_cast<size_t>(column.column - 1)] = {row.mode, box_of(column.position)};
        }
    }
    return owners;
}

// The boxes of the chosen mode get their captions and keep their states; the others are
// cleared and read "N.A.". Returns whether any box is set afterwards.
bool show_mode_boxes(kit::Kit& kit, std::optional<BucklingMode> sel) {
    bool any = false;
    for (const ComponentBox& b : component_boxes) {
        const bool of_mode = sel && mode_shows(*sel, b.position);
        if (!of_mode) kit.put_checked(b.box, false);
        kit.put_text(b.box, of_mode ? b.caption : "N.A.");
        any = any || kit.get_checked(b.box);
    }
    return any;
}

// Positions of the finite-element nodes along the member: the element lengths rounded to
// single precision and summed in single precision.
std::vector<float> node_positions(kit::Kit& kit, Model& model, int nodes) {
    std::vector<float> x(static_cast<size_t>(nodes), 0.0f);
    for (int i = 1; i < nodes; ++i)
        x[i] = x[i - 1] + static_cast<float>(element_length(kit, model, i));
    return x;
}

}  // namespace

float mode_scale(float fw, float wmin, float wmax, bool any_mode) {
    const float mmax = any_mode ? 1.0f : 0.0f, mmin = any_mode ? -1.0f : 0.0f;
    const float quotient = fw * (wmax - wmin) / std::max(1.0f, mmax - mmin);
    if (std::isnan(quotient)) return 1.0f;
    return std::max(1.0f, quotient);
}

void plot_mode_shapes(kit::Kit& kit, Model& model, const std::vector<double>& node_deflections,
                      const Eigen::MatrixXd& eigenmodes) {
    const std::optional<BucklingMode> sel =
        buckling_mode_number(kit.get_radio_button(mode_button_LT));
    const bool any = show_mode_boxes(kit, sel);
    const float fw = kit.get_checked(box_deflection) ? 1.0f : 0.0f;

    // Never more nodes than the results hold.
    const int nodes =
        std::max(0, std::min({model.n_nodes, static_cast<int>(node_deflections.size()),
                              static_cast<int>(eigenmodes.rows())}));
    const std::vector<float> x = node_positions(kit, model, nodes);
    std::vector<float> wf(static_cast<size_t>(nodes));
    for (int i = 0; i < nodes; ++i) wf[i] = static_cast<float>(node_deflections[i]);

    const float wmin = smallest_value(wf), wmax = largest_value(wf);
    const float scale = mode_scale(fw, wmin, wmax, any);
    const float mmax = any ? 1.0f : 0.0f, mmin = any ? -1.0f : 0.0f;
    std::array<std::vector<float>, n_eigenmode_columns> m;
    for (int c = 0; c < n_eigenmode_columns; ++c) {
        m[c].resize(static_cast<size_t>(nodes));
        for (int i = 0; i < nodes; ++i)
            m[c][i] = (c < eigenmodes.cols() ? static_cast<float>(eigenmodes(i, c)) : 0.0f) * scale;
    }
    const float low = std::min(fw * wmin, mmin * scale);
    const float high = std::max(fw * wmax, mmax * scale);

    std::vector<ResultCurve> curves;
    curves.push_back({&wf, kit::line_solid, kit::colour_black, fw == 1.0f});
    const std::array<ColumnOwner, n_eigenmode_columns> owners = column_owners();
    for (size_t c = 0; c < owners.size(); ++c) {
        const bool shown = sel && owners[c].mode == sel && kit.get_checked(owners[c].box);
        curves.push_back({&m[c], column_styles[c].line_type, column_styles[c].colour, shown});
    }
    draw_result_graph(kit, mode_shape_field, x, low, high, curves);
}

}  // namespace tarnovel
