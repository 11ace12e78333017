// Stiffness matrices of one finite element of the member, in N and mm.
//
// A cubic matrix works on one beam field at both ends of an element, in the local order
// 1 displacement at the start, 2 rotation at the start, 3 displacement at the end,
// 4 rotation at the end, with the rotation as the slope of the displacement.
//
// The 14 x 14 element matrices use the element's degrees of freedom u, v, phi_z, w, phi_y,
// phi_x, phi_x' at the start (1-7) and at the end (8-14). phi_z is the slope of v; phi_y is
// minus the slope of w and phi_x' minus the slope of phi_x, so their blocks carry the cubic
// matrices with rows and columns 2 and 4 negated. Both matrices are exactly symmetric and
// couple nothing with the axial (u) or the vertical (w, phi_y) block.
//
// Everything here is pure arithmetic on the values passed in: no model data, no checks.
#pragma once

#include <Eigen/Core>

namespace tarnovel {

using Matrix14d = Eigen::Matrix<double, 14, 14>;

// Bending stiffness of a Hermite cubic element of length L [mm] for a bending rigidity of 1:
// the integral of Hi'' Hj'' over the element. Multiply by E I.
Eigen::Matrix4d cubic_bending_matrix(double L);

// Stiffness of a uniform elastic bedding of 1 per length: the integral of Hi Hj over an
// element of length L [mm]. Multiply by the bedding's spring constant per length.
Eigen::Matrix4d cubic_foundation_matrix(double L);

// Geometric stiffness for an axial force of 1: the integral of Hi' Hj' over an element of
// length L [mm]. Multiply by the force (positive in tension).
Eigen::Matrix4d cubic_geometric_matrix(double L);

// Elastic stiffness of one element: axial E A / L, bending about z (E Iz) and y (E Iy),
// warping (E Iw) and St. Venant (G It) torsion, and the springs along its beam: vertical
// bedding cw and lateral bedding cv [N/mm^2] (cv acting at height z_cv [mm]), torsional
// bedding cphi_x [N mm/rad per mm] and shear stiffness S [N] acting at height z_S [mm].
// E, G in N/mm^2; A in mm^2; Iy, Iz, It in mm^4; Iw in mm^6; zm (shear centre below the
// centroid), z_cv, z_S and L in mm; heights are positive downwards.
Matrix14d element_elastic_matrix(double E, double G, double A, double Iy, double Iz, double Iw,
                                 double It, double zm, double cw, double cv, double z_cv,
                                 double cphi_x, double S, double z_S, double L);

// Geometric stiffness of one element from its normal forces N1, N2 [N] (positive in tension)
// and bending moments M1, M2 [N mm] at the start and the end, and its uniform load qz [N/mm]
// at height z_qz [mm]; im, zm, beta_w [mm] are section values and L [mm] the length.
// The axial block is zero.
Matrix14d element_geometric_matrix(double N1, double M1, double N2, double M2, double qz,
                                   double z_qz, double im, double zm, double beta_w, double L);

}  // namespace tarnovel
