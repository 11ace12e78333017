// What a solve hands to the results dialog.
#pragma once

#include <Eigen/Core>
#include <vector>

namespace tarnovel {

// Section forces at the start, middle and end of each element (index k - 1 for element k):
// Nx and Vz [kN], My [kNm].
struct SectionForceCurves {
    std::vector<double> Nx_start, Nx_mid, Nx_end;
    std::vector<double> Vz_start, Vz_mid, Vz_end;
    std::vector<double> My_start, My_mid, My_end;
};

// The critical load factors of the four modes and the extremes of the first-order results:
// w [mm], Nx and Vz [kN], My [kNm].
struct SolveResults {
    double mu_LT = 0, mu_T = 0, mu_BKy = 0, mu_BKz = 0;
    double w_min = 0, w_max = 0, Nx_min = 0, Nx_max = 0;
    double Vz_min = 0, Vz_max = 0, My_min = 0, My_max = 0;
};

// The results dialog as the solve sees it: shown with the results, it returns when the user
// has closed it and changes none of them. The windows implement it; tests record it.
class ResultsView {
  public:
    virtual ~ResultsView() = default;
    // node_deflections: w [mm] per finite-element node; eigenmodes: n_nodes x 10, the
    // columns of each mode as its row of buckling_modes lists them.
    virtual void show_results_dialog(const std::vector<double>& node_deflections,
                                     const Eigen::MatrixXd& eigenmodes,
                                     const SectionForceCurves& curves,
                                     const SolveResults& results) = 0;
};

}  // namespace tarnovel
