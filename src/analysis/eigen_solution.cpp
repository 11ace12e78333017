#include "analysis/eigen_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "analysis/lapack.h"

namespace tarnovel {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The eigenvalue quotient, or +infinity for an infinite value, the first member of a complex
// pair, or a quotient that is not a number.
double eigen_quotient(double alphar, double alphai, double beta) {
    if (!(std::abs(beta) > eigen_tolerance && alphai < eigen_tolerance)) return infinity;
    const double quotient = alphar / beta;
    return std::isnan(quotient) ? infinity : quotient;
}

// Index of the smallest positive quotient (the later on ties), -1 when none was picked.
EigenSelection smallest_positive(const Eigen::VectorXd& quotient) {
    EigenSelection s{eigen_smallest_start, -1};
    for (Eigen::Index i = 0; i < quotient.size(); ++i) {
        const double q = quotient(i);
        if (!(q > 0.0)) continue;
        s.lambda = s.lambda < q ? s.lambda : q;
        if (std::abs(s.lambda - q) < eigen_tolerance) s.index = static_cast<int>(i);
    }
    return s;
}

// The running largest quotient; an infinite one can never set the index (inf - inf is NaN).
EigenSelection largest(const Eigen::VectorXd& quotient) {
    EigenSelection s{eigen_largest_start, -1};
    for (Eigen::Index i = 0; i < quotient.size(); ++i) {
        const double q = quotient(i);
        s.lambda = s.lambda > q ? s.lambda : q;
        if (std::abs(s.lambda - q) < eigen_tolerance) s.index = static_cast<int>(i);
    }
    return s;
}

bool all_finite(const Eigen::MatrixXd& a) {
    for (Eigen::Index j = 0; j < a.cols(); ++j) {
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            if (!std::isfinite(a(i, j))) return false;
        }
    }
    return true;
}

// Symmetric equilibration factors d_j = 1 / sqrt(|K(j,j)|); 1 where K(j,j) is 0 or not finite.
// Without them the pencil mixes mm and radians (entries from about 1 to above 1e13) and the
// driver's accuracy drifts as the mesh is refined.
Eigen::VectorXd equilibration_factors(const Eigen::MatrixXd& K) {
    Eigen::VectorXd d = Eigen::VectorXd::Ones(K.rows());
    for (Eigen::Index j = 0; j < K.rows(); ++j) {
        const double k = std::abs(K(j, j));
        if (k > 0.0 && std::isfinite(k)) d(j) = 1.0 / std::sqrt(k);
    }
    return d;
}

// K := D K D and G := D (-G) D in place (no second n x n copy), the pencil (K, -G) that the
// driver takes.
void equilibrate_pencil(Eigen::MatrixXd& K, Eigen::MatrixXd& G, const Eigen::VectorXd& d) {
    for (Eigen::Index j = 0; j < K.cols(); ++j) {
        for (Eigen::Index i = 0; i < K.rows(); ++i) {
            const double dij = d(i) * d(j);
            K(i, j) *= dij;
            G(i, j) = 0.0 - G(i, j) * dij;
        }
    }
}

AnalysisOutcome query_workspace(const char* jobvl, int n, Eigen::MatrixXd& a, Eigen::MatrixXd& b,
                                GeneralizedEigenOutput& out, double* vl, int ldvl, int& lwork) {
    double size = 0.0;
    const int query = -1;
    int info = 0;
    const int ld = n > 1 ? n : 1;
    dggev_(jobvl, "V", &n, a.data(), &ld, b.data(), &ld, out.alphar.data(), out.alphai.data(),
           out.beta.data(), vl, &ldvl, out.vr.data(), &ld, &size, &query, &info);
    if (info != 0) return lapack_outcome(info, AnalysisOutcome::eigen_solution_failed);
    if (!(size >= 1.0) || size > static_cast<double>(std::numeric_limits<int>::max()))
        return AnalysisOutcome::out_of_memory;
    lwork = static_cast<int>(size);
    return AnalysisOutcome::success;
}

}  // namespace

