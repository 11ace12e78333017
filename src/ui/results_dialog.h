// The results dialog: the critical load factors and the extremes of the first-order
// results, and the plots of the mode shapes and the section forces, shown after a solve
// until the user closes it.
#pragma once

#include "analysis/solve_results.h"
#include "ui/program.h"

namespace tarnovel {

class ResultsDialog : public ResultsView {
  public:
    explicit ResultsDialog(Program& program) : program_(program) {}
    // Loads the results dialog (results_dialog_id), fills its fields, draws both plots and waits:
    // "Refresh" draws them again with the current choices, "Cancel" (also the close box) unloads
    // the dialog and returns. Every other event is taken and does nothing.
    void show_results_dialog(const std::vector<double>& node_deflections,
                             const Eigen::MatrixXd& eigenmodes, const SectionForceCurves& curves,
                             const SolveResults& results) override;

  private:
    Program& program_;
};

}  // namespace tarnovel
