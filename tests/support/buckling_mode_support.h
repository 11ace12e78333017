// The buckling modes for tests: every mode in the order of the table, and a mode printed by
// its name in the messages of failed checks.
#pragma once

#include <array>
#include <ostream>

#include "analysis/buckling_modes.h"

namespace tarnovel {

inline std::ostream& operator<<(std::ostream& out, BucklingMode mode) {
    return is_buckling_mode(mode) ? out << buckling_mode_row(mode).name
                                  : out << "mode " << static_cast<int>(mode);
}

namespace testing {

constexpr std::array<BucklingMode, n_buckling_modes> every_mode = {
    buckling_modes[0].mode, buckling_modes[1].mode, buckling_modes[2].mode, buckling_modes[3].mode};

}  // namespace testing
}  // namespace tarnovel
