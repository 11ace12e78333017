// The results of a solve shown in one information box: the four critical load factors and
// the extreme first-order values.
#pragma once

#include <string>

#include "analysis/solve_results.h"
#include "kit/kit.h"

namespace tarnovel {

// A number in general format with 5 significant digits; infinities as "+inf" and "-inf",
// a value that is not a number as "NaN".
std::string result_number(double value);

// The text of the box: the four factors, then the minimum and maximum of w, Nx, Vz and My.
std::string results_text(const SolveResults& results);

class ResultsMessage : public ResultsView {
  public:
    explicit ResultsMessage(kit::Kit& kit) : kit_(kit) {}
    // Shows results_text in a box captioned "Results" and returns when it is closed.
    void show_results_dialog(const std::vector<double>& node_deflections,
                             const Eigen::MatrixXd& eigenmodes, const SectionForceCurves& curves,
                             const SolveResults& results) override;

  private:
    kit::Kit& kit_;
};

}  // namespace tarnovel
