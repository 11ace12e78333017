#include "ui/system_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "analysis/mesh.h"
#include "model/eps_t_limit.h"
#include "model/fill_model_arrays.h"
#include "ui/input_table_pages.h"

namespace tarnovel {
namespace {

// The picture of one drawing: point positions along the member in user units (single
// precision, as the kit's units are), and the size of one pixel of the surface.
struct Picture {
    std::array<float, max_points + 1> x{};  // x(i) at index i; index 0 unused
    int n_points = 0;
    int n_beams = 0;
    float px = 0;
    float py = 0;
};

bool is_point(const Picture& pic, int p) {
    return p >= 1 && p <= pic.n_points;
}
bool is_beam(const Picture& pic, int b) {
    return b >= 1 && b <= pic.n_beams;
}

// Rows in use of a table's array, never more than the array holds.
int rows_in_use(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Point positions: the lengths are rounded to single precision one by one and summed in
// single precision, so the picture matches the units that the kit keeps in floats.
Picture point_positions(const Model& m) {
    Picture pic;
    pic.n_points = std::clamp(m.n_points, 0, max_points);
    pic.n_beams = std::clamp(m.n_beams, 0, std::min(max_beams, std::max(pic.n_points - 1, 0)));
    for (int i = 1; i < pic.n_points && i <= max_beams; ++i)
        pic.x[i + 1] = pic.x[i] + static_cast<float>(m.beam_lengths(i));
    return pic;
}

float beam_middle(const Model& m, const Picture& pic, int b) {
    return pic.x[b] + 0.5f * static_cast<float>(m.beam_lengths(b));
}

// The whole field shows the member with a tenth of its length to spare at either end and
// 50 units above and below it; one pixel's size is taken from the kit's own conversion.
void set_up_units(kit::Kit& kit, const Model& m, Picture& pic) {
    const float total = static_cast<float>(total_length(m));
    kit.set_area(0, 0, 1, 1);
    kit.set_units(-0.10000000149011612f * total, -50, 1.100000023841858f * total, 50);
    const auto origin = kit.pixel_to_user(0, 0);
    const auto next = kit.pixel_to_user(1, 1);
    pic.px = std::fabs(next[0] - origin[0]);
    pic.py = std::fabs(next[1] - origin[1]);
}

void draw_member_line(kit::Kit& kit, const Picture& pic) {
    kit.set_line_width(2);
    kit.set_colour("black");
    if (pic.n_points >= 1) kit.draw_line(pic.x[1], 0, pic.x[pic.n_points], 0);
    kit.set_line_width(1);
}

// --- The symbol groups

void draw_point_crosses(kit::Kit& kit, const Model&, const Picture& pic) {
    for (int i = 1; i <= pic.n_points; ++i) kit.draw_marker(pic.x[i], 0, kit::marker_cross);
}

void draw_support_symbols(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_supports, max_points); ++i) {
        const int p = m.support_data(i, 1);
        if (is_point(pic, p)) kit.draw_marker(pic.x[p], -5 * pic.py, kit::marker_pyramid);
    }
}

void draw_point_springs(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_node_springs, max_points); ++i) {
        const int p = reference_or_zero(m.node_spring_data(i, 1));
        if (is_point(pic, p)) kit.draw_marker(pic.x[p], 0, kit::marker_triangles);
    }
}

void draw_beam_springs(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_beam_springs, max_beams); ++i) {
        const int b = reference_or_zero(m.beam_spring_data(i, 1));
        if (is_beam(pic, b)) kit.draw_marker(beam_middle(m, pic, b), 0, kit::marker_triangles);
    }
}

void draw_point_loads(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_node_loads, max_points); ++i) {
        const int p = reference_or_zero(m.node_load_data(i, 1));
        if (is_point(pic, p)) kit.draw_arrow(pic.x[p], 0, 25, load_arrow_angle(m, i), 1, 7);
    }
}

// A load with its height below the centroid (z_qz > 0) is drawn under the member line.
void draw_beam_loads(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_beam_loads, max_beams); ++i) {
        const int b = reference_or_zero(m.beam_load_data(i, 1));
        if (!is_beam(pic, b)) continue;
        const float y = m.beam_load_data(i, 4) > 0 ? -4 * pic.py : 4 * pic.py;
        kit.draw_line(pic.x[b], y, pic.x[b + 1], y);
    }
}

struct CharSize {
    float width, height;
};

// A group sets what it names and leaves it so for the next; only `width_after` is put back.
struct SymbolGroup {
    int check_box;
    const char* colour;
    std::optional<CharSize> char_size;
    std::optional<int> line_width;
    std::optional<int> width_after;
    void (*draw)(kit::Kit&, const Model&, const Picture&);
};

const SymbolGroup symbol_groups[] = {
    {box_point_symbols, "black", CharSize{0.015f, 0.035f}, {}, {}, draw_point_crosses},
    {box_support_symbols, "blue", CharSize{0.03f, 0.04f}, 2, {}, draw_support_symbols},
    {box_point_springs, "magenta", CharSize{0.03f, 0.04f}, {}, {}, draw_point_springs},
    {box_beam_springs, "green", CharSize{0.03f, 0.04f}, {}, {}, draw_beam_springs},
    {box_point_loads, "red", {}, 2, 1, draw_point_loads},
    {box_beam_loads, "red", {}, 3, 1, draw_beam_loads},
};

void draw_symbols(kit::Kit& kit, const Model& m, const Picture& pic) {
    for (const SymbolGroup& g : symbol_groups) {
        if (!kit.get_checked(g.check_box)) continue;
        kit.set_colour(g.colour);
        if (g.char_size) kit.set_text_font({}, {}, g.char_size->width, g.char_size->height);
        if (g.line_width) kit.set_line_width(*g.line_width);
        g.draw(kit, m, pic);
        if (g.width_after) kit.set_line_width(*g.width_after);
    }
}

