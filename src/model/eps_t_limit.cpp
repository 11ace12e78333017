/*
 * Clamps a loaded eps_T limit into the field's range.
 */
#include "model/eps_t_limit.h"

#include <cmath>

namespace tarnovel {

double eps_t_limit_in_field_range(double limit) {
    // Tested first: NaN fails both comparisons below and would pass through.
    if (std::isnan(limit)) return eps_t_limit_after_new;
    if (limit < eps_t_limit_smallest) return eps_t_limit_smallest;
    if (limit > eps_t_limit_largest) return eps_t_limit_largest;
    return limit;
}

}  // namespace tarnovel
