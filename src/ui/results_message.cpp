/*
 * Builds the results text one line at a time and shows it in a single information box.
 * show_results_dialog ignores its deflection, mode and curve arguments, so only the values in
 * SolveResults appear. result_number formats every value.
 */
#include "ui/results_message.h"

#include <cmath>
#include <cstdio>

namespace tarnovel {
namespace {

std::string factor_line(const char* name, double value) {
    return std::string(name) + " = " + result_number(value) + "\n";
}

std::string extreme_line(const char* name, double low, double high) {
    return std::string(name) + "  min " + result_number(low) + "  max " + result_number(high) +
           "\n";
}

}  // namespace

std::string result_number(double value) {
    // NaN and the infinities get fixed words before snprintf is reached.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
    char text[32];
    // %.5g keeps 5 significant digits and switches to exponent form for large magnitudes: 123456.7
    // gives 1.2346e+05, and 0.5 gives 0.5.
    std::snprintf(text, sizeof text, "%.5g", value);
    return text;
}

std::string results_text(const SolveResults& r) {
    std::string text = "Critical load factors\n";
    text += factor_line("mu_LT ", r.mu_LT);
    text += factor_line("mu_T  ", r.mu_T);
    text += factor_line("mu_BKy", r.mu_BKy);
    text += factor_line("mu_BKz", r.mu_BKz);
    text += "\nExtreme values\n";
    text += extreme_line("w [mm]  ", r.w_min, r.w_max);
    text += extreme_line("Nx [kN] ", r.Nx_min, r.Nx_max);
    text += extreme_line("Vz [kN] ", r.Vz_min, r.Vz_max);
    text += extreme_line("My [kNm]", r.My_min, r.My_max);
    return text;
}

void ResultsMessage::show_results_dialog(const std::vector<double>&, const Eigen::MatrixXd&,
                                         const SectionForceCurves&, const SolveResults& results) {
    kit_.message_box(kit::Buttons::ok, kit::Icon::information, 1, results_text(results), "Results");
}

}  // namespace tarnovel
