// Fixed-capacity arrays indexed from 1, as the model arrays and the tables number their
// rows and columns. An index outside the array is a programmer error (asserted); callers
// that take indices from user data check them first.
#pragma once

#include <array>
#include <cassert>

namespace tarnovel {

template <class T, int N>
class Vector1 {
  public:
    T& operator()(int i) {
        assert(i >= 1 && i <= N);
        return a_[i - 1];
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= N);
        return a_[i - 1];
    }
    static constexpr int size() { return N; }
    void zero() { a_.fill(T{}); }

  private:
    std::array<T, N> a_{};
};

template <class T, int R, int C>
class Matrix1 {
  public:
    T& operator()(int i, int j) {
        assert(i >= 1 && i <= R && j >= 1 && j <= C);
        return a_[(j - 1) * R + (i - 1)];
    }
    const T& operator()(int i, int j) const {
        assert(i >= 1 && i <= R && j >= 1 && j <= C);
        return a_[(j - 1) * R + (i - 1)];
    }
    static constexpr int rows() { return R; }
    static constexpr int columns() { return C; }
    void zero() { a_.fill(T{}); }
    void zero_row(int i) {
        for (int j = 1; j <= C; ++j) (*this)(i, j) = T{};
    }

  private:
    std::array<T, R * C> a_{};  // column-major
};

}  // namespace tarnovel
