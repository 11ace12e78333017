/*
 * Checks the beam element matrices against references built independently here. Cubic Hermite
 * shape functions are integrated with a five-point Gauss rule to form 4x4 reference matrices. The
 * 14x14 elastic and geometric matrices are rebuilt entry by entry from their energy densities,
 * using a map from each element position to the field and shape function it moves. Each built
 * matrix is compared with its reference within a relative tolerance, then checked for exact
 * symmetry, zeros outside its blocks, no energy under rigid or spring-free motions, and
 * hand-written closed-form entries. Positions in the test tables are 1-based; Eigen indices are
 * 0-based.
 */
#include "analysis/element_matrices.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace tarnovel {
namespace {

// ---------------------------------------------------------------------------------------
// Reference shape functions, integrated numerically.

// A field and its first two derivatives by x at one point.
struct Field {
    // Derivatives are taken by x, not by xi, so every shape function divides by L once for each
    // derivative (dxi/dx = 1/L).
    double value = 0, d1 = 0, d2 = 0;
};

// Hermite shape function k (0..3) of an element of length L at xi = x / L.
Field hermite(int k, double xi, double L) {
    // Shapes 0 and 2 give the start and end deflection, and shapes 1 and 3 the start and end
    // slope. The slope shapes carry a factor L in their value so that d1 stays dimensionless. For
    // example, shape 1 at xi = 0 has value 0 and d1 = 1, and shape 2 at xi = 1 has value 1 and d1
    // = 0.
    switch (k) {
        case 0:
            return {1 - 3 * xi * xi + 2 * xi * xi * xi, (-6 * xi + 6 * xi * xi) / L,
                    (-6 + 12 * xi) / (L * L)};
        case 1:
            return {L * (xi - 2 * xi * xi + xi * xi * xi), 1 - 4 * xi + 3 * xi * xi,
                    (-4 + 6 * xi) / L};
        case 2:
            return {3 * xi * xi - 2 * xi * xi * xi, (6 * xi - 6 * xi * xi) / L,
                    (6 - 12 * xi) / (L * L)};
        default:
            // Any k outside 0..2 lands here, not only k = 3.
            return {L * (xi * xi * xi - xi * xi), 3 * xi * xi - 2 * xi, (6 * xi - 2) / L};
    }
}

// Five-point Gauss-Legendre rule on [0, 1]: exact for polynomials up to degree 9.
double integrate_unit(const std::function<double(double)>& f) {
    // Nodes and weights are the standard rule on [-1, 1]; the weights sum to 2.
    static const std::array<double, 5> nodes{0.0, -0.5384693101056831, 0.5384693101056831,
                                             -0.9061798459386640, 0.9061798459386640};
    static const std::array<double, 5> weights{0.5688888888888889, 0.4786286704993665,
                                               0.4786286704993665, 0.2369268850561891,
                                               0.2369268850561891};
    double sum = 0;
    // Each node t is mapped to 0.5 (t + 1) on [0, 1], and the final 0.5 is the Jacobian of that
    // map. Products of two cubic values reach degree 6, and the geometric density with a quadratic
    // M(x) stays within degree 9, so every reference integral here is exact up to rounding.
    for (int i = 0; i < 5; ++i) sum += weights[i] * f(0.5 * (nodes[i] + 1.0));
    return 0.5 * sum;
}

// Largest absolute difference relative to the largest absolute entry of the reference.
template <typename A, typename B>
double relative_difference(const A& actual, const B& reference) {
    // The tolerance is relative to the largest reference entry, not to each entry, so small
    // entries may differ more in relative terms. A reference that is all zero would divide by
    // zero.
    return (actual - reference).cwiseAbs().maxCoeff() / reference.cwiseAbs().maxCoeff();
}

// The lengths run from well below 1 to thousands, so a wrong power of L in a formula shows up as a
// failure instead of cancelling out at L = 1.
constexpr std::array<double, 5> lengths{0.25, 1.0, 37.5, 500.0, 6000.0};

// ---------------------------------------------------------------------------------------
// Cubic matrices.

TEST(CubicMatrices, MatchTheirIntegralDefinitions) {
    // Every integral over xi is multiplied by L because dx = L dxi.
    for (double L : lengths) {
        Eigen::Matrix4d bending, foundation, geometric;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                // Bending integrates N_i'' N_j'', foundation integrates N_i N_j, and geometric
                // integrates N_i' N_j', each over the element length.
                bending(i, j) = L * integrate_unit([&](double xi) {
                                    return hermite(i, xi, L).d2 * hermite(j, xi, L).d2;
                                });
                foundation(i, j) = L * integrate_unit([&](double xi) {
                                       return hermite(i, xi, L).value * hermite(j, xi, L).value;
                                   });
                geometric(i, j) = L * integrate_unit([&](double xi) {
                                      return hermite(i, xi, L).d1 * hermite(j, xi, L).d1;
                                  });
            }
        }
        SCOPED_TRACE(L);
        EXPECT_LT(relative_difference(cubic_bending_matrix(L), bending), 1e-13);
        EXPECT_LT(relative_difference(cubic_foundation_matrix(L), foundation), 1e-13);
        EXPECT_LT(relative_difference(cubic_geometric_matrix(L), geometric), 1e-13);
    }
}

