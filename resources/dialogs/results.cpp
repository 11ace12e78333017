// Dialog 117, "Results": on the left the two plots, the mode shapes with the first-order
// deflection above and the section forces below, with the radio buttons and check boxes
// that choose their curves; on the right the critical load factors, the total length, the
// largest element eps_T and the extremes of the first-order results.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// Shared by both plots: dark_green colours w(x) above and Nx(x) below, blue colours v(x) and
// Vz(x), and red colours phi_x(x) and My(x).
constexpr RGB blue{0, 0, 255}, red{255, 0, 0}, dark_green{0, 128, 0}, cyan{0, 255, 255},
    yellow{255, 255, 0}, magenta{255, 0, 255};

// Used for the four titled boxes; the "Displacements" box is built separately because it is bold
// but not centred.
FieldSpec title_box(int id, const char* text, int x, int y, int width, int height) {
    FieldSpec f = make_field(id, FieldKind::group_box, text, x, y, width, height);
    f.centred = true;
    f.bold = true;
    return f;
}

FieldSpec centred_label(int id, const char* text, int x, int y, int width, int height) {
    FieldSpec f = make_field(id, FieldKind::label, text, x, y, width, height);
    f.centred = true;
    return f;
}

// The mode buttons look like push buttons that stay down while chosen.
FieldSpec mode_button(int id, const char* text, int x, bool first) {
    // All mode buttons sit at y 20, 65 wide and 14 high; only the LT call passes true, so LT alone
    // starts the group and is checked when the dialog is loaded.
    FieldSpec f = make_field(id, FieldKind::radio_button, text, x, 20, 65, 14);
    f.push_like = true;
    f.group_start = first;
    f.checked = first;
    return f;
}

// A curve's check box has the hue of its curve.
FieldSpec curve_box(int id, const char* text, int x, int y, int width, RGB colour) {
    // The height is fixed at 14 so every check box matches the button rows.
    FieldSpec f = make_field(id, FieldKind::check_box, text, x, y, width, 14);
    f.has_text_colour = true;
    f.text_colour = colour;
    return f;
}

// A bordered, read-only, right-aligned field for a double in its display form.
FieldSpec value_field(int id, const char* text, int y, DisplayFormat format) {
    // Every value field spans x 490 to 550, inside the 561-wide dialog and under the right-hand
    // boxes that start at x 418 to 422.
    FieldSpec f = make_field(id, FieldKind::real, text, 490, y, 60, 14);
    f.enabled = false;
    f.right_aligned = true;
    f.format = format;
    return f;
}

FieldSpec plot_field(int id, int y) {
    // Both plots span x 10 to 410 and are 125 high: the mode shapes at y 64 end at 189, and the
    // forces at y 238 end at 363, inside the 371-high dialog.
    FieldSpec f = picture_field(id, 10, y, 400, 125);
    f.framed = true;
    return f;
}

// For the fixed formats, the third value matches the digits of the field's initial text, e.g. eps
// 3 with "0.000" and deflection 4 with "0.0000".
constexpr DisplayFormat factor{Notation::general, 16, 5};
constexpr DisplayFormat length{Notation::fixed, 12, 1};
constexpr DisplayFormat eps{Notation::fixed, 12, 3};
constexpr DisplayFormat deflection{Notation::fixed, 16, 4};
constexpr DisplayFormat force{Notation::fixed, 16, 3};

std::vector<FieldSpec> mode_shape_controls() {
    // LT is built apart so its green text and green ground can be added on top of the mode_button
    // settings; T, BKy and BKz keep the defaults.
    FieldSpec lt = mode_button(tarnovel::mode_button_LT, "LT", 15, true);
    lt.has_text_colour = true;
    lt.text_colour = RGB{0, 191, 0};
    lt.has_background = true;
    lt.background = RGB{0, 255, 0};
    // Inside the title box (y 8 to 56), the buttons are at y 20 and the curve boxes are on one row
    // at y 38; the plot follows at y 64, below the box.
    return {
        title_box(1102, "Eigenmodes", 10, 8, 310, 48),
        lt,
        mode_button(tarnovel::mode_button_T, "T", 90, false),
        mode_button(tarnovel::mode_button_BKy, "BKy", 170, false),
        mode_button(tarnovel::mode_button_BKz, "BKz", 249, false),
        curve_box(tarnovel::box_v, "v(x)", 14, 38, 40, blue),
        curve_box(tarnovel::box_w, "w(x)", 64, 38, 40, dark_green),
        curve_box(tarnovel::box_phi_x, "phi_x(x)", 117, 38, 40, red),
        curve_box(tarnovel::box_phi_y, "phi_y(x)", 171, 38, 40, cyan),
        curve_box(tarnovel::box_phi_z, "phi_z(x)", 222, 38, 40, yellow),
        curve_box(tarnovel::box_phi_x_prime, "phi_x'(x)", 272, 38, 40, magenta),
        [] {
            // Built in place because it needs bold without centring, which title_box would add.
            FieldSpec f = make_field(1116, FieldKind::group_box, "Displacements", 336, 8, 64, 48);
            f.bold = true;
            return f;
        }(),
        [] {
            // centred_label with bold added, since no helper gives both.
            FieldSpec f = centred_label(1117, "1st Order", 348, 23, 40, 8);
            f.bold = true;
            return f;
        }(),
        make_field(tarnovel::box_deflection, FieldKind::check_box, "w(x) [mm]", 348, 38, 45, 14),
        plot_field(tarnovel::mode_shape_field, 64),
    };
}

