#include "analysis/blas_threads.h"

#include <mutex>

// OpenBLAS's own call; weak, so that another BLAS without it still links.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace tarnovel {

void use_one_blas_thread() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
    });
}

}  // namespace tarnovel
