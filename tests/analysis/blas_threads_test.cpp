// The analyses run the BLAS on one thread.
#include "analysis/blas_threads.h"

#include <gtest/gtest.h>

#include "analysis/eigen_solution.h"

extern "C" int openblas_get_num_threads() __attribute__((weak));

namespace tarnovel {
namespace {

TEST(BlasThreads, OneThreadAfterTheCall) {
    // A LAPACK call of the analyses, which links the BLAS into this test as into the program.
    Eigen::MatrixXd K = Eigen::MatrixXd::Identity(2, 2), G = -Eigen::MatrixXd::Identity(2, 2);
    Eigen::VectorXd phi = Eigen::VectorXd::Zero(2);
    double lambda = 0;
    AnalysisOutcome status = AnalysisOutcome::eigen_solution_failed;
    solve_generalized_eigen(K, G, lambda, phi, 2, status);
    ASSERT_EQ(status, AnalysisOutcome::success);
    if (openblas_get_num_threads == nullptr) GTEST_SKIP() << "the BLAS is not OpenBLAS";
    use_one_blas_thread();
    EXPECT_EQ(openblas_get_num_threads(), 1);
    use_one_blas_thread();  // again: nothing changes
    EXPECT_EQ(openblas_get_num_threads(), 1);
}

}  // namespace
}  // namespace tarnovel