std::vector<FieldSpec> force_controls() {
    // The title box spans y 196 to 231 with its three check boxes at y 212, and the plot starts
    // just below it at y 238.
    return {
        title_box(1118, "Normal Forces - Shear Forces - Bending Moments 1st Order", 10, 196, 310,
                  35),
        curve_box(tarnovel::box_Nx, "Nx(x) [kN]", 17, 212, 80, dark_green),
        curve_box(tarnovel::box_Vz, "Vz(x) [kN]", 123, 212, 80, blue),
        curve_box(tarnovel::box_My, "My(x) [kNm]", 233, 212, 80, red),
        plot_field(tarnovel::internal_force_field, 238),
    };
}

std::vector<FieldSpec> value_controls() {
    // Labels at x 422 are 60 wide, ending at 482, before the value column at 490; each min/max
    // label sits between its two fields, e.g. "min/max w" at y 198 between w_min at 187 and w_max
    // at 205.
    return {
        title_box(1049, "Critical Load Factors", 418, 8, 140, 108),
        centred_label(1065, "Lateral Torsional Buckling (LT)", 422, 30, 60, 16),
        value_field(tarnovel::field_mu_LT, "0.0000", 32, factor),
        centred_label(1105, "Torsional Buckling  (T)", 422, 54, 60, 16),
        value_field(tarnovel::field_mu_T, "0.0000", 53, factor),
        centred_label(1066, "Flexural Buckling y-axis (BKy)", 422, 74, 60, 16),
        value_field(tarnovel::field_mu_BKy, "0.0000", 74, factor),
        centred_label(1106, "Flexural Buckling z-axis (BKz)", 422, 95, 60, 16),
        value_field(tarnovel::field_mu_BKz, "0.0000", 95, factor),
        centred_label(1068, "Total Length         [mm]", 422, 122, 60, 17),
        value_field(tarnovel::field_total_length, "0.0", 123, length),
        centred_label(1069, "maximum eps_T", 422, 144, 60, 14),
        value_field(tarnovel::field_max_eps, "0.000", 143, eps),
        title_box(1098, "Results Theory 1st Order", 422, 174, 134, 172),
        make_field(1099, FieldKind::label, "min/max w", 435, 198, 40, 8),
        value_field(tarnovel::field_w_min, "0.0000", 187, deflection),
        value_field(tarnovel::field_w_max, "0.0000", 205, deflection),
        make_field(1089, FieldKind::label, "min/max Nx", 435, 239, 40, 8),
        value_field(tarnovel::field_Nx_min, "0.000", 226, force),
        value_field(tarnovel::field_Nx_max, "0.000", 244, force),
        make_field(1090, FieldKind::label, "min/max Vz", 435, 277, 40, 8),
        value_field(tarnovel::field_Vz_min, "0.000", 266, force),
        value_field(tarnovel::field_Vz_max, "0.000", 284, force),
        make_field(1091, FieldKind::label, "min/max My", 435, 316, 40, 8),
        value_field(tarnovel::field_My_min, "0.000", 305, force),
        value_field(tarnovel::field_My_max, "0.000", 324, force),
        push_button(tarnovel::results_cancel_button, "Cancel", 440, 351, 40, 14),
        default_button(tarnovel::results_refresh_button, "Refresh", 495, 351, 40, 14),
    };
}

}  // namespace

void add_results_dialog(DialogMap& dialogs) {
    // 561 by 371: the Cancel and Refresh buttons at y 351 end at 365.
    DialogSpec d;
    d.id = tarnovel::results_dialog_id;
    d.caption = "Results";
    d.width = 561;
    d.height = 371;
    // auto copies each returned vector, and the loop appends the three in this order, so d.fields
    // runs mode-shape controls, then force controls, then value controls.
    for (auto part : {mode_shape_controls(), force_controls(), value_controls()})
        d.fields.insert(d.fields.end(), part.begin(), part.end());
    // Keyed by d.id, so results_dialog_id decides which lookup finds this dialog.
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
