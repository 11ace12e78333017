#include "analysis/element_matrices.h"

#include <array>

namespace tarnovel {

namespace {

// The fractions of the Hermite integrals as double constants.
constexpr double c13_35 = 0.37142857142857144;
constexpr double c11_210 = 0.05238095238095238;
constexpr double c9_70 = 0.12857142857142856;
constexpr double c13_420 = 0.030952380952380953;
constexpr double c2_15 = 0.13333333333333333;
constexpr double c9_140 = 0.06428571428571428;
constexpr double c31_420 = 0.07380952380952381;

// Element positions (0-based) of the three 4 x 4 blocks, in the local order of a cubic matrix.
constexpr std::array<int, 4> lateral_dofs{1, 2, 8, 9};     // v, phi_z
constexpr std::array<int, 4> vertical_dofs{3, 4, 10, 11};  // w, phi_y
constexpr std::array<int, 4> torsion_dofs{5, 6, 12, 13};   // phi_x, phi_x'

// Local positions 2 and 4 are rotations; the negated-rotation convention flips their sign.
double rotation_sign(int local) {
    return (local == 1 || local == 3) ? -1.0 : 1.0;
}

// Places a 4 x 4 block on both the rows and the columns of `dofs`.
void place_block(Matrix14d& m, const std::array<int, 4>& dofs, const Eigen::Matrix4d& block,
                 bool negated_rotation) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double sign = negated_rotation ? rotation_sign(i) * rotation_sign(j) : 1.0;
            m(dofs[i], dofs[j]) = sign * block(i, j);
        }
    }
}

// Places a lateral (rows) x torsion (columns) coupling block and its mirror image.
void place_coupling(Matrix14d& m, const Eigen::Matrix4d& coupling) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            m(lateral_dofs[i], torsion_dofs[j]) = coupling(i, j);
            m(torsion_dofs[j], lateral_dofs[i]) = coupling(i, j);
        }
    }
}

// Axial stiffness E A / L on positions 1 and 8.
void place_axial(Matrix14d& m, double EA_over_L) {
    m(0, 0) = EA_over_L;
    m(7, 7) = EA_over_L;
    m(0, 7) = -EA_over_L;
    m(7, 0) = -EA_over_L;
}

// Lateral-torsion coupling of the geometric matrix: Nm zm Gc with the torsion columns in the
// negated-rotation convention, plus the integral of M(x) Hi'' Hj for the bending moment
// M(x) = M1 (1 - xi) + M2 xi + qz L^2 xi (1 - xi) / 2. Row 3 (the end displacement) is the
// exact negative of row 1, since H3'' = -H1''.
Eigen::Matrix4d geometric_coupling(double Nm, double zm, double M1, double M2, double qz,
                                   double L) {
    const double Nz = Nm * zm;
    const double L2 = L * L;
    const double L3 = L2 * L;
    Eigen::Matrix4d c;
    c(0, 0) = 6.0 * Nz / (5.0 * L) - 11.0 * M1 / (10.0 * L) - M2 / (10.0 * L) - c9_140 * qz * L;
    c(0, 1) = -Nz / 10.0 + M1 / 10.0 + qz * L2 / 140.0;
    c(0, 2) = -6.0 * Nz / (5.0 * L) + M1 / (10.0 * L) + 11.0 * M2 / (10.0 * L) + c9_140 * qz * L;
    c(0, 3) = -Nz / 10.0 + M2 / 10.0 + qz * L2 / 140.0;

    c(1, 0) = Nz / 10.0 - 9.0 * M1 / 10.0 - M2 / 5.0 - c31_420 * qz * L2;
    c(1, 1) = -c2_15 * Nz * L + M1 * L / 10.0 + M2 * L / 30.0 + qz * L3 / 84.0;
    c(1, 2) = -Nz / 10.0 - M1 / 10.0 + M2 / 5.0 - qz * L2 / 105.0;
    c(1, 3) = Nz * L / 30.0 - M1 * L / 30.0 - qz * L3 / 210.0;

    c.row(2) = -c.row(0);

    c(3, 0) = Nz / 10.0 - M1 / 5.0 + M2 / 10.0 + qz * L2 / 105.0;
    c(3, 1) = Nz * L / 30.0 - M2 * L / 30.0 - qz * L3 / 210.0;
    c(3, 2) = -Nz / 10.0 + M1 / 5.0 + 9.0 * M2 / 10.0 + c31_420 * qz * L2;
    c(3, 3) = -c2_15 * Nz * L + M1 * L / 30.0 + M2 * L / 10.0 + qz * L3 / 84.0;
    return c;
}

}  // namespace

