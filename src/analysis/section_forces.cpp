/*
 * Turns the six end forces per element from the first-order analysis into start, middle and end
 * values of Nx, Vz and My in kN and kNm, then scans the deflections and those curves for the
 * extremes of a solve. section_force_curves comes first; result_extremes reads only the vectors it
 * fills, so both must describe the same elements.
 */
#include "analysis/section_forces.h"

namespace tarnovel {
namespace {

constexpr double extreme_start = 1.0000000150474662e30;

// A NaN value fails the comparison and never replaces the extreme; raise below works the same way.
void lower(double& extreme, double value) {
    if (value < extreme) extreme = value;
}

void raise(double& extreme, double value) {
    if (value > extreme) extreme = value;
}

}  // namespace

SectionForceCurves section_force_curves(const std::vector<double>& F,
                                        const std::vector<double>& lengths) {
    const size_t n = lengths.size();
    SectionForceCurves c;
    // Every curve gets one zero per length, so an element whose forces F lacks still shows 0.
    for (auto* v : {&c.Nx_start, &c.Nx_mid, &c.Nx_end, &c.Vz_start, &c.Vz_mid, &c.Vz_end,
                    &c.My_start, &c.My_mid, &c.My_end})
        v->assign(n, 0.0);
    // Stops at the shorter of lengths and F's complete groups of six: with 2 lengths and 10
    // forces, element 1 would need F[11], so it stays 0.
    for (size_t k = 0; k < n && 6 * k + 5 < F.size(); ++k) {
        const double* f = &F[6 * k];
        c.Nx_start[k] = f[0] * factor_kN;
        c.Nx_end[k] = f[3] * factor_kN;
        c.Nx_mid[k] = (c.Nx_start[k] + c.Nx_end[k]) * 0.5;
        c.Vz_start[k] = f[1] * factor_kN;
        c.Vz_end[k] = f[4] * factor_kN;
        c.Vz_mid[k] = (c.Vz_start[k] + c.Vz_end[k]) * 0.5;
        c.My_start[k] = f[2] * factor_kNm;
        c.My_end[k] = f[5] * factor_kNm;
        // About L / 8 in metres: for L = 1000 mm the lever is about 0.125, so My_start 10, My_end
        // 20, Vz_start 5 and Vz_end 3 give a middle moment of about 15 + 0.125 * 2 = 15.25 kNm.
        const double lever = lengths[k] * factor_mid_moment;
        c.My_mid[k] = (c.My_start[k] + c.My_end[k]) * 0.5 + lever * (c.Vz_start[k] - c.Vz_end[k]);
    }
    return c;
}

void result_extremes(const std::vector<double>& w, const SectionForceCurves& c, SolveResults& r) {
    // With no deflections and no elements, every minimum stays above its maximum.
    r.w_min = r.Nx_min = r.Vz_min = r.My_min = extreme_start;
    r.w_max = r.Nx_max = r.Vz_max = r.My_max = -extreme_start;
    for (double v : w) lower(r.w_min, v), raise(r.w_max, v);
    for (size_t k = 0; k < c.Nx_start.size(); ++k) {
        for (double v : {c.Nx_start[k], c.Nx_end[k]}) lower(r.Nx_min, v), raise(r.Nx_max, v);
        for (double v : {c.Vz_start[k], c.Vz_end[k]}) lower(r.Vz_min, v), raise(r.Vz_max, v);
        // Only My includes a middle value, because the Nx and Vz middles are averages of the ends
        // and cannot exceed them.
        for (double v : {c.My_start[k], c.My_mid[k], c.My_end[k]})
            lower(r.My_min, v), raise(r.My_max, v);
    }
}

}  // namespace tarnovel