// --- The numbers, each in a field of two characters centred on its place

void number_points_along(kit::Kit& kit, Model&, const Picture& pic) {
    for (int i = 1; i <= pic.n_points; ++i) kit.draw_integer(pic.x[i], -15 * pic.py, i, 2);
}

void number_beams_along(kit::Kit& kit, Model& m, const Picture& pic) {
    for (int b = 1; b <= pic.n_beams; ++b)
        kit.draw_integer(beam_middle(m, pic, b), 12 * pic.py, b, 2);
}

// Computing ndiv runs the section check of each beam's section, with its message boxes.
void number_divisions(kit::Kit& kit, Model& m, const Picture& pic) {
    for (int b = 1; b <= pic.n_beams; ++b)
        kit.draw_integer(beam_middle(m, pic, b), -15 * pic.py, beam_divisions(kit, m, b), 2);
}

void number_materials(kit::Kit& kit, Model& m, const Picture& pic) {
    for (int b = 1; b <= pic.n_beams; ++b)
        kit.draw_integer(beam_middle(m, pic, b), -15 * pic.py, m.beam_refs(b, 2), 2);
}

void number_sections(kit::Kit& kit, Model& m, const Picture& pic) {
    for (int b = 1; b <= pic.n_beams; ++b)
        kit.draw_integer(beam_middle(m, pic, b), -15 * pic.py, m.beam_refs(b, 1), 2);
}

void number_supports(kit::Kit& kit, Model& m, const Picture& pic) {
    for (int i = 1; i <= rows_in_use(m.n_supports, max_points); ++i) {
        const int p = m.support_data(i, 1);
        if (is_point(pic, p)) kit.draw_integer(pic.x[p], 12 * pic.py, i, 2);
    }
}

struct NumberGroup {
    int check_box;
    const char* colour;
    void (*draw)(kit::Kit&, Model&, const Picture&);
};

// Ndiv, material and section numbers share one place; later groups are drawn over earlier.
const NumberGroup number_groups[] = {
    {box_point_numbers, "black", number_points_along},
    {box_beam_numbers, "black", number_beams_along},
    {box_ndiv_numbers, "magenta", number_divisions},
    {box_material_numbers, "green", number_materials},
    {box_section_numbers, "red", number_sections},
    {box_support_numbers, "blue", number_supports},
};

void draw_numbers(kit::Kit& kit, Model& m, const Picture& pic) {
    kit.set_text_font(101, 0, 0.015f, 0.04f);
    kit.set_text_justification(kit::Justify::centre, true);
    kit.set_text_angle(0);
    for (const NumberGroup& g : number_groups) {
        if (!kit.get_checked(g.check_box)) continue;
        kit.set_colour(g.colour);
        g.draw(kit, m, pic);
    }
}

// The decimals that the "maximum eps_T" field shows.
constexpr int eps_t_field_decimals = 3;

// The value as the field shows it: the text of its decimals read back. Values that need no
// rounding (not finite, or beyond the digits of a double's fraction) stay as they are.
double as_shown_in_field(double value) {
    if (!(std::fabs(value) < 1e15)) return value;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", eps_t_field_decimals, value);
    return std::strtod(text, nullptr);
}

}  // namespace

double refreshed_eps_t_limit(double field_value) {
    return as_shown_in_field(field_value > eps_t_limit_smallest ? field_value
                                                                : eps_t_limit_smallest);
}

void take_eps_t_field(Program& program) {
    kit::Kit& kit = program.kit;
    kit.select_dialog(system_view_dialog_id);
    program.model.eps_t_limit = refreshed_eps_t_limit(kit.get_double(eps_t_field));
}

void draw_system_view(Program& program) {
    kit::Kit& kit = program.kit;
    Model& m = program.model;
    fill_model_arrays(kit, kit_input_tables(kit), m, fill_mode_draw);

    kit.select_window(program.system_pane_id);
    kit.select_dialog(system_view_dialog_id);
    kit.select_surface(system_drawing_field);

    Picture pic = point_positions(m);
    set_up_units(kit, m, pic);
    kit.clear_area();
    // Without beams there is no member to show: point 1 alone would stand as a cut-off
    // cross and number at the left edge of the empty range.
    if (m.n_beams > 0) {
        draw_member_line(kit, pic);
        draw_symbols(kit, m, pic);
        draw_numbers(kit, m, pic);
    }

    // The field refuses a value outside its range and keeps the text it shows.
    kit.put_double(eps_t_field, m.eps_t_limit);

    kit.set_colour("black");
    kit.select_window(program.system_pane_id);
    kit.clear_window(program.system_pane_id);
}

float load_arrow_angle(const Model& model, int row) {
    // A row that does not exist carries no force: the arrow of a zero load points down.
    if (row < 1 || row > max_points) return 270.0f;
    const float Fx = static_cast<float>(model.node_load_data(row, 2));
    const float Fz = static_cast<float>(model.node_load_data(row, 3));
    const float eps = 1e-20f;
    if (eps > std::fabs(Fx) + std::fabs(Fz)) return 270.0f;
    if (eps > std::fabs(Fx)) return 180.0f + 90.0f * (Fz / std::fabs(Fz));
    if (eps > std::fabs(Fz)) return 90.0f * (1.0f - Fx / std::fabs(Fx));
    const float a = std::atan(Fz / Fx) * 57.2957763671875f;
    if (Fx > 0) return 180.0f * (Fz / std::fabs(Fz) + 1.0f) - a;
    return 180.0f - a;
}

}  // namespace tarnovel