TEST(CubicMatrices, UseTheGivenDoubleConstants) {
    const Eigen::Matrix4d m = cubic_foundation_matrix(1.0);
    // EXPECT_EQ demands bit-exact doubles, so any change in how the constants are written or
    // rounded fails here, even if it is within the tolerance of the integral test.
    EXPECT_EQ(m(0, 0), 0.37142857142857144);
    EXPECT_EQ(m(2, 2), 0.37142857142857144);
    EXPECT_EQ(m(0, 1), 0.05238095238095238);
    EXPECT_EQ(m(2, 3), -0.05238095238095238);
    EXPECT_EQ(m(0, 2), 0.12857142857142856);
    EXPECT_EQ(m(0, 3), -0.030952380952380953);
    EXPECT_EQ(m(1, 2), 0.030952380952380953);
    EXPECT_EQ(cubic_geometric_matrix(1.0)(1, 1), 0.13333333333333333);
    EXPECT_EQ(cubic_geometric_matrix(1.0)(3, 3), 0.13333333333333333);
    EXPECT_EQ(cubic_geometric_matrix(1.0)(0, 1), 0.1);
}

TEST(CubicMatrices, AreExactlySymmetric) {
    for (double L : lengths) {
        // Eigen's operator== compares entries exactly, so each mirrored pair must be computed by
        // identical arithmetic.
        EXPECT_EQ(cubic_bending_matrix(L), cubic_bending_matrix(L).transpose());
        EXPECT_EQ(cubic_foundation_matrix(L), cubic_foundation_matrix(L).transpose());
        EXPECT_EQ(cubic_geometric_matrix(L), cubic_geometric_matrix(L).transpose());
    }
}

TEST(CubicMatrices, BendingHasNoEnergyUnderRigidMotion) {
    for (double L : lengths) {
        const Eigen::Matrix4d k = cubic_bending_matrix(L);
        // The translation sets both end deflections to 1 and both slopes to 0. The rotation v = x
        // gives deflection 0 at the start, L at the end, and slope 1 at both ends.
        const Eigen::Vector4d translation(1, 0, 1, 0);
        const Eigen::Vector4d rotation(0, 1, L, 1);  // v = x, slope 1
        SCOPED_TRACE(L);
        EXPECT_LT((k * translation).cwiseAbs().maxCoeff(), 1e-12 * k.cwiseAbs().maxCoeff());
        // The entries of the rotation vector grow with L, hence the extra factor L in the bound.
        EXPECT_LT((k * rotation).cwiseAbs().maxCoeff(), 1e-12 * k.cwiseAbs().maxCoeff() * L);
        // A curved field does store energy: the matrix is not simply zero on everything.
        const Eigen::Vector4d bent(0, 1, 0, -1);
        // Zero deflections with end slopes +1 and -1 give a curved field, whose quadratic form
        // must be strictly positive.
        EXPECT_GT(bent.dot(k * bent), 0.0);
    }
}

TEST(CubicMatrices, GeometricHasNoEnergyUnderTranslation) {
    for (double L : lengths) {
        const Eigen::Vector4d translation(1, 0, 1, 0);
        // A translation has zero slope everywhere, so the product must vanish. The absolute bound
        // shrinks with L, as the entries of the geometric matrix do.
        EXPECT_LT((cubic_geometric_matrix(L) * translation).cwiseAbs().maxCoeff(), 1e-12 / L);
    }
}

// ---------------------------------------------------------------------------------------
// The 14 x 14 matrices against an independent build from their energy densities.

enum class Kind { u, v, w, phi };

// What a unit value of element position p (0..13) sets: its field and shape function.
struct DofShape {
    // Tells which of the four fields this position drives.
    Kind kind;
    // Index of the shape: into hermite for v, w and phi, or the linear shape for u.
    int local;    // 0..3 on a cubic field, 0..1 on u
    // Applied to the value and to both derivatives of the shape.
    double sign;  // -1 for a rotation in the negated-rotation convention
};

// Each node has seven positions in the order u, v, v slope, w, w slope, phi, phi rate; p / 7 picks
// the node and p % 7 the position. For example, p = 11 gives node 1 and remainder 4, so w with
// shape 2 * 1 + 1 = 3 and sign -1.
DofShape dof_shape(int p) {
    const int node = p / 7;  // 0 start, 1 end
    switch (p % 7) {
        case 0:
            return {Kind::u, node, 1.0};
        case 1:
            return {Kind::v, 2 * node, 1.0};
        case 2:
            return {Kind::v, 2 * node + 1, 1.0};
        case 3:
            return {Kind::w, 2 * node, 1.0};
        case 4:
            // The w slope and the phi rate are both stored negated, while the v slope is not.
            return {Kind::w, 2 * node + 1, -1.0};
        case 5:
            return {Kind::phi, 2 * node, 1.0};
        default:
            return {Kind::phi, 2 * node + 1, -1.0};
    }
}

// The fields u, v, w, phi at xi produced by a unit value of position p.
struct Fields {
    Field u, v, w, phi;
};

