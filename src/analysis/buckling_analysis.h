// One linear buckling analysis of the meshed member: the critical load factor lambda of
// (K + lambda G) x = 0 and its mode shape, for lateral torsional (LT), torsional (T) or
// flexural buckling about y (BKy) or z (BKz).
#pragma once

#include <Eigen/Core>
#include <optional>
#include <vector>

#include "analysis/analysis_outcome.h"
#include "analysis/banded_eigen_solution.h"
#include "analysis/buckling_modes.h"
#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Which eigen solution gave the result of a buckling analysis: none when it stopped before
// one ran (bad arguments, a mechanism).
enum class EigenPath { none, banded, dense };

// How a buckling analysis solves its eigenvalue problem, and how it went. With
// banded_allowed the banded solution settles every mode; without it the dense one does
// (the reference that the tests hold the banded one to). Both give the same critical
// value by the same rule; the banded one takes a small fraction of the time and memory.
struct BucklingSolver {
    bool banded_allowed = true;
    BandedEigenOptions banded;
    // Set by the analysis: the path that gave the result and, when the banded solution ran,
    // its outcome and its work.
    EigenPath path = EigenPath::none;
    std::optional<BandedOutcome> banded_outcome;
    BandedEigenWork work;
};

// Assembles K (elements, springs along beams and at points) and G (from the section forces
// end_forces of the first-order analysis [N, N mm], six per element, the beam loads and the
// heights of the loads at points), suppresses what the mode does not use and what the
// supports fix, and solves. The mesh must be current (n_elements, n_nodes, ndiv).
// On success (analysis_status success) critical_load_factor is set and the mode's columns of
// eigenmodes (n_nodes x 10; the columns of its row of buckling_modes) are written and scaled
// to a largest absolute value of 1. Otherwise critical_load_factor is 0, eigenmodes untouched
// and analysis_status says why: bad_arguments (a number that is no mode, counts that do not
// fit the mesh, too few end forces, eigenmodes too small), member_not_held (a rigid motion of
// the mode left free), not_positive_definite (the stiffness on the mode's free degrees of
// freedom is not: a negative spring), not_finite (a matrix held a value that is not finite),
// eigen_solution_failed (the dense eigen solution failed, or the banded one could prove no
// value) or out_of_memory.
void buckling_analysis(kit::UserPort& user, Model& model, BucklingMode mode, int n_end_forces,
                       const std::vector<double>& end_forces, double& critical_load_factor,
                       Eigen::MatrixXd& eigenmodes, AnalysisOutcome& analysis_status,
                       BucklingSolver& solver);

// The same with the banded solution tried first and its default options.
void buckling_analysis(kit::UserPort& user, Model& model, BucklingMode mode, int n_end_forces,
                       const std::vector<double>& end_forces, double& critical_load_factor,
                       Eigen::MatrixXd& eigenmodes, AnalysisOutcome& analysis_status);

}  // namespace tarnovel
