// The program's floating-point environment: all five IEEE exceptions masked (an invalid or
// overflowing operation gives NaN or an infinity and the computation goes on), results
// below the normal range flushed to zero and, where the processor supports it, such
// inputs read as zero. The program sets it first; tests set it in their setup.
#pragma once

namespace tarnovel {

void set_floating_point_environment();

}  // namespace tarnovel
