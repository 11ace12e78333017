// Prototypes of the LAPACK routines the analyses call (Fortran calling convention: every
// argument by address, matrices column-major). The trailing length arguments are the hidden
// lengths of the character arguments that gfortran-built libraries expect; their defaults
// fit the one-letter options passed here.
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

// LU factorization with partial pivoting of the m x n matrix a in place; ipiv gets
// min(m, n) 1-based row interchanges. info > 0: U(info, info) is exactly zero.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);

// Solves A X = B (trans "N") with the factors of dgetrf_; b is overwritten by X.
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda,
             const int* ipiv, double* b, const int* ldb, int* info, std::size_t trans_length = 1);
}
