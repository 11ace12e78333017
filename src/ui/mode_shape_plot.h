// The upper plot of the results dialog: the first-order deflection w(x) with the chosen
// components of one buckling mode, scaled to the deflection's size.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "kit/kit.h"
#include "model/model.h"

namespace tarnovel {

// The factor on the mode shapes (largest value 1): the deflection's range (fw 1 when the
// deflection is shown, else 0) over the modes' range (2 when a mode component is shown,
// else 1), at least 1, and 1 when the quotient is not a number. Single precision.
float mode_scale(float fw, float wmin, float wmax, bool any_mode);

// Draws into mode_shape_field of the current dialog, which must be the results dialog, and gives
// the six mode check boxes the captions of the chosen mode, clearing the others.
void plot_mode_shapes(kit::Kit& kit, Model& model, const std::vector<double>& node_deflections,
                      const Eigen::MatrixXd& eigenmodes);

}  // namespace tarnovel
