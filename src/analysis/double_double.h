// Double-double arithmetic: a number as the unevaluated sum of two doubles, hi + lo with
// |lo| at most half an ulp of hi, about 106 significant bits. The band factorizations of the
// buckling search use it where the condition of a fine mesh leaves double's 53 bits too
// little to tell the inertia of K + sigma G. Every operation is built from exact
// transformations of doubles: Knuth's two-sum and Dekker's split product, which need no
// fused multiply-add (without one in the processor, std::fma is a slow library call) and
// hold under any rounding of double to nearest.
#pragma once

#include <cmath>

namespace tarnovel {

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
    DoubleDouble() = default;
    DoubleDouble(double value) : hi(value) {}  // implicit: every double is one
    DoubleDouble(double h, double l) : hi(h), lo(l) {}
    explicit operator double() const { return hi + lo; }
};

namespace double_double_detail {

// a + b exactly as s + e.
inline DoubleDouble two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly as s + e, where |a| >= |b| or a is 0.
inline DoubleDouble quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = h + l with h and l of at most 26 significant bits each.
inline void split(double a, double& h, double& l) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    h = t - (t - a);
    l = a - h;
}

// a b exactly as p + e.
inline DoubleDouble two_product(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace double_double_detail

inline DoubleDouble operator+(const DoubleDouble& x, const DoubleDouble& y) {
    using namespace double_double_detail;
    DoubleDouble s = two_sum(x.hi, y.hi);
    const DoubleDouble t = two_sum(x.lo, y.lo);
    s.lo += t.hi;
    s = quick_two_sum(s.hi, s.lo);
    s.lo += t.lo;
    return quick_two_sum(s.hi, s.lo);
}

inline DoubleDouble operator-(const DoubleDouble& x) {
    return {-x.hi, -x.lo};
}

inline DoubleDouble operator-(const DoubleDouble& x, const DoubleDouble& y) {
    return x + -y;
}

inline DoubleDouble operator*(const DoubleDouble& x, const DoubleDouble& y) {
    using namespace double_double_detail;
    DoubleDouble p = two_product(x.hi, y.hi);
    p.lo += x.hi * y.lo + x.lo * y.hi;
    return quick_two_sum(p.hi, p.lo);
}

inline DoubleDouble operator/(const DoubleDouble& x, const DoubleDouble& y) {
    using namespace double_double_detail;
    // Long division by the leading double: three partial quotients.
    const double q1 = x.hi / y.hi;
    DoubleDouble r = x - y * DoubleDouble(q1);
    const double q2 = r.hi / y.hi;
    r = r - y * DoubleDouble(q2);
    const double q3 = r.hi / y.hi;
    return quick_two_sum(q1, q2) + DoubleDouble(q3);
}

inline DoubleDouble& operator+=(DoubleDouble& x, const DoubleDouble& y) {
    return x = x + y;
}
inline DoubleDouble& operator-=(DoubleDouble& x, const DoubleDouble& y) {
    return x = x - y;
}
inline DoubleDouble& operator*=(DoubleDouble& x, const DoubleDouble& y) {
    return x = x * y;
}

inline bool operator>(const DoubleDouble& x, const DoubleDouble& y) {
    return x.hi > y.hi || (x.hi == y.hi && x.lo > y.lo);
}

// One Newton step from the double square root of the leading part.
inline DoubleDouble sqrt(const DoubleDouble& a) {
    using namespace double_double_detail;
    if (!(a.hi > 0.0)) return DoubleDouble(std::sqrt(a.hi));
    const double x = std::sqrt(a.hi);
    const DoubleDouble r = a - two_product(x, x);
    return quick_two_sum(x, r.hi / (2.0 * x));
}

inline bool isfinite(const DoubleDouble& a) {
    return std::isfinite(a.hi) && std::isfinite(a.lo);
}

}  // namespace tarnovel