// Only one of the four fields is nonzero in the result; the others keep their zero defaults. u
// uses the linear shapes 1 - xi and xi, with constant d1 of -1/L and 1/L and no curvature.
Fields unit_fields(int p, double xi, double L) {
    const DofShape s = dof_shape(p);
    Fields f;
    if (s.kind == Kind::u) {
        f.u = s.local == 0 ? Field{1 - xi, -1 / L, 0} : Field{xi, 1 / L, 0};
        return f;
    }
    Field h = hermite(s.local, xi, L);
    // The whole shape is flipped, so its derivatives stay consistent with its value.
    h = {s.sign * h.value, s.sign * h.d1, s.sign * h.d2};
    (s.kind == Kind::v ? f.v : s.kind == Kind::w ? f.w : f.phi) = h;
    return f;
}

struct ElasticInputs {
    // The field order matches the argument order of element_elastic_matrix, and elastic_of
    // forwards the fields in that order.
    double E, G, A, Iy, Iz, Iw, It, zm, cw, cv, z_cv, cphi_x, S, z_S, L;
};

Matrix14d elastic_of(const ElasticInputs& in) {
    return element_elastic_matrix(in.E, in.G, in.A, in.Iy, in.Iz, in.Iw, in.It, in.zm, in.cw, in.cv,
                                  in.z_cv, in.cphi_x, in.S, in.z_S, in.L);
}

// Strain energy bilinear form: bending about both axes, warping and St. Venant torsion, the
// lateral bedding on the point at z_cv, the shear stiffness on the slope at z_S, the
// vertical and torsional beddings and the axial stiffness.
double elastic_density(const ElasticInputs& in, const Fields& a, const Fields& b) {
    // ev is the lever from the spring point to zm; the lateral spring stretches by v + ev phi. es
    // is the lever from zm to z_S; the shear strain is v' - es phi'.
    const double ev = in.zm - in.z_cv;
    const double es = in.z_S - in.zm;
    return in.E * in.A * a.u.d1 * b.u.d1 + in.E * in.Iz * a.v.d2 * b.v.d2 +
           in.E * in.Iy * a.w.d2 * b.w.d2 + in.E * in.Iw * a.phi.d2 * b.phi.d2 +
           in.G * in.It * a.phi.d1 * b.phi.d1 +
           in.cv * (a.v.value + ev * a.phi.value) * (b.v.value + ev * b.phi.value) +
           in.S * (a.v.d1 - es * a.phi.d1) * (b.v.d1 - es * b.phi.d1) +
           in.cw * a.w.value * b.w.value + in.cphi_x * a.phi.value * b.phi.value;
}

// Integrates every one of the 196 entries on its own. Floating-point products of a and b are not
// evaluated in a symmetric order, so this reference need not be exactly symmetric. The
// exact-symmetry tests therefore use the built matrices.
Matrix14d elastic_reference(const ElasticInputs& in) {
    Matrix14d k;
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 14; ++j) {
            k(i, j) =
                in.L * integrate_unit([&](double xi) {
                    return elastic_density(in, unit_fields(i, xi, in.L), unit_fields(j, xi, in.L));
                });
        }
    }
    return k;
}

struct GeometricInputs {
    // The field order matches the argument order of element_geometric_matrix.
    double N1, M1, N2, M2, qz, z_qz, im, zm, beta_w, L;
};

Matrix14d geometric_of(const GeometricInputs& in) {
    return element_geometric_matrix(in.N1, in.M1, in.N2, in.M2, in.qz, in.z_qz, in.im, in.zm,
                                    in.beta_w, in.L);
}

// Second-order work: the mean normal force on the lateral and vertical slopes, the Wagner
// term P on the twist rate, the load qz at eq below the shear centre on the twist, and the
// bending moment M(x) with the mean normal force at zm coupling v and phi.
double geometric_density(const GeometricInputs& in, double xi, const Fields& a, const Fields& b) {
    // Normal force enters only as the mean of its two end values.
    const double Nm = (in.N1 + in.N2) / 2;
    // P combines the moment term beta_w times the mean end moment with the polar term im^2 Nm.
    const double P = in.beta_w * (in.M1 + in.M2) / 2 + in.im * in.im * Nm;
    const double eq = in.z_qz - in.zm;
    // M(x) is linear between the end moments plus the simply supported parabola of qz. For qz =
    // 12.5 and L = 250, xi = 0.5 adds 12.5 * 62500 * 0.25 / 2 = 97656.25, which equals qz L^2 / 8.
    const double M = in.M1 * (1 - xi) + in.M2 * xi + in.qz * in.L * in.L * xi * (1 - xi) / 2;
    // Both orders of v and phi are summed, so the coupling is symmetric in a and b.
    const double coupling = Nm * in.zm * (a.v.d1 * b.phi.d1 + b.v.d1 * a.phi.d1) +
                            M * (a.v.d2 * b.phi.value + b.v.d2 * a.phi.value);
    return Nm * (a.v.d1 * b.v.d1 + a.w.d1 * b.w.d1) + P * a.phi.d1 * b.phi.d1 +
           in.qz * eq * a.phi.value * b.phi.value + coupling;
}

Matrix14d geometric_reference(const GeometricInputs& in) {
    Matrix14d g;
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 14; ++j) {
            g(i, j) = in.L * integrate_unit([&](double xi) {
                          return geometric_density(in, xi, unit_fields(i, xi, in.L),
                                                   unit_fields(j, xi, in.L));
                      });
        }
    }
    return g;
}