Eigen::Matrix4d cubic_bending_matrix(double L) {
    const double a = 12.0 / (L * L * L);
    const double b = 6.0 / (L * L);
    const double c = 4.0 / L;
    const double d = 2.0 / L;
    Eigen::Matrix4d k;
    k << a, b, -a, b,   //
        b, c, -b, d,    //
        -a, -b, a, -b,  //
        b, d, -b, c;
    return k;
}

Eigen::Matrix4d cubic_foundation_matrix(double L) {
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double a = c13_35 * L;
    const double b = c11_210 * L2;
    const double c = c9_70 * L;
    const double d = c13_420 * L2;
    const double e = L3 / 105.0;
    const double f = L3 / 140.0;
    Eigen::Matrix4d m;
    m << a, b, c, -d,  //
        b, e, d, -f,   //
        c, d, a, -b,   //
        -d, -f, -b, e;
    return m;
}

Eigen::Matrix4d cubic_geometric_matrix(double L) {
    const double a = 6.0 / (5.0 * L);
    const double b = 0.1;
    const double c = c2_15 * L;
    const double d = L / 30.0;
    Eigen::Matrix4d g;
    g << a, b, -a, b,   //
        b, c, -b, -d,   //
        -a, -b, a, -b,  //
        b, -d, -b, c;
    return g;
}

Matrix14d element_elastic_matrix(double E, double G, double A, double Iy, double Iz, double Iw,
                                 double It, double zm, double cw, double cv, double z_cv,
                                 double cphi_x, double S, double z_S, double L) {
    const Eigen::Matrix4d Kb = cubic_bending_matrix(L);
    const Eigen::Matrix4d Mc = cubic_foundation_matrix(L);
    const Eigen::Matrix4d Gc = cubic_geometric_matrix(L);
    const double ev = zm - z_cv;
    const double es = z_S - zm;
    const double ct = cphi_x + cv * ev * ev;
    const double st = G * It + S * es * es;

    Matrix14d k = Matrix14d::Zero();
    place_axial(k, E * A / L);
    place_block(k, lateral_dofs, E * Iz * Kb + cv * Mc + S * Gc, false);
    place_block(k, vertical_dofs, E * Iy * Kb + cw * Mc, true);
    place_block(k, torsion_dofs, E * Iw * Kb + ct * Mc + st * Gc, true);

    Eigen::Matrix4d coupling = ev * cv * Mc - es * S * Gc;
    coupling.col(1) = -coupling.col(1);
    coupling.col(3) = -coupling.col(3);
    place_coupling(k, coupling);
    return k;
}

Matrix14d element_geometric_matrix(double N1, double M1, double N2, double M2, double qz,
                                   double z_qz, double im, double zm, double beta_w, double L) {
    const Eigen::Matrix4d Mc = cubic_foundation_matrix(L);
    const Eigen::Matrix4d Gc = cubic_geometric_matrix(L);
    const double Nm = (N1 + N2) / 2.0;
    const double Mm = (M1 + M2) / 2.0;
    const double P = beta_w * Mm + im * im * Nm;
    const double eq = z_qz - zm;

    Matrix14d g = Matrix14d::Zero();
    place_block(g, lateral_dofs, Nm * Gc, false);
    place_block(g, vertical_dofs, Nm * Gc, true);
    place_block(g, torsion_dofs, P * Gc + qz * eq * Mc, true);
    place_coupling(g, geometric_coupling(Nm, zm, M1, M2, qz, L));
    return g;
}

}  // namespace tarnovel
