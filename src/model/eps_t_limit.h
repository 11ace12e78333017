// The "maximum eps_T" setting from which the mesh takes the number of elements of each beam:
// the range of values that its field in the system view takes, and the value after New.
#pragma once

namespace tarnovel {

constexpr double eps_t_limit_smallest = 0.01;  // the field takes 0.01 .. 1.1
constexpr double eps_t_limit_largest = 1.1;
constexpr double eps_t_limit_after_new = 0.5;

// A limit that a model file carries, brought into the field's range so that the field can
// show the value the next solve uses: below 0.01 (0, a negative value, the -1 of a model
// saved without beams) gives 0.01, above 1.1 gives 1.1, one that is not a number gives the
// value after New. A value within the range stays exactly as it is.
double eps_t_limit_in_field_range(double limit);

}  // namespace tarnovel