// Realistic element values (N, mm) and deliberately lopsided ones.
const std::vector<ElasticInputs> elastic_cases{
    // E, G, A, Iy, Iz, Iw, It, zm, cw, cv, z_cv, cphi_x, S, z_S, L
    {210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11, 2.0e5, 0, 0, 0, 0, 0, 0, 0, 300},
    {210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11, 2.0e5, 35.5, 0.02, 0.05, -120, 3000, 4.2e5,
     -150, 250},
    {200000, 76923.1, 3000, 2e7, 1e6, 5e9, 5e4, -12, 1.5, 0.7, 80, 12, 9e3, 60, 1.0},
    {1, 1, 1, 1, 1, 1, 1, 2, 3, 5, 7, 11, 13, 17, 0.5},
};

// The first elastic and first geometric cases switch off springs, offsets and moments. The L = 1
// and L = 0.5 cases expose errors in the powers of L. The all-small cases give every term a
// comparable size, so no single term hides an error in another.
const std::vector<GeometricInputs> geometric_cases{
    // N1, M1, N2, M2, qz, z_qz, im, zm, beta_w, L
    {-1e5, 0, -1e5, 0, 0, 0, 95, 0, 0, 300},
    {-8e4, 3.2e7, -7.5e4, -1.1e7, 12.5, -150, 110, 35.5, 180, 250},
    {2e3, -5e6, 1e3, 4e6, -3, 90, 40, -12, -60, 1.0},
    {1, 2, 3, 5, 7, 11, 13, 17, 19, 0.5},
};

TEST(ElementElasticMatrix, MatchesItsStrainEnergy) {
    for (const ElasticInputs& in : elastic_cases) {
        SCOPED_TRACE(in.L);
        // 1e-12 relative to the largest entry of the reference.
        EXPECT_LT(relative_difference(elastic_of(in), elastic_reference(in)), 1e-12);
    }
}

TEST(ElementGeometricMatrix, MatchesItsSecondOrderWork) {
    for (const GeometricInputs& in : geometric_cases) {
        SCOPED_TRACE(in.L);
        EXPECT_LT(relative_difference(geometric_of(in), geometric_reference(in)), 1e-12);
    }
}

TEST(ElementMatrices, AreExactlySymmetric) {
    for (const ElasticInputs& in : elastic_cases) {
        const Matrix14d k = elastic_of(in);
        // Exact equality, not a tolerance.
        EXPECT_EQ(k, k.transpose());
    }
    for (const GeometricInputs& in : geometric_cases) {
        const Matrix14d g = geometric_of(in);
        EXPECT_EQ(g, g.transpose());
    }
}

// Block of position p: 0 axial, 1 lateral, 2 vertical, 3 torsion.
int block_of(int p) {
    // Positions 0..6 of a node map to axial, lateral, lateral, vertical, vertical, torsion,
    // torsion.
    static const std::array<int, 7> blocks{0, 1, 1, 2, 2, 3, 3};
    return blocks[p % 7];
}

