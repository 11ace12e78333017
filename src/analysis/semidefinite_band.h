// Whether a symmetric band matrix that ought to be positive semi-definite (the geometric
// stiffness of a mode that nothing compresses) is regular, singular, or plainly indefinite,
// from a Cholesky factorization that passes over the pivots that rounding cannot tell from 0.
#pragma once

#include <vector>

#include "analysis/symmetric_band.h"

namespace tarnovel {

enum class Definiteness {
    positive_definite,  // every pivot clearly above 0
    singular,           // some pivot no larger than rounding, none clearly below 0
    indefinite,         // some pivot clearly below 0
};

// A pivot p_j (the Schur complement's diagonal entry, the square of the Cholesky pivot) counts
// as 0 when |p_j| <= this share of scale[j]. The geometric stiffness comes from section
// forces of a first-order analysis: where a part of the member carries no force it holds at
// most their rounding, about 1e-16 of the largest force times the number of elements, and
// the pivots of that part stay at that level. Where the member carries a force, a pivot is
// about the share of that force in the largest times a fair part of its diagonal entry (the
// pivots of a string under tension do not shrink with the mesh): on the benchmark's members
// of 1000 elements and the members of the oracle tests, a pivot that is not 0 is 1.5e-3 to 1
// of its scale (the G of the member's largest forces), and the zero ones are exactly 0. 1e-9
// lies far from both; a force a millionth of the largest still counts.
constexpr double semidefinite_pivot_share = 1e-9;

// The band Cholesky factorization of A without pivoting; a pivot within
// semidefinite_pivot_share scale[j] of 0 counts as 0 and its column is dropped, as a
// semi-definite matrix allows. scale holds a positive size for every row: the diagonal entry
// that the member's largest forces would make there (the buckling system's geometric scale).
Definiteness semidefinite_definiteness(const SymmetricBand& A, const std::vector<double>& scale);

}  // namespace tarnovel
