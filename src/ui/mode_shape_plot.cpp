#include "ui/mode_shape_plot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/mesh.h"
#include "resources/resource_ids.h"
#include "ui/result_graph.h"

namespace tarnovel {
namespace {

constexpr int n_modes = 4;  // LT, T, BKy, BKz
constexpr std::array<int, 6> mode_boxes = {box_v,     box_w,     box_phi_x,
                                           box_phi_y, box_phi_z, box_phi_x_prime};
constexpr std::array<const char*, 6> component_captions = {"v(x)",     "w(x)",     "phi_x(x)",
                                                           "phi_y(x)", "phi_z(x)", "phi_x'(x)"};

// Which of the six boxes belong to each mode (rows LT, T, BKy, BKz).
constexpr bool belongs[n_modes][6] = {
    {true, false, true, false, true, true},
    {false, false, true, false, false, true},
    {false, true, false, true, false, false},
    {true, false, false, false, true, false},
};

// The ten columns of the mode shapes as data sets 2..11: the mode, the box that shows the
// column, its line type and colour.
struct ModeSet {
    int mode;
    int box;
    int line_type;
    int colour;
};
constexpr std::array<ModeSet, 10> mode_sets = {{
    {1, box_v, kit::line_solid, kit::colour_blue},
    {1, box_phi_x, kit::line_solid, kit::colour_red},
    {1, box_phi_z, kit::line_dash_dot, kit::colour_yellow},
    {1, box_phi_x_prime, kit::line_dashed, kit::colour_magenta},
    {2, box_phi_x, kit::line_dash_dot, kit::colour_red},
    {2, box_phi_x_prime, kit::line_solid, kit::colour_magenta},
    {3, box_w, kit::line_dash_dot, kit::colour_green},
    {3, box_phi_y, kit::line_dash_dot, kit::colour_cyan},
    {4, box_v, kit::line_dash_dot, kit::colour_blue},
    {4, box_phi_z, kit::line_dash_dot, kit::colour_yellow},
}};

// The boxes of the chosen mode get their captions and keep their states; the others are
// cleared and read "N.A.". Returns whether any box is set afterwards.
bool show_mode_boxes(kit::Kit& kit, int sel) {
    bool any = false;
    for (size_t b = 0; b < mode_boxes.size(); ++b) {
        const bool of_mode = sel >= 1 && sel <= n_modes && belongs[sel - 1][b];
        if (!of_mode) kit.put_checked(mode_boxes[b], false);
        kit.put_text(mode_boxes[b], of_mode ? component_captions[b] : "N.A.");
        any = any || kit.get_checked(mode_boxes[b]);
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
    const int sel = kit.get_radio_button(mode_button_LT);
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
    std::array<std::vector<float>, 10> m;
    for (int c = 0; c < 10; ++c) {
        m[c].resize(static_cast<size_t>(nodes));
        for (int i = 0; i < nodes; ++i)
            m[c][i] = (c < eigenmodes.cols() ? static_cast<float>(eigenmodes(i, c)) : 0.0f) * scale;
    }
    const float low = std::min(fw * wmin, mmin * scale);
    const float high = std::max(fw * wmax, mmax * scale);

    std::vector<ResultCurve> curves;
    curves.push_back({&wf, kit::line_solid, kit::colour_black, fw == 1.0f});
    for (size_t s = 0; s < mode_sets.size(); ++s) {
        const ModeSet& set = mode_sets[s];
        curves.push_back(
            {&m[s], set.line_type, set.colour, sel == set.mode && kit.get_checked(set.box)});
    }
    draw_result_graph(kit, mode_shape_field, x, low, high, curves);
}

}  // namespace tarnovel
