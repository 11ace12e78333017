// Prototypes of the LAPACK and BLAS routines the analyses call (Fortran calling convention:
// every argument by address, matrices column-major): the band routines only through
// band_factors.h and the band product of symmetric_band.h, the dense driver through
// eigen_solution.h. The trailing length arguments are the hidden lengths of the character
// arguments that gfortran-built libraries expect; their defaults fit the one-letter options
// passed here.
#pragma once

#include <cstddef>

extern "C" {

// Generalized eigenvalues (alphar + i alphai) / beta and, on request, the left and right
// eigenvectors of the pencil (A, B); A and B are overwritten. lwork = -1 is a workspace query
// that returns the optimal size in work[0]. info = 0 on success.
void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
            double* b, const int* ldb, double* alphar, double* alphai, double* beta, double* vl,
            const int* ldvl, double* vr, const int* ldvr, double* work, const int* lwork, int* info,
            std::size_t jobvl_length = 1, std::size_t jobvr_length = 1);

// LU factorization with partial pivoting of the n x n band matrix ab (kl sub- and ku
// superdiagonals, stored in rows kl + 1 .. 2 kl + ku + 1 of ab, ldab >= 2 kl + ku + 1).
// info > 0: U(info, info) is exactly zero.
void dgbtrf_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
             int* ipiv, int* info);

// Solves A X = B (trans "N") with the band factors of dgbtrf_; b is overwritten by X.
void dgbtrs_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
             const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb,
             int* info, std::size_t trans_length = 1);

// Cholesky factorization A = L L^T (uplo "L") of the symmetric positive definite band matrix
// ab (kd subdiagonals, lower band storage); info > 0: the leading minor of that order is not
// positive definite.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t uplo_length = 1);

// Solves A X = B with the band Cholesky factor of dpbtrf_; b is overwritten by X.
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, std::size_t uplo_length = 1);

// BLAS: x := A^-1 x (trans "N") or A^-T x (trans "T") for the triangular band matrix a.
void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const double* a, const int* lda, double* x, const int* incx,
            std::size_t uplo_length = 1, std::size_t trans_length = 1, std::size_t diag_length = 1);

// BLAS: y := alpha A x + beta y for the symmetric band matrix a (uplo "L": lower band).
void dsbmv_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy, std::size_t uplo_length = 1);
}