TEST(ElementMatrices, HaveNoEntriesOutsideTheirBlocks) {
    for (const ElasticInputs& in : elastic_cases) {
        const Matrix14d k = elastic_of(in);
        // Only the second geometric case is used, the one with every load and offset nonzero. It
        // is rebuilt identically in each pass of the loop.
        const Matrix14d g = geometric_of(geometric_cases[1]);
        for (int i = 0; i < 14; ++i) {
            for (int j = 0; j < 14; ++j) {
                const int bi = block_of(i);
                const int bj = block_of(j);
                // Lateral and torsion are the only blocks allowed to couple; vertical and axial
                // must stay separate.
                const bool coupling = (bi == 1 && bj == 3) || (bi == 3 && bj == 1);
                if (bi != bj && !coupling) {
                    EXPECT_EQ(k(i, j), 0.0) << i << "," << j;
                    EXPECT_EQ(g(i, j), 0.0) << i << "," << j;
                }
                // The geometric density has no u terms, so every axial row and column of g must be
                // zero.
                if (bi == 0 || bj == 0) {
                    EXPECT_EQ(g(i, j), 0.0) << i << "," << j;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Rigid-body motion of the elastic matrix.

Matrix14d bare_elastic(double zm) {
    // With springs and shear zero, only axial, bending, warping and St. Venant terms remain. zm is
    // free so that a rigid motion can be tested with an offset shear centre.
    return element_elastic_matrix(210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11, 2.0e5, zm, 0, 0,
                                  0, 0, 0, 0, 300);
}

// True when k * x vanishes compared with the size of the terms that make it up.
bool no_energy(const Matrix14d& k, const Eigen::Matrix<double, 14, 1>& x) {
    // The scale sums the absolute contributions, so the check measures cancellation relative to
    // the size of the terms. A zero x gives scale 0 and passes, since 0 <= 0.
    const double scale = (k.cwiseAbs() * x.cwiseAbs()).maxCoeff();
    return (k * x).cwiseAbs().maxCoeff() <= 1e-12 * scale;
}

TEST(ElementElasticMatrix, RigidMotionStoresNoEnergy) {
    const double L = 300;
    const double theta = 1e-3;
    struct Motion {
        const char* name;
        // Positions are converted to 0-based when x is filled.
        std::vector<std::pair<int, double>> values;  // 1-based position, value
    };
    // For the rotation about z, v = theta x gives slope theta at positions 3 and 10 and deflection
    // theta L at position 9. The rotation about y mirrors this on w, with its slopes stored
    // negated.
    const std::vector<Motion> motions{
        {"translation u", {{1, 1}, {8, 1}}},
        {"translation v", {{2, 1}, {9, 1}}},
        {"translation w", {{4, 1}, {11, 1}}},
        {"twist", {{6, 1}, {13, 1}}},
        {"rotation about z", {{3, theta}, {9, theta * L}, {10, theta}}},
        // w = theta x, so phi_y = -theta under the negated-rotation convention.
        {"rotation about y", {{5, -theta}, {11, theta * L}, {12, -theta}}},
    };
    for (const Motion& m : motions) {
        Eigen::Matrix<double, 14, 1> x = Eigen::Matrix<double, 14, 1>::Zero();
        for (auto [p, value] : m.values) x(p - 1) = value;
        SCOPED_TRACE(m.name);
        // zm = 35.5 is nonzero, so the check also shows that an offset shear centre alone stores
        // no energy under rigid motion.
        const Matrix14d k = bare_elastic(35.5);
        EXPECT_TRUE(no_energy(k, x));
    }
}

TEST(ElementElasticMatrix, MotionThatTheSpringsDoNotSeeStoresNoEnergy) {
    // The lateral bedding acts on v + ev phi_x at z_cv: a rigid twist about that point
    // (v = -ev c) leaves it unstretched.
    const double zm = 35.5, z_cv = -120, ev = zm - z_cv;
    // The lateral spring cv = 0.05 is the only bedding; shear stiffness is zero.
    const Matrix14d k = element_elastic_matrix(210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11,
                                               2.0e5, zm, 0, 0.05, z_cv, 0, 0, 0, 300);
    Eigen::Matrix<double, 14, 1> x = Eigen::Matrix<double, 14, 1>::Zero();
    // ev = 35.5 + 120 = 155.5, so v = -1.555 at both ends (0-based 1 and 8). With phi = 0.01
    // (0-based 5 and 12), v + ev phi = -1.555 + 1.555 = 0.
    x(1) = x(8) = -ev * 0.01;
    x(5) = x(12) = 0.01;
    EXPECT_TRUE(no_energy(k, x));
    // The spring then stretches by 3.11 while v and phi stay constant, so only the spring term is
    // loaded.
    x(1) = x(8) = ev * 0.01;  // the opposite lateral motion does stretch it
    EXPECT_GT(x.dot(k * x), 0.0);

    // The shear stiffness acts on v' - es phi_x' at z_S: v = es b x with phi_x = b x leaves it
    // unstrained (no St. Venant stiffness here, the twist rate would load it).
    const double z_S = -150, es = z_S - zm, b = 1e-4, L = 250;
    // G and It are zero, and shear stiffness S = 4.2e5 at z_S is the only spring.
    const Matrix14d ks = element_elastic_matrix(210000, 0, 5380, 8.356e7, 6.04e6, 1.2e11, 0, zm, 0,
                                                0, 0, 0, 4.2e5, z_S, L);
    Eigen::Matrix<double, 14, 1> y = Eigen::Matrix<double, 14, 1>::Zero();
    // es = -150 - 35.5 = -185.5. v = es b x has slope es b at both ends and deflection es b L at
    // the end.
    y(2) = y(9) = es * b;  // phi_z, the slope of v
    y(8) = es * b * L;
    // phi = b x has value b L at the end (0-based 12), and its rate b is stored negated at both
    // nodes. The shear strain v' - es phi' is then es b - es b = 0.
    y(6) = y(13) = -b;  // phi_x' is minus the slope of phi_x
    y(12) = b * L;
    EXPECT_TRUE(no_energy(ks, y));
    // Reversing v makes the shear strain -2 es b, which is nonzero.
    y(8) = -es * b * L;
    y(2) = y(9) = -es * b;
    EXPECT_GT(y.dot(ks * y), 0.0);
}

// ---------------------------------------------------------------------------------------
// The entries and cases written out for the elastic matrix.

TEST(ElementElasticMatrix, WrittenEntries) {
    // This case has every spring and offset nonzero and L = 1, so each term of the written
    // formulas contributes.
    const ElasticInputs in = elastic_cases[2];
    const Matrix14d k = elastic_of(in);
    const double E = in.E, L = in.L, cv = in.cv, cw = in.cw, S = in.S;
    const double ev = in.zm - in.z_cv, es = in.z_S - in.zm;
    // ct gathers the torsional bedding and the lateral spring acting through lever ev. st gathers
    // St. Venant stiffness and the shear stiffness acting through lever es.
    const double ct = in.cphi_x + cv * ev * ev, st = in.G * in.It + S * es * es;
    const double L2 = L * L, L3 = L2 * L;
    struct Entry {
        int i, j;
        double value;
    };
    const std::vector<Entry> entries{
        {1, 1, E * in.A / L},
        {1, 8, -E * in.A / L},
        {2, 3, 6 * E * in.Iz / L2 + 11 * cv * L2 / 210 + S / 10},
        {4, 5, -6 * E * in.Iy / L2 - 11 * cw * L2 / 210},
        {4, 12, -6 * E * in.Iy / L2 + 13 * cw * L2 / 420},
        {5, 11, 6 * E * in.Iy / L2 - 13 * cw * L2 / 420},
        {5, 12, 2 * E * in.Iy / L - cw * L3 / 140},
        {6, 6, 12 * E * in.Iw / L3 + 13 * ct * L / 35 + 6 * st / (5 * L)},
        {6, 7, -6 * E * in.Iw / L2 - 11 * ct * L2 / 210 - st / 10},
        {7, 13, 6 * E * in.Iw / L2 - 13 * ct * L2 / 420 + st / 10},
        {2, 6, 13 * ev * cv * L / 35 - 6 * es * S / (5 * L)},
        {2, 7, -11 * ev * cv * L2 / 210 + es * S / 10},
        {2, 13, 9 * ev * cv * L / 70 + 6 * es * S / (5 * L)},
        {2, 14, 13 * ev * cv * L2 / 420 + es * S / 10},
        {3, 6, 11 * ev * cv * L2 / 210 - es * S / 10},
        {3, 7, -ev * cv * L3 / 105 + 2 * es * S * L / 15},
        {3, 13, 13 * ev * cv * L2 / 420 + es * S / 10},
        {3, 14, ev * cv * L3 / 140 - es * S * L / 30},
        {9, 6, 9 * ev * cv * L / 70 + 6 * es * S / (5 * L)},
        {9, 7, -13 * ev * cv * L2 / 420 - es * S / 10},
        {9, 13, 13 * ev * cv * L / 35 - 6 * es * S / (5 * L)},
        {9, 14, 11 * ev * cv * L2 / 210 - es * S / 10},
        {10, 6, -13 * ev * cv * L2 / 420 - es * S / 10},
        {10, 7, ev * cv * L3 / 140 - es * S * L / 30},
        {10, 13, -11 * ev * cv * L2 / 210 + es * S / 10},
        {10, 14, -ev * cv * L3 / 105 + 2 * es * S * L / 15},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << "(" << e.i << "," << e.j << ")");
        // A written formula that evaluates to zero would make the relative tolerance zero, so
        // ASSERT stops the test at once.
        ASSERT_NE(e.value, 0.0);
        // Table positions are 1-based, and the tolerance is relative to each entry.
        EXPECT_NEAR(k(e.i - 1, e.j - 1), e.value, 1e-13 * std::abs(e.value));
        // The mirror entry must match exactly, not just within the tolerance.
        EXPECT_EQ(k(e.j - 1, e.i - 1), k(e.i - 1, e.j - 1));
    }
}

// The cubic matrix with rows and columns 2 and 4 negated.
Eigen::Matrix4d negated_rotation(const Eigen::Matrix4d& m) {
    // Flipping the signs of rows and columns 2 and 4 matches the -1 sign that dof_shape gives the
    // w slope and the phi rate.
    const Eigen::Vector4d s(1, -1, 1, -1);
    return s.asDiagonal() * m * s.asDiagonal();
}

// Takes 1-based position lists and returns the 4x4 submatrix in that order.
Eigen::Matrix4d block(const Matrix14d& m, const std::array<int, 4>& rows,
                      const std::array<int, 4>& cols) {
    Eigen::Matrix4d b;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) b(i, j) = m(rows[i] - 1, cols[j] - 1);
    return b;
}

// Each list holds the deflection or angle and its slope or rate, at the start node and then at the
// end node.
constexpr std::array<int, 4> lateral{2, 3, 9, 10};
constexpr std::array<int, 4> vertical{4, 5, 11, 12};
constexpr std::array<int, 4> torsion{6, 7, 13, 14};

TEST(ElementElasticMatrix, WithoutSpringsItIsBendingAndTorsionOnly) {
    const double E = 210000, G = 80769.2, Iy = 8.356e7, Iz = 6.04e6, Iw = 1.2e11, It = 2e5;
    const double L = 300;
    const Matrix14d k =
        element_elastic_matrix(E, G, 5380, Iy, Iz, Iw, It, 35.5, 0, 0, -120, 0, 0, -150, L);
    const Eigen::Matrix4d Kb = cubic_bending_matrix(L), Gc = cubic_geometric_matrix(L);
    EXPECT_EQ(block(k, lateral, torsion), Eigen::Matrix4d::Zero());
    // Lateral bending uses the cubic matrix as is. Vertical bending and torsion go through
    // negated_rotation because their rotation positions are stored negated. Torsion adds warping,
    // shaped like bending, to St. Venant stiffness, shaped like the geometric matrix.
    EXPECT_LT(relative_difference(block(k, lateral, lateral), Eigen::Matrix4d(E * Iz * Kb)), 1e-15);
    EXPECT_LT(relative_difference(block(k, vertical, vertical), negated_rotation(E * Iy * Kb)),
              1e-15);
    EXPECT_LT(relative_difference(block(k, torsion, torsion),
                                  negated_rotation(E * Iw * Kb + G * It * Gc)),
              1e-15);
}

TEST(ElementElasticMatrix, SpringsAtTheShearCentreDoNotCouple) {
    const double zm = 35.5, L = 300;
    const Matrix14d with = element_elastic_matrix(210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11,
                                                  2e5, zm, 0, 0.05, zm, 0, 4.2e5, zm, L);
    const Matrix14d without = element_elastic_matrix(210000, 80769.2, 5380, 8.356e7, 6.04e6, 1.2e11,
                                                     2e5, zm, 0, 0, zm, 0, 0, zm, L);
    EXPECT_EQ(block(with, lateral, torsion), Eigen::Matrix4d::Zero());
    // With zero levers, cv ev^2 and S es^2 vanish and the torsion block is unchanged. The lateral
    // block still gains the springs acting on v.
    EXPECT_EQ(block(with, torsion, torsion), block(without, torsion, torsion));
    EXPECT_NE(block(with, lateral, lateral), block(without, lateral, lateral));
}

// ---------------------------------------------------------------------------------------
// The cases written out for the geometric matrix.

TEST(ElementGeometricMatrix, UniformNormalForce) {
    const double N = -1.5e5, im = 95, zm = 35.5, L = 300;
    // qz is zero, so z_qz has no effect. M is zero, so beta_w has no effect and P = im^2 N.
    const Matrix14d g = element_geometric_matrix(N, 0, N, 0, 0, 80, im, zm, 140, L);
    const Eigen::Matrix4d Gc = cubic_geometric_matrix(L);
    // Only the phi columns are negated, because only the phi rate is stored negated; the v slope
    // is not.
    Eigen::Matrix4d coupling = N * zm * Gc;
    coupling.col(1) *= -1;
    coupling.col(3) *= -1;
    EXPECT_LT(relative_difference(block(g, lateral, lateral), Eigen::Matrix4d(N * Gc)), 1e-15);
    EXPECT_LT(relative_difference(block(g, vertical, vertical), negated_rotation(N * Gc)), 1e-15);
    EXPECT_LT(relative_difference(block(g, torsion, torsion), negated_rotation(N * im * im * Gc)),
              1e-15);
    EXPECT_LT(relative_difference(block(g, lateral, torsion), coupling), 1e-15);

    // With zm = 0, the Nm zm coupling disappears and no moment is left to couple.
    const Matrix14d centric = element_geometric_matrix(N, 0, N, 0, 0, 80, im, 0, 140, L);
    EXPECT_EQ(block(centric, lateral, torsion), Eigen::Matrix4d::Zero());
}

TEST(ElementGeometricMatrix, ConstantMoment) {
    const double M = 4.5e7, beta_w = 180, L = 250;
    const Matrix14d g = element_geometric_matrix(0, M, 0, M, 0, 0, 110, 35.5, beta_w, L);
    // These are 0-based indices: row 1 is v at the start, and columns 5, 6, 12, 13 are the phi
    // positions.
    EXPECT_NEAR(g(1, 5), -6 * M / (5 * L), 1e-10 * M / L);
    EXPECT_NEAR(g(1, 6), M / 10, 1e-10 * M);
    EXPECT_NEAR(g(1, 12), 6 * M / (5 * L), 1e-10 * M / L);
    EXPECT_NEAR(g(1, 13), M / 10, 1e-10 * M);
    // With Nm = 0, P reduces to beta_w M.
    EXPECT_LT(relative_difference(block(g, torsion, torsion),
                                  negated_rotation(beta_w * M * cubic_geometric_matrix(L))),
              1e-15);
    // Zero normal force leaves nothing on the lateral and vertical slopes.
    EXPECT_EQ(block(g, lateral, lateral), Eigen::Matrix4d::Zero());
    EXPECT_EQ(block(g, vertical, vertical), Eigen::Matrix4d::Zero());
}

TEST(ElementGeometricMatrix, MomentTermsOfTheFirstCouplingRow) {
    const double M1 = 3e7, M2 = -1.2e7, L = 250;
    const Matrix14d g = element_geometric_matrix(0, M1, 0, M2, 0, 0, 110, 35.5, 180, L);
    // With M1 = M2 = M, the first entry gives -11M/(10L) - M/(10L) = -6M/(5L), which matches the
    // constant-moment test.
    EXPECT_NEAR(g(1, 5), -11 * M1 / (10 * L) - M2 / (10 * L), 1e-10 * M1 / L);
    EXPECT_NEAR(g(1, 12), M1 / (10 * L) + 11 * M2 / (10 * L), 1e-10 * M1 / L);
}

TEST(ElementGeometricMatrix, WrittenCouplingEntries) {
    const GeometricInputs in = geometric_cases[1];
    const Matrix14d g = geometric_of(in);
    // For this case, Nm = -77500 and Nz = -77500 * 35.5 = -2751250.
    const double Nm = (in.N1 + in.N2) / 2, zm = in.zm, M1 = in.M1, M2 = in.M2, q = in.qz;
    const double L = in.L, L2 = L * L, L3 = L2 * L, Nz = Nm * zm;
    struct Entry {
        int i, j;
        double value;
    };
    const std::vector<Entry> entries{
        {2, 6, 6 * Nz / (5 * L) - 11 * M1 / (10 * L) - M2 / (10 * L) - 9 * q * L / 140},
        {2, 7, -Nz / 10 + M1 / 10 + q * L2 / 140},
        {2, 13, -6 * Nz / (5 * L) + M1 / (10 * L) + 11 * M2 / (10 * L) + 9 * q * L / 140},
        {2, 14, -Nz / 10 + M2 / 10 + q * L2 / 140},
        {3, 6, Nz / 10 - 9 * M1 / 10 - M2 / 5 - 31 * q * L2 / 420},
        {3, 7, -2 * Nz * L / 15 + M1 * L / 10 + M2 * L / 30 + q * L3 / 84},
        {3, 13, -Nz / 10 - M1 / 10 + M2 / 5 - q * L2 / 105},
        {3, 14, Nz * L / 30 - M1 * L / 30 - q * L3 / 210},
        {10, 6, Nz / 10 - M1 / 5 + M2 / 10 + q * L2 / 105},
        {10, 7, Nz * L / 30 - M2 * L / 30 - q * L3 / 210},
        {10, 13, -Nz / 10 + M1 / 5 + 9 * M2 / 10 + 31 * q * L2 / 420},
        {10, 14, -2 * Nz * L / 15 + M1 * L / 30 + M2 * L / 10 + q * L3 / 84},
    };
    // Entries carry different powers of L, so the tolerance scales with |M1| and with max(L, 1/L).
    const double scale = std::abs(M1);
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << "(" << e.i << "," << e.j << ")");
        EXPECT_NEAR(g(e.i - 1, e.j - 1), e.value, 1e-13 * scale * std::max(L, 1 / L));
    }
    // Row 9 of the coupling is the exact negative of row 2.
    for (int j : torsion) EXPECT_EQ(g(8, j - 1), -g(1, j - 1)) << j;
}

TEST(ElementGeometricMatrix, WrittenTorsionAndLateralEntries) {
    const GeometricInputs in = geometric_cases[1];
    const Matrix14d g = geometric_of(in);
    const double Nm = (in.N1 + in.N2) / 2, L = in.L;
    // For this case, P = 180 * 1.05e7 - 12100 * 77500 = 9.5225e8, and qe = 12.5 * (-185.5) =
    // -2318.75.
    const double P = in.beta_w * (in.M1 + in.M2) / 2 + in.im * in.im * Nm;
    const double qe = in.qz * (in.z_qz - in.zm);
    // 0-based indices: (1, 1) is the start deflection of v, and (5, 5) is phi at the start.
    EXPECT_NEAR(g(1, 1), 6 * Nm / (5 * L), 1e-12 * std::abs(Nm));
    EXPECT_NEAR(g(1, 2), Nm / 10, 1e-12 * std::abs(Nm));
    EXPECT_NEAR(g(2, 9), -Nm * L / 30, 1e-12 * std::abs(Nm * L));
    EXPECT_NEAR(g(3, 4), -Nm / 10, 1e-12 * std::abs(Nm));
    EXPECT_NEAR(g(4, 10), Nm / 10, 1e-12 * std::abs(Nm));
    const double t66 = 6 * P / (5 * L) + 13 * qe * L / 35;
    const double t67 = -P / 10 - 11 * qe * L * L / 210;
    const double t714 = -P * L / 30 - qe * L * L * L / 140;
    EXPECT_NEAR(g(5, 5), t66, 1e-12 * std::abs(t66));
    EXPECT_NEAR(g(5, 6), t67, 1e-12 * std::abs(t67));
    EXPECT_NEAR(g(6, 13), t714, 1e-12 * std::abs(t714));
}

TEST(ElementGeometricMatrix, BeamLoadHeight) {
    const double zm = 35.5, L = 250, qz = 12.5;
    // Normal forces and end moments are zero, so only the load height can reach the torsion block.
    const auto torsion_of = [&](double z_qz) {
        return block(element_geometric_matrix(0, 0, 0, 0, qz, z_qz, 110, zm, 180, L), torsion,
                     torsion);
    };
    // At the shear centre: only coupling entries.
    const Matrix14d at_centre = element_geometric_matrix(0, 0, 0, 0, qz, zm, 110, zm, 180, L);
    EXPECT_EQ(block(at_centre, torsion, torsion), Eigen::Matrix4d::Zero());
    EXPECT_NE(block(at_centre, lateral, torsion), Eigen::Matrix4d::Zero());
    const Eigen::Matrix4d Mc = negated_rotation(cubic_foundation_matrix(L));
    // Below it a positive, above it a negative multiple of the foundation matrix.
    for (double dz : {100.0, -100.0}) {
        const Eigen::Matrix4d t = torsion_of(zm + dz);
        // The factor is read from one entry, then the whole block is compared against that
        // multiple.
        const double factor = t(0, 0) / Mc(0, 0);
        EXPECT_GT(factor * dz, 0.0);
        // For dz = 100, the factor must be 12.5 * 100 = 1250; for dz = -100, it must be -1250.
        EXPECT_NEAR(factor, qz * dz, 1e-12 * qz * 100);
        EXPECT_LT(relative_difference(t, Eigen::Matrix4d(factor * Mc)), 1e-14);
    }
}

TEST(ElementGeometricMatrix, ReducedToNormalForcesKeepsOnlyTheWagnerTerm) {
    const double N1 = -9e4, N2 = -7e4, im = 110, L = 250;
    // zm is zero and the moments are zero, so beta_w = 180 has no effect and P = im^2 Nm.
    const Matrix14d g = element_geometric_matrix(N1, 0, N2, 0, 0, 0, im, 0, 180, L);
    const double Nm = (N1 + N2) / 2;
    EXPECT_LT(relative_difference(block(g, torsion, torsion),
                                  negated_rotation(im * im * Nm * cubic_geometric_matrix(L))),
              1e-15);
    EXPECT_EQ(block(g, lateral, torsion), Eigen::Matrix4d::Zero());
}

}  // namespace
}  // namespace tarnovel