EigenSelection select_critical_eigenvalue(const Eigen::VectorXd& alphar,
                                          const Eigen::VectorXd& alphai,
                                          const Eigen::VectorXd& beta) {
    Eigen::Index n = alphar.size();
    if (alphai.size() < n) n = alphai.size();
    if (beta.size() < n) n = beta.size();
    Eigen::VectorXd quotient(n);
    for (Eigen::Index i = 0; i < n; ++i)
        quotient(i) = eigen_quotient(alphar(i), alphai(i), beta(i));

    const EigenSelection smallest = smallest_positive(quotient);
    if (smallest.index >= 0) return smallest;
    return largest(quotient);
}

AnalysisOutcome run_generalized_eigen_driver(Eigen::MatrixXd& a, Eigen::MatrixXd& b,
                                             bool with_left_vectors, GeneralizedEigenOutput& out) {
    const Eigen::Index order = a.rows();
    if (a.cols() != order || b.rows() != order || b.cols() != order ||
        order > std::numeric_limits<int>::max())
        return AnalysisOutcome::bad_arguments;
    const int n = static_cast<int>(order);
    try {
        out.alphar.setZero(n);
        out.alphai.setZero(n);
        out.beta.setZero(n);
        out.vr.setZero(n, n);
        // DGGEV wants LDVL >= 1 even when it does not reference VL.
        if (with_left_vectors)
            out.vl.setZero(n, n);
        else
            out.vl.setZero(1, 1);
        const char* jobvl = with_left_vectors ? "V" : "N";
        const int ldvl = with_left_vectors && n > 1 ? n : 1;

        int lwork = 0;
        const AnalysisOutcome query =
            query_workspace(jobvl, n, a, b, out, out.vl.data(), ldvl, lwork);
        if (query != AnalysisOutcome::success) return query;
        Eigen::VectorXd work(lwork);
        int info = 0;
        const int ld = n > 1 ? n : 1;
        dggev_(jobvl, "V", &n, a.data(), &ld, b.data(), &ld, out.alphar.data(), out.alphai.data(),
               out.beta.data(), out.vl.data(), &ldvl, out.vr.data(), &ld, work.data(), &lwork,
               &info);
        return lapack_outcome(info, AnalysisOutcome::eigen_solution_failed);
    } catch (const std::bad_alloc&) {
        return AnalysisOutcome::out_of_memory;
    }
}

void solve_generalized_eigen(Eigen::MatrixXd& K, Eigen::MatrixXd& G, double& lambda,
                             Eigen::VectorXd& phi, int n, AnalysisOutcome& status) {
    status = AnalysisOutcome::success;
    if (n < 0 || K.rows() != n || K.cols() != n || G.rows() != n || G.cols() != n ||
        phi.size() != n) {
        status = AnalysisOutcome::bad_arguments;
        return;
    }
    if (!all_finite(K) || !all_finite(G)) {
        status = AnalysisOutcome::not_finite;
        return;
    }
    try {
        const Eigen::VectorXd d = equilibration_factors(K);
        equilibrate_pencil(K, G, d);
        GeneralizedEigenOutput out;
        // The left eigenvectors are never used; leaving them out changes neither the
        // eigenvalues nor the right eigenvectors.
        status = run_generalized_eigen_driver(K, G, false, out);
        if (status != AnalysisOutcome::success) return;
        const EigenSelection pick = select_critical_eigenvalue(out.alphar, out.alphai, out.beta);
        lambda = pick.lambda;
        if (pick.index >= 0) phi = d.cwiseProduct(out.vr.col(pick.index));
    } catch (const std::bad_alloc&) {
        status = AnalysisOutcome::out_of_memory;
    }
}

void identity_matrix(Eigen::MatrixXd& a, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return;
    a.setIdentity(rows, cols);
}

void normalize_column(Eigen::MatrixXd& a, int rows, int c) {
    if (rows <= 0 || rows > a.rows() || c < 1 || c > a.cols()) return;
    auto column = a.col(c - 1).head(rows);
    double smallest = eigen_smallest_start;
    double largest_value = eigen_largest_start;
    for (Eigen::Index i = 0; i < rows; ++i) {
        const double v = column(i);
        if (std::isnan(v)) continue;
        if (v < smallest) smallest = v;
        if (v > largest_value) largest_value = v;
    }
    const double d = std::max(std::abs(smallest), std::abs(largest_value));
    if (d > normalize_threshold) column /= d;
}

}  // namespace tarnovel
