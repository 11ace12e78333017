// The four buckling modes and everything that differs from one to the next, in one table:
// the support rule, the buckling system, the mechanism test, the analysis, the solve
// sequence and the results dialog all read it, so a mode is changed here and only here.
#pragma once

#include <array>
#include <optional>

#include "analysis/solve_results.h"

namespace tarnovel {

// Lateral torsional, torsional, flexural about y and about z. The numbers are the order in
// which the solve runs them and the results dialog's radio group lists them.
enum class BucklingMode { LT = 1, T = 2, BKy = 3, BKz = 4 };

constexpr int n_buckling_modes = 4;

constexpr int dofs_per_node = 7;

// Degrees of freedom of a node: u, v, phi_z, w, phi_y, phi_x, phi_x' (1-based positions).
constexpr int dof_u = 1, dof_v = 2, dof_phi_z = 3, dof_w = 4, dof_phi_y = 5, dof_phi_x = 6,
              dof_warp = 7;

// The rigid motions of the member that the free degrees of freedom of a mode allow, which
// supports, springs and bedding have to hold.
enum class RigidMotions {
    lateral_and_twist,  // v with phi_z, and phi_x
    twist,              // phi_x alone
    vertical,           // w with phi_y
    lateral,            // v with phi_z
};

// A column of eigenmodes (1-based) and the degree of freedom of every node that it takes.
struct ModeColumn {
    int column = 0;
    int position = 0;
};

struct BucklingModeRow {
    BucklingMode mode;
    // "LT", "T", "BKy", "BKz": also the end of the failure message
    // "Error - Critical Loadfactor µ<name>".
    const char* name;
    // 1 for a degree of freedom (u, v, phi_z, w, phi_y, phi_x, phi_x') that the mode
    // suppresses at every node, whatever the supports say.
    std::array<int, dofs_per_node> suppressed;
    // The mode's columns of eigenmodes, the first n_columns of columns.
    int n_columns;
    std::array<ModeColumn, 4> columns;
    // Where the solve keeps the mode's critical load factor.
    double SolveResults::*factor;
    // Whether the mode sees only the normal forces of the first-order analysis.
    bool normal_forces_only;
    RigidMotions motions;
};

constexpr std::array<BucklingModeRow, n_buckling_modes> buckling_modes = {{
    {BucklingMode::LT,
     "LT",
     {1, 0, 0, 1, 1, 0, 0},
     4,
     {{{1, dof_v}, {2, dof_phi_x}, {3, dof_phi_z}, {4, dof_warp}}},
     &SolveResults::mu_LT,
     false,
     RigidMotions::lateral_and_twist},
    {BucklingMode::T,
     "T",
     {1, 1, 1, 1, 1, 0, 0},
     2,
     {{{5, dof_phi_x}, {6, dof_warp}}},
     &SolveResults::mu_T,
     true,
     RigidMotions::twist},
    {BucklingMode::BKy,
     "BKy",
     {1, 1, 1, 0, 0, 1, 1},
     2,
     {{{7, dof_w}, {8, dof_phi_y}}},
     &SolveResults::mu_BKy,
     false,
     RigidMotions::vertical},
    {BucklingMode::BKz,
     "BKz",
     {1, 0, 0, 1, 1, 1, 1},
     2,
     {{{9, dof_v}, {10, dof_phi_z}}},
     &SolveResults::mu_BKz,
     false,
     RigidMotions::lateral},
}};

// The number of columns of eigenmodes: every mode's columns side by side.
constexpr int n_eigenmode_columns = 10;

// Whether mode is one of the four (an enum can be made to hold any number).
constexpr bool is_buckling_mode(BucklingMode mode) {
    return static_cast<int>(mode) >= 1 && static_cast<int>(mode) <= n_buckling_modes;
}

// A mode's place in the table, 0-3.
constexpr int mode_index(BucklingMode mode) {
    return static_cast<int>(mode) - 1;
}

// The row of a mode; mode must be one of the four.
constexpr const BucklingModeRow& buckling_mode_row(BucklingMode mode) {
    return buckling_modes[static_cast<size_t>(mode_index(mode))];
}

// The mode of number 1-4 (the order of the table); none for other numbers.
constexpr std::optional<BucklingMode> buckling_mode_number(int number) {
    if (number < 1 || number > n_buckling_modes) return std::nullopt;
    return static_cast<BucklingMode>(number);
}

// Whether the mode's columns of eigenmodes include one that takes position.
constexpr bool mode_shows(BucklingMode mode, int position) {
    const BucklingModeRow& row = buckling_mode_row(mode);
    for (int c = 0; c < row.n_columns; ++c)
        if (row.columns[static_cast<size_t>(c)].position == position) return true;
    return false;
}

// The table's rows are in the order of the enum.
static_assert(buckling_modes[0].mode == BucklingMode::LT &&
              buckling_modes[1].mode == BucklingMode::T &&
              buckling_modes[2].mode == BucklingMode::BKy &&
              buckling_modes[3].mode == BucklingMode::BKz);

}  // namespace tarnovel
