// A symmetric matrix whose entries lie near its diagonal, kept as its lower band: the
// stiffness matrices of a member, where a finite-element node couples only with its
// neighbours, take a few dozen values per row instead of a full row.
#pragma once

#include <Eigen/Core>
#include <vector>

namespace tarnovel {

// The entries A(i, j) with j <= i <= j + bandwidth (0-based) of a symmetric matrix of the
// given order, column by column: A(i, j) at lower[(i - j) + (bandwidth + 1) j]. This is
// LAPACK's lower band storage ("L") with the leading dimension bandwidth + 1; the places
// past the last row hold 0.
struct SymmetricBand {
    int order = 0;
    int bandwidth = 0;
    std::vector<double> lower;
};

// A band of zeros; order and bandwidth below 0 count as 0.
SymmetricBand make_symmetric_band(int order, int bandwidth);

// Whether (i, j) lies in the stored lower band: 0 <= j <= i < order, i - j <= bandwidth.
bool in_lower_band(const SymmetricBand& a, int i, int j);

// The stored entry A(i, j); (i, j) must lie in the lower band.
inline double& band_entry(SymmetricBand& a, int i, int j) {
    return a.lower[static_cast<size_t>(i - j) + static_cast<size_t>(a.bandwidth + 1) * j];
}
inline double band_entry(const SymmetricBand& a, int i, int j) {
    return a.lower[static_cast<size_t>(i - j) + static_cast<size_t>(a.bandwidth + 1) * j];
}

// A(i, j) for any i, j inside the matrix, from the lower band by symmetry; 0 outside the band.
double band_value(const SymmetricBand& a, int i, int j);

// The full symmetric matrix, both triangles from the lower band.
Eigen::MatrixXd dense_matrix(const SymmetricBand& a);

// Whether every stored entry is finite.
bool all_finite(const SymmetricBand& a);

// Whether every stored entry is 0.
bool all_zero(const SymmetricBand& a);

// Whether every row has a non-zero entry off the diagonal: no row is coupled with nothing.
bool every_row_coupled(const SymmetricBand& a);

// y := alpha A x for x and y of a.order values each (BLAS's symmetric band product).
void band_product(const SymmetricBand& a, double alpha, const double* x, double* y);

// A x with every product and sum carried in twice the precision of double, returned in
// extended precision (long double); empty unless x has a.order values.
// Residuals of eigenvectors cancel to a small part of A x, which double rounding would drown.
std::vector<long double> extended_product(const SymmetricBand& a, const Eigen::VectorXd& x);

// The rows and columns keep (ascending, each in 0..order - 1) of A, as a band of the smallest
// bandwidth that holds the kept entries.
SymmetricBand principal_band(const SymmetricBand& a, const std::vector<int>& keep);

}  // namespace tarnovel
