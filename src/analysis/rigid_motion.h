// Whether what holds the member (supports, springs at points, bedding and shear stiffness
// along beams) leaves a rigid motion free in the degrees of freedom of an analysis. Such a
// member is a mechanism: its stiffness is singular, and a factorization or an eigen
// solution would turn rounding noise into a plausible-looking number.
#pragma once

#include "analysis/buckling_modes.h"
#include "model/model.h"

namespace tarnovel {

// The first-order analysis moves the member along its axis (u) and in its vertical plane
// (w with phi_y); a buckling mode moves it as its row of buckling_modes says (RigidMotions).
// A support holds when its flag is 1; springs at one point hold only when their rows add up
// to a positive value (lateral springs per height); rows off the member hold nothing.
// Reads the stored mesh (ndiv of every beam must be current) and shows nothing.
bool is_first_order_mechanism(const Model& model);
bool is_mechanism(const Model& model, BucklingMode mode);  // false for a number that is no mode

}  // namespace tarnovel
