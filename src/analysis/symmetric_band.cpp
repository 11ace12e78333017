#include "analysis/symmetric_band.h"

#include <algorithm>
#include <cmath>

#include "analysis/lapack.h"

namespace tarnovel {

SymmetricBand make_symmetric_band(int order, int bandwidth) {
    SymmetricBand a;
    a.order = std::max(order, 0);
    a.bandwidth = std::max(bandwidth, 0);
    a.lower.assign(static_cast<size_t>(a.bandwidth + 1) * a.order, 0.0);
    return a;
}

bool in_lower_band(const SymmetricBand& a, int i, int j) {
    return j >= 0 && j <= i && i < a.order && i - j <= a.bandwidth;
}

double band_value(const SymmetricBand& a, int i, int j) {
    if (i < j) std::swap(i, j);
    return in_lower_band(a, i, j) ? band_entry(a, i, j) : 0.0;
}

Eigen::MatrixXd dense_matrix(const SymmetricBand& a) {
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(a.order, a.order);
    for (int j = 0; j < a.order; ++j) {
        const int last = std::min(a.order - 1, j + a.bandwidth);
        for (int i = j; i <= last; ++i) m(i, j) = m(j, i) = band_entry(a, i, j);
    }
    return m;
}

bool all_finite(const SymmetricBand& a) {
    return std::all_of(a.lower.begin(), a.lower.end(), [](double v) { return std::isfinite(v); });
}

bool all_zero(const SymmetricBand& a) {
    return std::all_of(a.lower.begin(), a.lower.end(), [](double v) { return v == 0.0; });
}

bool every_row_coupled(const SymmetricBand& a) {
    std::vector<char> coupled(a.order, 0);
    for (int j = 0; j < a.order; ++j) {
        const int last = std::min(a.order - 1, j + a.bandwidth);
        for (int i = j + 1; i <= last; ++i) {
            if (band_entry(a, i, j) != 0.0) coupled[i] = coupled[j] = 1;
        }
    }
    return std::all_of(coupled.begin(), coupled.end(), [](char c) { return c != 0; });
}

// Written out rather than BLAS's dsbmv, whose calls per column cost more than the few dozen
// multiplications of a member's band.
void band_product(const SymmetricBand& a, double alpha, const double* x, double* y) {
    const int n = a.order, kd = a.bandwidth, ld = kd + 1;
    std::fill(y, y + n, 0.0);
    for (int j = 0; j < n; ++j) {
        const double* column = a.lower.data() + static_cast<size_t>(ld) * j;
        const double axj = alpha * x[j];
        const int m = std::min(kd, n - 1 - j);
        double sum = column[0] * x[j];
        for (int i = 1; i <= m; ++i) {
            y[j + i] += column[i] * axj;
            sum += column[i] * x[j + i];
        }
        y[j] += alpha * sum;
    }
}

// Each row's sum in double-double arithmetic: every product split exactly into its double
// and its rounding error (a fused multiply-add), every sum into its double and its error
// (Knuth's two-sum), the errors summed apart. As accurate as a sum in twice the precision of
// double, and faster than the x87's extended precision. On x86-64 a second copy is compiled
// for processors with fused multiply-add instructions and picked when the program loads:
// without them every fma is a call into the maths library, a third of the product's time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("fma", "default")))
#endif
std::vector<long double>
extended_product(const SymmetricBand& a, const Eigen::VectorXd& x) {
    if (x.size() != a.order) return {};
    const int n = a.order, kd = a.bandwidth, ld = kd + 1;
    std::vector<long double> y(static_cast<size_t>(n));
    const double* lower = a.lower.data();
    for (int i = 0; i < n; ++i) {
        double sum = 0.0, error = 0.0;
        const auto add = [&](double aij, double xj) {
            const double p = aij * xj;
            const double pe = std::fma(aij, xj, -p);
            const double t = sum + p;
            const double z = t - sum;
            error += (sum - (t - z)) + (p - z) + pe;
            sum = t;
        };
        // Row i: A(i, j) for j < i from the columns to the left, then the column of i.
        for (int j = std::max(0, i - kd); j < i; ++j)
            add(lower[static_cast<size_t>(i - j) + static_cast<size_t>(ld) * j], x(j));
        const double* column = lower + static_cast<size_t>(ld) * i;
        const int last = std::min(kd, n - 1 - i);
        for (int k = 0; k <= last; ++k) add(column[k], x(i + k));
        y[static_cast<size_t>(i)] = static_cast<long double>(sum) + static_cast<long double>(error);
    }
    return y;
}

SymmetricBand principal_band(const SymmetricBand& a, const std::vector<int>& keep) {
    const int n = static_cast<int>(keep.size());
    // The kept indices ascend, so a kept pair lies no further apart than in A: the new band
    // ends for column q at the last kept row within A's band of keep[q].
    int bandwidth = 0;
    for (int q = 0, p = 0; q < n; ++q) {
        p = std::max(p, q);
        while (p + 1 < n && keep[p + 1] - keep[q] <= a.bandwidth) ++p;
        bandwidth = std::max(bandwidth, p - q);
    }
    SymmetricBand b = make_symmetric_band(n, bandwidth);
    for (int q = 0; q < n; ++q) {
        for (int p = q; p < n && p - q <= bandwidth; ++p) {
            if (keep[p] - keep[q] > a.bandwidth) break;
            band_entry(b, p, q) = band_entry(a, keep[p], keep[q]);
        }
    }
    return b;
}

}  // namespace tarnovel
