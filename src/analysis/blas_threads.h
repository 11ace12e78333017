// The number of threads of the BLAS under the analyses.
#pragma once

namespace tarnovel {

// Runs the BLAS and LAPACK routines on the calling thread alone; called by every analysis
// before its first routine, the first call does it. Measured on a machine whose eight cores
// were busy with other work: OpenBLAS's eight threads made the banded buckling analysis of
// 1000 elements 2 to 3 times slower (LT 50 ms against 15 ms) and the dense one of 100
// elements twice as slow (LT 2.0 s against 1.0 s), its threads spinning for work; the
// banded routines are too small and the dense driver's QZ steps too sequential for threads
// to pay even on an idle machine. A BLAS without the call is left as it is.
void use_one_blas_thread();

}  // namespace tarnovel
