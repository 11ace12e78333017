/*
 * Factors a copy of the band column by column, so A stays unchanged. A pivot within the rounding
 * share of its scale is passed over, and its column is not eliminated, which marks the result
 * singular. The first pivot clearly below zero returns indefinite at once.
 */
#include "analysis/semidefinite_band.h"

#include <algorithm>
#include <cmath>

namespace tarnovel {

Definiteness semidefinite_definiteness(const SymmetricBand& A, const std::vector<double>& scale) {
    SymmetricBand a = A;
    const int n = a.order, kd = a.bandwidth;
    Definiteness result = Definiteness::positive_definite;
    for (int j = 0; j < n; ++j) {
        const int last = std::min(n - 1, j + kd);
        const double pivot = band_entry(a, j, j);
        // A row with no scale entry gets a threshold of 0, so there an exact 0 counts as singular
        // and only a positive pivot is factored.
        const double zero =
            semidefinite_pivot_share * (j < static_cast<int>(scale.size()) ? scale[j] : 0.0);
        // Both tests are negated so that a NaN pivot fails them and returns indefinite.
        if (!(pivot > zero)) {
            if (!(pivot >= -zero)) return Definiteness::indefinite;
            // A zero pivot of a semi-definite matrix has a zero column below it: what
            // rounding left there goes with it.
            result = Definiteness::singular;
            continue;
        }
        const double l = std::sqrt(pivot);
        for (int i = j + 1; i <= last; ++i) band_entry(a, i, j) /= l;
        for (int k = j + 1; k <= last; ++k) {
            const double akj = band_entry(a, k, j);
            if (akj == 0.0) continue;
            for (int i = k; i <= last; ++i) band_entry(a, i, k) -= band_entry(a, i, j) * akj;
        }
    }
    return result;
}

}  // namespace tarnovel
