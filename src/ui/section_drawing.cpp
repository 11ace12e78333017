/*
 * Draws a section in units centred on its middle, in the order outline, centroid axes, markers and
 * scales, each step setting its own colour, width and font. The centroid and shear-centre offsets
 * zs and zm from section_data become heights above mid-height. A section number out of range
 * leaves the surface untouched.
 */
#include "ui/section_drawing.h"

#include <algorithm>

#include "ui/scaled_axis.h"
#include "ui/section_outline.h"

namespace tarnovel {
namespace {

// The drawing's factors as single-precision values.
constexpr float half_range = 0.699999988079071f;
constexpr float horizontal_axis_half = 0.5099999904632568f;
constexpr float vertical_axis_half = 0.5199999809265137f;
constexpr float letter_offset = 0.1f;
constexpr float x_scale_depth = 0.550000011920929f;
constexpr float y_scale_offset = 0.6000000238418579f;

// Where the centroid and the shear centre lie, y upwards from half the height.
struct Centres {
    float y_c = 0, y_m = 0;
};

Centres centres(const Model& model, int section, const SectionPlates& s) {
    const float zs = static_cast<float>(model.section_data(section, sec_zs));
    const float zm = static_cast<float>(model.section_data(section, sec_zm));
    Centres c;
    // zs is measured down from the top edge: H = 300 and zs = 120 give y_c = 30. A positive zm
    // puts the shear centre below the centroid.
    c.y_c = s.H / 2 - zs;
    c.y_m = c.y_c - zm;
    return c;
}

void draw_outline(kit::Kit& kit, const SectionPlates& s) {
    const Outline outline = section_outline(s);
    // A filleted section with no flange wider than 1 mm has no outline, but its axes, markers and
    // scales are still drawn.
    if (outline.x.empty()) return;
    kit.set_line_width(2);
    kit.set_colour("blue");
    kit.set_fill(kit::fill_hatched, 1, 1);
    kit.draw_polygon(outline.x, outline.y);
}

// Dotted, through the centroid: across the top flange's width and along the whole height.
void draw_axes(kit::Kit& kit, const SectionPlates& s, const Centres& c) {
    kit.set_line_width(1);
    kit.set_line_type(kit::line_dotted);
    kit.set_colour("black");
    kit.draw_line(-horizontal_axis_half * s.bo, c.y_c, horizontal_axis_half * s.bo, c.y_c);
    kit.draw_line(0, -vertical_axis_half * s.H, 0, vertical_axis_half * s.H);
    kit.set_line_type(kit::line_solid);
    kit.set_line_width(1);
}

void draw_markers(kit::Kit& kit, const Centres& c, float D) {
    kit.set_text_justification(kit::Justify::centre, true);
    kit.set_text_angle(0);
    kit.set_text_font(std::nullopt, std::nullopt, 0.04f, 0.04f);
    kit.set_line_width(2);
    kit.set_colour("black");
    kit.draw_marker(0, c.y_c, kit::marker_circle);
    // The letters stand on opposite sides, a tenth of D off the axis, so they stay apart when the
    // two centres coincide.
    kit.draw_text(letter_offset * D, c.y_c, "S");
    kit.set_colour("magenta");
    kit.draw_marker(0, c.y_m, kit::marker_square_cross);
    kit.draw_text(-letter_offset * D, c.y_m, "M");
}

// Under the section the x positions, to its left the heights above the centroid.
void draw_scales(kit::Kit& kit, const Model& model, int section, const SectionPlates& s) {
    const float zs = static_cast<float>(model.section_data(section, sec_zs));
    kit.set_text_font(102, std::nullopt, 0.02f, 0.025f);
    kit.set_colour("black");
    const float W = std::max(s.bo, s.bu);
    draw_scaled_axis(kit, -W / 2, -x_scale_depth * s.H, -W / 2, W / 2, 0, 'X');
    // Each tick's label is its position plus zs - H/2, which gives its height above the centroid:
    // H = 300 and zs = 120 label the top 120 and the bottom -180.
    draw_scaled_axis(kit, -y_scale_offset * W, -s.H / 2, -s.H / 2, s.H / 2, zs - s.H / 2, 'Y');
}

}  // namespace

void draw_section(kit::Kit& kit, const Model& model, int section) {
    if (section < 1 || section > max_sections) return;
    const SectionPlates s = section_plates(model, section);
    // Flange widths 200 and 150 with H = 300 give D = 210, so both axes run from -210 to 210.
    const float D = half_range * std::max({s.bo, s.bu, s.H});
    kit.set_units(-D, -D, D, D);
    kit.set_area(0, 0, 1, 1);
    kit.clear_area();
    const Centres c = centres(model, section, s);
    draw_outline(kit, s);
    draw_axes(kit, s, c);
    draw_markers(kit, c, D);
    draw_scales(kit, model, section, s);
}

}  // namespace tarnovel
