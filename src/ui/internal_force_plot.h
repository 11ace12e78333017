// The lower plot of the results dialog: the normal force, the shear force and the bending
// moment along the member, each through the start, middle and end value of every element.
#pragma once

#include <vector>

#include "analysis/solve_results.h"
#include "kit/kit.h"
#include "model/model.h"

namespace tarnovel {

// The P = 3 n_elements + 2 points of the force curves: positions and the values of one
// quantity, in single precision. A curve starts at (0, 0), runs through the start, middle
// and end value of each element (a vertical step where neighbours differ) and returns to 0
// at the member's end.
struct ForcePoints {
    std::vector<float> x, Nx, Vz, My;
};
ForcePoints internal_force_points(kit::Kit& kit, Model& model, const SectionForceCurves& curves);

// Draws into internal_force_field of the current dialog the quantities whose check boxes are set.
void plot_internal_forces(kit::Kit& kit, Model& model, const SectionForceCurves& curves);

}  // namespace tarnovel
