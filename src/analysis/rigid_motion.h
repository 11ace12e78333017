// Whether what holds the member (supports, springs at points, bedding and shear stiffness
// along beams) leaves a rigid motion free in the degrees of freedom of an analysis. Such a
// member is a mechanism: its stiffness is singular, and a factorization or an eigen
// solution would turn rounding noise into a plausible-looking number.
#pragma once

#include "model/model.h"

namespace tarnovel {

// mode 0: the first-order analysis (u; w with phi_y); 1 LT (v with phi_z, and phi_x);
// 2 T (phi_x); 3 BKy (w with phi_y); 4 BKz (v with phi_z).
// A support holds when its flag is 1; springs at one point hold only when their rows add up
// to a positive value (lateral springs per height); rows off the member hold nothing.
// Reads the stored mesh (ndiv of every beam must be current) and shows nothing.
bool is_mechanism(const Model& model, int mode);

}  // namespace tarnovel
