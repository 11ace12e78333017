// The outline of a cross-section as the Plot Section dialog draws it: its corners in mm,
// x across the section from the centre line of the web and y upwards from half the height,
// in single precision.
#pragma once

#include <vector>

#include "model/model.h"

namespace tarnovel {

// The plate dimensions of one section in single precision, and its height to + hw + tu.
struct SectionPlates {
    float bo = 0, to = 0, hw = 0, tw = 0, bu = 0, tu = 0, r = 0;
    float H = 0;
};

// Row `section` (1..max_sections) of section_data; all zero for any other number.
SectionPlates section_plates(const Model& model, int section);

// The corners in drawing order, the last equal to the first: 13 without fillets, 25 with
// both flanges, 15 with one flange; empty when the section has fillets but neither flange
// is wider than 1 mm.
struct Outline {
    std::vector<float> x, y;
};

Outline section_outline(const SectionPlates& s);

}  // namespace tarnovel
