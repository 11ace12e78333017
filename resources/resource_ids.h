// The numbers of the program's built-in resources: its dialogs, the controls of each dialog
// that the program reads or fills, the menu and toolbar, and their commands. The resource
// definitions (resources/dialogs), the program and the tests all take them from here, so
// a number is changed in this one place.
#pragma once

namespace tarnovel {

// --- Menu, toolbar and their commands
constexpr int main_menu_id = 30001;
constexpr int main_toolbar_id = 30101;

enum CommandId {
    command_model_status = 40001,
    command_model_check = 40002,
    command_new = 40003,
    command_open = 40004,
    command_save = 40005,
    command_exit = 40006,
    command_help = 40007,
    command_about = 40008,
    command_sort_numbers = 40009,
    command_compress_numbers = 40010,
    command_options = 40011,
    command_save_as = 40012,
    command_solve = 40101,
};

// --- Dialogs
constexpr int system_view_dialog_id = 103;
constexpr int about_dialog_id = 104;
constexpr int tab_dialog_id = 107;  // the eight table pages on their tabs
constexpr int model_status_dialog_id = 109;
constexpr int picture_pane_dialog_id = 111;
constexpr int options_dialog_id = 115;
constexpr int plot_section_dialog_id = 116;
constexpr int results_dialog_id = 117;
constexpr int splash_dialog_id = 118;
constexpr int terms_dialog_id = 119;

// --- The tab dialog: its tab control, and the page dialogs of the eight input tables with
// the grid on each, in tab order
constexpr int tab_control_id = 1002;
constexpr int beams_page_id = 105;
constexpr int beams_grid_id = 1020;
constexpr int materials_page_id = 127;
constexpr int materials_grid_id = 1023;
constexpr int sections_page_id = 122;
constexpr int sections_grid_id = 1018;
constexpr int supports_page_id = 106;
constexpr int supports_grid_id = 1006;
constexpr int node_springs_page_id = 113;
constexpr int node_springs_grid_id = 1025;
constexpr int beam_springs_page_id = 121;
constexpr int beam_springs_grid_id = 1022;
constexpr int node_loads_page_id = 123;
constexpr int node_loads_grid_id = 1024;
constexpr int beam_loads_page_id = 125;
constexpr int beam_loads_grid_id = 1021;

// Push buttons of the dialogs in the panes.
enum PaneButtonId {
    button_plot_section = 1016,   // Sections page
    button_read_database = 1017,  // Sections page
    button_refresh = 1019,        // system view
};

// --- The system view (dialog 103)
constexpr int system_drawing_field = 1001;
constexpr int eps_t_field = 1119;  // "maximum eps_T"
constexpr int box_point_symbols = 1031;
constexpr int box_support_symbols = 1047;
constexpr int box_point_springs = 1051;
constexpr int box_beam_springs = 1052;
constexpr int box_point_loads = 1045;
constexpr int box_beam_loads = 1046;
constexpr int box_point_numbers = 1048;
constexpr int box_beam_numbers = 1053;
constexpr int box_ndiv_numbers = 1057;
constexpr int box_material_numbers = 1054;
constexpr int box_section_numbers = 1055;
constexpr int box_support_numbers = 1056;

// --- Model Status (dialog 109): the eight table counts
constexpr int status_beams_field = 1037;
constexpr int status_materials_field = 1039;
constexpr int status_sections_field = 1038;
constexpr int status_supports_field = 1040;
constexpr int status_node_springs_field = 1041;
constexpr int status_beam_springs_field = 1042;
constexpr int status_node_loads_field = 1043;
constexpr int status_beam_loads_field = 1044;

// --- The picture pane (dialog 111)
constexpr int page_picture_field = 1061;
constexpr int first_logo_field = 1062;
constexpr int second_logo_field = 1124;

// --- About (dialog 104), Options (115), splash (118), terms of use (119)
constexpr int about_version_field = 1126;
constexpr int options_ok_button = 1;
constexpr int options_cancel_button = 2;
constexpr int help_language_field = 1125;  // drop-down list: 1 "English", 2 "German"
constexpr int splash_picture_field = 1123;
constexpr int terms_accept_button = 1;
constexpr int terms_exit_button = 2;

// --- Plot Section (dialog 116)
constexpr int plot_ok_button = 1;
constexpr int plot_cancel_button = 2;
constexpr int section_drawing_field = 1058;
constexpr int section_list_field = 1059;
constexpr int plot_name_field = 1070;
constexpr int plot_height_field = 1063;
constexpr int plot_area_field = 1071;
constexpr int plot_iy_field = 1072;
constexpr int plot_iz_field = 1073;
constexpr int plot_iw_field = 1074;
constexpr int plot_it_field = 1075;
constexpr int plot_zs_field = 1076;
constexpr int plot_zm_field = 1077;

// --- The results dialog (117)
constexpr int results_refresh_button = 1;
constexpr int results_cancel_button = 2;
// The radio group of the buckling modes, in the order LT, T, BKy, BKz.
constexpr int mode_button_LT = 1103;
constexpr int mode_button_T = 1109;
constexpr int mode_button_BKy = 1110;
constexpr int mode_button_BKz = 1111;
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
