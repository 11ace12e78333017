// The drawing of one cross-section to scale: its hatched outline, the axes through the
// centroid, the markers of the centroid ("S") and the shear centre ("M"), and a scale in mm
// under it and one to its left.
#pragma once

#include "kit/kit.h"
#include "model/model.h"

namespace tarnovel {

// Draws section `section` (1..max_sections, else nothing) of section_data into the kit's
// current surface, replacing what it showed. The units span 0.7 times the largest of the flange
// widths and the height on either side of the section's middle.
void draw_section(kit::Kit& kit, const Model& model, int section);

}  // namespace tarnovel
