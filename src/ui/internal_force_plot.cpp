/*
 * Turns the per-element section-force curves into plot points and draws the checked quantities.
 * internal_force_points lays out the x positions by summing element lengths and fills three values
 * per element for each quantity. plot_internal_forces scales the shared value range by the check
 * boxes and hands all three curves to draw_result_graph.
 */
#include "ui/internal_force_plot.h"

#include <algorithm>

#include "analysis/mesh.h"
#include "resources/resource_ids.h"
#include "ui/result_graph.h"

namespace tarnovel {
namespace {

// Never more elements than every curve holds.
int curve_elements(const Model& model, const SectionForceCurves& c) {
    // n is capped by the shortest of the nine curves, so start[k - 1], mid[k - 1] and end[k - 1]
    // stay in range; a negative element count gives 0.
    int n = std::max(0, model.n_elements);
    for (const std::vector<double>* v : {&c.Nx_start, &c.Nx_mid, &c.Nx_end, &c.Vz_start, &c.Vz_mid,
                                         &c.Vz_end, &c.My_start, &c.My_mid, &c.My_end})
        n = std::min(n, static_cast<int>(v->size()));
    return n;
}

// y(1) = y(P) = 0 and element k's start, middle and end value at 3k - 1, 3k and 3k + 1.
void put_values(std::vector<float>& y, int k, const std::vector<double>& start,
                const std::vector<double>& mid, const std::vector<double>& end) {
    y[3 * k - 2] = static_cast<float>(start[k - 1]);
    y[3 * k - 1] = static_cast<float>(mid[k - 1]);
    y[3 * k] = static_cast<float>(end[k - 1]);
}

}  // namespace

ForcePoints internal_force_points(kit::Kit& kit, Model& model, const SectionForceCurves& c) {
    const int n = curve_elements(model, c);
    // Two elements give P = 8: indices 1..3 and 4..6 hold the elements, while 0 and 7 keep the
    // value 0.
    const size_t P = static_cast<size_t>(3 * n + 2);
    ForcePoints p{std::vector<float>(P, 0.0f), std::vector<float>(P, 0.0f),
                  std::vector<float>(P, 0.0f), std::vector<float>(P, 0.0f)};
    // 0-based: x[i] is x(i + 1).
    for (int k = 1; k <= n; ++k) {
        const float L = static_cast<float>(element_length(kit, model, k));
        const float start = p.x[3 * k - 3];  // x(3k - 2): the previous element's end
        p.x[3 * k - 2] = start;
        p.x[3 * k - 1] = 0.5f * L + start;
        p.x[3 * k] = L + start;
        put_values(p.Nx, k, c.Nx_start, c.Nx_mid, c.Nx_end);
        put_values(p.Vz, k, c.Vz_start, c.Vz_mid, c.Vz_end);
        put_values(p.My, k, c.My_start, c.My_mid, c.My_end);
    }
    // The last point repeats the end position, so the curve drops back to 0 vertically there; with
    // n 0 both points sit at x 0.
    p.x[P - 1] = p.x[P - 2];
    return p;
}

void plot_internal_forces(kit::Kit& kit, Model& model, const SectionForceCurves& curves) {
    const float fN = kit.get_checked(box_Nx) ? 1.0f : 0.0f;
    const float fV = kit.get_checked(box_Vz) ? 1.0f : 0.0f;
    const float fM = kit.get_checked(box_My) ? 1.0f : 0.0f;
    const ForcePoints p = internal_force_points(kit, model, curves);
    // A quantity that is not shown adds 0 to the range.
    const float low =
        std::min({fN * smallest_value(p.Nx), fV * smallest_value(p.Vz), fM * smallest_value(p.My)});
    // With only My checked and My running from -3 to 5, low is min(0, 0, -3) = -3 and high is
    // max(0, 0, 5) = 5.
    const float high =
        std::max({fN * largest_value(p.Nx), fV * largest_value(p.Vz), fM * largest_value(p.My)});
    kit.set_colour_number(kit::colour_black);
    draw_result_graph(kit, internal_force_field, p.x, low, high,
                      {{&p.Nx, kit::line_solid, kit::colour_green, fN == 1.0f},
                       {&p.Vz, kit::line_solid, kit::colour_blue, fV == 1.0f},
                       {&p.My, kit::line_solid, kit::colour_red, fM == 1.0f}});
}

}  // namespace tarnovel
