// The mesh and the lookups over the model arrays that the analyses, the views and the
// model file use. Every beam is divided into ndiv equal elements (2..50); elements and
// finite-element nodes are numbered along the member. Values handed to the analyses are
// converted from the table units to N and mm.
//
// "Computes ndiv" means: runs the section check of the beam's section (which rewrites its
// section values and may show its boxes), applies the ndiv rule and stores the result in
// beam_refs column 3. Lookups marked (stored) read that column as it stands.
#pragma once

#include <array>
#include <vector>

#include "analysis/buckling_modes.h"
#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// ndiv of beam b from eps_t_limit; stores and returns it. b in 1..n_beams; any other b
// returns 0 and changes nothing.
int beam_divisions(kit::UserPort& user, Model& model, int b);

// Computes ndiv of every beam and returns their sum; does not store n_elements.
int count_elements(kit::UserPort& user, Model& model);

// Length of element e [mm]; computes ndiv of its beam. 0 for an element of no beam.
double element_length(kit::UserPort& user, Model& model, int e);

// The lengths of elements 1 .. n_elements [mm], in order, as element_length gives them.
std::vector<double> element_lengths(kit::UserPort& user, Model& model);

// Computes ndiv of every beam, stores n_elements and returns the largest element torsion
// parameter eps_T = Le * sqrt(G It / (E Iw)) over the mesh; -1.0 without elements.
double max_element_eps(kit::UserPort& user, Model& model);

// Sum of the beam lengths [mm]; 0 without beams.
double total_length(const Model& model);

// The point or beam number that a spring or load row refers to, stored as a double, as the
// lookups take it: truncated toward zero; 0 (no point, no beam) for a value that is no
// number or lies beyond the 32-bit integers.
int reference_or_zero(double value);

// (stored) The beam of element e: the smallest j with ndiv(1) + ... + ndiv(j) >= e; -1 when
// there is none.
int element_beam(const Model& model, int e);

// (stored) True for element 1 and for the first element of every beam; false for an
// element that lies on no beam.
bool starts_new_beam(const Model& model, int e);

// Node of point p: computes ndiv of every beam; point n_points is node n_elements + 1.
// -1 for a point that is not on the member (0, negative, above n_points).
int point_to_node(kit::UserPort& user, Model& model, int p);

// Section values [mm units] of the element's section as stored, E [N/mm^2] and
// G = E / ((1 + nu) 2) of its material, and the section's depth [mm] (both flanges and the
// web). An element, section or material number out of range reads as zeros.
struct ElementProperties {
    double A = 0, Iy = 0, Iz = 0, Iw = 0, It = 0, im = 0, zm = 0, beta_w = 0, zs = 0;
    double E = 0, G = 0;
    double depth = 0;
};
ElementProperties element_properties(const Model& model, int e);  // (stored)

// Load along the element's beam [N/mm, mm]: the last matching row counts; none gives 0.
struct BeamLoad {
    double qx = 0, qz = 0, z_qz = 0;
};
BeamLoad element_beam_load(const Model& model, int e);  // (stored)

// Spring along the element's beam: cw, cv [N/mm^2], z_cv [mm], cphi_x [N mm/rad per mm],
// S [N], z_S [mm]; the last matching row counts; none gives 0.
struct BeamSpring {
    double cw = 0, cv = 0, z_cv = 0, cphi_x = 0, S = 0, z_S = 0;
};
BeamSpring element_beam_spring(const Model& model, int e);  // (stored)

// Row i of node_load_data: its node (-1 when the point is not on the member), Fx, Fz [N],
// z_Fz [mm], My [N mm].
struct NodeLoad {
    int node = -1;
    double Fx = 0, Fz = 0, z_Fz = 0, My = 0;
};
NodeLoad node_load(kit::UserPort& user, Model& model, int i);

// Row i of node_spring_data: node, Cw, Cv [N/mm], z_Cv [mm], Cphi_x, Cphi_y [N mm/rad],
// Cwarp [N mm^3/rad].
struct NodeSpring {
    int node = -1;
    double Cw = 0, Cv = 0, z_Cv = 0, Cphi_x = 0, Cphi_y = 0, Cwarp = 0;
};
NodeSpring node_spring(kit::UserPort& user, Model& model, int i);

// Support row s: its node and its fixities in the order of the analysis. For the
// first-order analysis three (u, w, phi_y); for a buckling mode seven
// (u, v, phi_z, w, phi_y, phi_x, phi_x') with the degrees of freedom that the mode
// suppresses (its row of buckling_modes) forced to 1, none for a number that is no mode.
// Only the value 1 means fixed.
struct SupportDofs {
    int node = -1;
    int count = 0;
    std::array<int, 7> flags{};
};
SupportDofs support_dofs(kit::UserPort& user, Model& model, int s);
SupportDofs support_dofs(kit::UserPort& user, Model& model, int s, BucklingMode mode);

}  // namespace tarnovel
