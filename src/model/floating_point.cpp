#include "model/floating_point.h"

#include <cfenv>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace tarnovel {

void set_floating_point_environment() {
    std::fesetenv(FE_DFL_ENV);  // round to nearest, every exception masked (no traps)
#if defined(__SSE__) || defined(__x86_64__)
    // Flush-to-zero (bit 15) and denormals-are-zero (bit 6) of the SSE control register.
    _mm_setcsr(_mm_getcsr() | 0x8040u);
#endif
}

}  // namespace tarnovel
