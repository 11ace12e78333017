// The model arrays, their counts and the mesh setting: a snapshot of the eight input tables
// taken by fill_model_arrays, in the units of the tables (mm, kN, kNm, kN/m, MPa).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/fixed_array.h"

namespace tarnovel {

constexpr int max_beams = 20;
constexpr int max_points = 21;
constexpr int max_sections = 20;
constexpr int max_materials = 20;

// Columns of section_data: 1-7 the plate dimensions as typed, 8-16 the section values.
enum SectionColumn {
    sec_bo = 1,
    sec_to,
    sec_hw,
    sec_tw,
    sec_bu,
    sec_tu,
    sec_r,
    sec_A,
    sec_Iy,
    sec_Iz,
    sec_Iw,
    sec_It,
    sec_im,
    sec_zm,
    sec_beta_w,
    sec_zs
};

struct Model {
    Vector1<double, 20> beam_lengths;         // [mm]
    Matrix1<int, 20, 3> beam_refs;            // section number, material number, ndiv
    Matrix1<double, 20, 3> material_data;     // E [MPa], Poisson ratio, fy [MPa]
    Matrix1<double, 20, 16> section_data;     // see SectionColumn
    Matrix1<int, 21, 8> support_data;         // point, then u, v, w, phi_x, phi_y, phi_z, phi_x'
    Matrix1<double, 21, 7> node_spring_data;  // point, Cw, Cv, z_Cv, Cphi_x, Cphi_y, Cwarp
    Matrix1<double, 20, 7> beam_spring_data;  // beam, cw, cv, z_cv, cphi_x, S, z_S
    Matrix1<double, 21, 5> node_load_data;    // point, Fx, Fz, z_Fz, My
    Matrix1<double, 20, 4> beam_load_data;    // beam, qx, qz, z_qz

    int n_beams = 0;
    int n_points = 0;
    int n_sections = 0;
    int n_materials = 0;
    int n_supports = 0;
    int n_node_springs = 0;
    int n_beam_springs = 0;
    int n_node_loads = 0;
    int n_beam_loads = 0;
    int n_elements = 0;
    int n_nodes = 0;

    // The "maximum eps_T" setting from which the mesh takes ndiv; 0 at program start.
    double eps_t_limit = 0.0;

    // The kind of item the model check is about, blank-padded to 15 characters.
    std::string entity_name = std::string(15, ' ');

    // The last section check of each section (1-20) that the mesh lookups ran and that
    // showed no box: the section's row as the check left it. The lookups repeat the check
    // for every element; over the same row it would write the same values and show
    // nothing again, so they pass it over (quiet_section_check in the mesh).
    std::array<std::optional<std::array<double, 16>>, 21> quiet_section_checks{};
};

}  // namespace tarnovel
