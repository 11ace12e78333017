// The results dialog and its controls.
#pragma once

namespace tarnovel {

constexpr int results_dialog_id = 117;

// Push buttons.
constexpr int results_refresh_button = 1;
constexpr int results_cancel_button = 2;

// The radio group of the buckling modes, in the order LT, T, BKy, BKz.
constexpr int mode_button_LT = 1103;

// The check boxes of the mode components; their captions follow the chosen mode.
constexpr int box_v = 1080;
constexpr int box_w = 1112;
constexpr int box_phi_x = 1081;
constexpr int box_phi_y = 1113;
constexpr int box_phi_z = 1114;
constexpr int box_phi_x_prime = 1115;
// The first-order deflection and the section forces.
constexpr int box_deflection = 1079;
constexpr int box_Nx = 1084;
constexpr int box_Vz = 1083;
constexpr int box_My = 1082;

// The drawing surfaces of the two plots.
constexpr int mode_shape_field = 1104;
constexpr int internal_force_field = 1078;

// The value fields.
constexpr int field_mu_LT = 1085;
constexpr int field_mu_T = 1107;
constexpr int field_mu_BKy = 1086;
constexpr int field_mu_BKz = 1108;
constexpr int field_total_length = 1087;
constexpr int field_max_eps = 1088;
constexpr int field_w_min = 1100;
constexpr int field_w_max = 1101;
constexpr int field_Nx_min = 1092;
constexpr int field_Nx_max = 1093;
constexpr int field_Vz_min = 1094;
constexpr int field_Vz_max = 1095;
constexpr int field_My_min = 1096;
constexpr int field_My_max = 1097;

}  // namespace tarnovel
