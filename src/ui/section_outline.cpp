#include "ui/section_outline.h"

namespace tarnovel {
namespace {

// The cosines and sines of 30 and 60 degrees, as the fillet chords use them.
constexpr float c30 = 0.8659999966621399f;
constexpr float s30 = 0.5f;
constexpr float one_minus_c30 = 0.1340000033378601f;

void add(Outline& o, float x, float y) {
    o.x.push_back(x);
    o.y.push_back(y);
}

// Each fillet is a quarter circle of radius r drawn as three chords; `sign` is +1 on the
// right of the web and -1 on the left, where the points are the mirror image.

// Under a flange whose underside lies at y, from the flange to the web.
Outline fillet_under(float sign, float a, float r, float y) {
    Outline o;
    add(o, sign * (a + r), y);
    add(o, sign * (a + r - s30 * r), y - one_minus_c30 * r);
    add(o, sign * (a + r - c30 * r), y - s30 * r);
    add(o, sign * a, y - r);
    return o;
}

// Over a flange whose top lies at y, from the web to the flange.
Outline fillet_over(float sign, float a, float r, float y) {
    Outline o;
    add(o, sign * a, y + r);
    add(o, sign * (a + r - c30 * r), y + r - s30 * r);
    add(o, sign * (a + r - s30 * r), y + r - c30 * r);
    add(o, sign * (a + r), y);
    return o;
}

// Over the bottom flange of a section without a top flange, from the flange to the web.
Outline fillet_on_base(float sign, float a, float r, float y) {
    Outline o;
    add(o, sign * (a + r), y);
    add(o, sign * (a + r - s30 * r), y + one_minus_c30 * r);
    add(o, sign * (a + r - c30 * r), y + s30 * r);
    add(o, sign * a, y + r);
    return o;
}

void append(Outline& o, const Outline& part) {
    for (size_t i = 0; i < part.x.size(); ++i) add(o, part.x[i], part.y[i]);
}

// The same points in the opposite order: the left side runs from the bottom flange up.
void append_reversed(Outline& o, const Outline& part) {
    for (size_t i = part.x.size(); i-- > 0;) add(o, part.x[i], part.y[i]);
}

Outline sharp_outline(const SectionPlates& s, float a, float yA, float yB) {
    Outline o;
    add(o, -s.bo / 2, s.H / 2);
    add(o, s.bo / 2, s.H / 2);
    add(o, s.bo / 2, yA);
    add(o, a, yA);
    add(o, a, yB);
    add(o, s.bu / 2, yB);
    add(o, s.bu / 2, yB - s.tu);
    add(o, -s.bu / 2, yB - s.tu);
    add(o, -s.bu / 2, yB);
    add(o, -a, yB);
    add(o, -a, yA);
    add(o, -s.bo / 2, yA);
    add(o, -s.bo / 2, s.H / 2);
    return o;
}

Outline both_flanges(const SectionPlates& s, float a, float yA, float yB) {
    Outline o;
    add(o, -s.bo / 2, s.H / 2);
    add(o, s.bo / 2, s.H / 2);
    add(o, s.bo / 2, yA);
    append(o, fillet_under(1, a, s.r, yA));
    append(o, fillet_over(1, a, s.r, yB));
    add(o, s.bu / 2, yB);
    add(o, s.bu / 2, yB - s.tu);
    add(o, -s.bu / 2, yB - s.tu);
    add(o, -s.bu / 2, yB);
    append_reversed(o, fillet_over(-1, a, s.r, yB));
    append_reversed(o, fillet_under(-1, a, s.r, yA));
    add(o, -s.bo / 2, yA);
    add(o, -s.bo / 2, s.H / 2);
    return o;
}

// An inverted T: the bottom flange with the web standing on it.
Outline bottom_flange_only(const SectionPlates& s, float a, float yC) {
    Outline o;
    add(o, -s.bu / 2, -s.H / 2);
    add(o, s.bu / 2, -s.H / 2);
    add(o, s.bu / 2, yC);
    append(o, fillet_on_base(1, a, s.r, yC));
    add(o, a, yC + s.hw);
    add(o, -a, yC + s.hw);
    append_reversed(o, fillet_on_base(-1, a, s.r, yC));
    add(o, -s.bu / 2, yC);
    add(o, -s.bu / 2, -s.H / 2);
    return o;
}

// A T: the top flange with the web hanging from it.
Outline top_flange_only(const SectionPlates& s, float a, float yA) {
    Outline o;
    add(o, -s.bo / 2, s.H / 2);
    add(o, s.bo / 2, s.H / 2);
    add(o, s.bo / 2, yA);
    append(o, fillet_under(1, a, s.r, yA));
    add(o, a, yA - s.hw);
    add(o, -a, yA - s.hw);
    append_reversed(o, fillet_under(-1, a, s.r, yA));
    add(o, -s.bo / 2, yA);
    add(o, -s.bo / 2, s.H / 2);
    return o;
}

}  // namespace

SectionPlates section_plates(const Model& model, int section) {
    SectionPlates s;
    if (section < 1 || section > max_sections) return s;
    auto value = [&](int column) {
        return static_cast<float>(model.section_data(section, column));
    };
    s.bo = value(sec_bo);
    s.to = value(sec_to);
    s.hw = value(sec_hw);
    s.tw = value(sec_tw);
    s.bu = value(sec_bu);
    s.tu = value(sec_tu);
    s.r = value(sec_r);
    s.H = s.to + s.hw + s.tu;
    return s;
}

Outline section_outline(const SectionPlates& s) {
    const float a = s.tw / 2;
    const float yA = s.H / 2 - s.to;         // underside of the top flange
    const float yB = s.H / 2 - s.to - s.hw;  // top of the bottom flange
    const float yC = -s.H / 2 + s.tu;
    if (s.r < 9.999999747378752e-05f) return sharp_outline(s, a, yA, yB);
    if (s.bu > 1 && s.bo > 1) return both_flanges(s, a, yA, yB);
    if (s.bu > 1) return bottom_flange_only(s, a, yC);
    if (s.bo > 1) return top_flange_only(s, a, yA);
    return {};
}

}  // namespace tarnovel
