// How an analysis, an eigen solution or a factorization ended. The solve sequence turns any
// outcome but success into the message box of the analysis that failed.
#pragma once

namespace tarnovel {

enum class AnalysisOutcome {
    success,
    // Counts or sizes that do not fit the mesh, a number that is no mode, or an argument that
    // LAPACK refused (a negative INFO): the caller's fault, not the model's.
    bad_arguments,
    // A rigid motion of the analysis is left free: no support, spring or bedding holds it.
    member_not_held,
    // A band LU factorization met an exactly zero pivot (a positive INFO).
    singular_stiffness,
    // A band Cholesky factorization met a pivot that is not positive (a positive INFO): in a
    // buckling mode, some free motion without positive strain energy (a negative spring).
    not_positive_definite,
    // A matrix or a result holds a value that is infinite or not a number.
    not_finite,
    // The dense eigenvalue driver failed, or the banded solution could prove no value (only
    // where a value lies below the smallest double).
    eigen_solution_failed,
    // The memory for the matrices or the workspace could not be had.
    out_of_memory,
};

// LAPACK's INFO as an outcome: 0 success, below 0 an argument refused, above 0 what
// failed_pivot says (singular_stiffness or not_positive_definite).
constexpr AnalysisOutcome lapack_outcome(int info, AnalysisOutcome failed_pivot) {
    if (info == 0) return AnalysisOutcome::success;
    return info < 0 ? AnalysisOutcome::bad_arguments : failed_pivot;
}

}  // namespace tarnovel
