// The section-force curves in kN and kNm from the end forces of the first-order analysis,
// and the extremes of a solve.
#pragma once

#include <vector>

#include "analysis/solve_results.h"

namespace tarnovel {

// The single-precision factors 0.001, 1e-6 and 0.000125 widened to double: the results keep
// the values the program has always shown.
constexpr double factor_kN = 0.0010000000474974513;
constexpr double factor_kNm = 9.999999974752427e-07;
constexpr double factor_mid_moment = 1.250000059371814e-04;

// Values of element k from its end forces F (N, V, M at the start, then at the end [N, N mm],
// six per element) and its length L [mm]: the middle moment adds (Vs - Ve) L / 8 of the
// uniform load between the ends.
SectionForceCurves section_force_curves(const std::vector<double>& end_forces,
                                        const std::vector<double>& element_lengths);

// Smallest and largest w, Nx and Vz at the element ends, and My at start, middle and end.
// Starts from +-1e30 in single precision widened to double.
void result_extremes(const std::vector<double>& node_deflections, const SectionForceCurves& curves,
                     SolveResults& results);

}  // namespace tarnovel
