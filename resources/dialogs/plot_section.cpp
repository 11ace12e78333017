// Dialog 116, "Plot Section": the drawing of a cross-section on the left; on the right the
// list of section numbers and, in a group box, the section's name, height and section values
// in cm, each in a read-only field on a white ground.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// Every label stands at x 290, left of the value column at x 390; the widest labels are 90, ending
// at 380, before 390.
FieldSpec label(int id, const char* text, int y, int width, int height) {
    return make_field(id, FieldKind::label, text, 290, y, width, height);
}

// Takes the field by value and returns the changed copy, so it can wrap a make_field call inline;
// disabling makes the field read-only, and the white colour is shown because has_background is
// set.
FieldSpec shown_on_white(FieldSpec f) {
    f.enabled = false;
    f.has_background = true;
    f.background = RGB{255, 255, 255};
    return f;
}

// All value fields share x 390, width 60 and height 14; for fixed notation the digit count matches
// the initial text, e.g. 2 digits with "0.00" and 1 digit with "0.0".
FieldSpec value_field(int id, const char* text, int y, Notation notation, int digits) {
    FieldSpec f = shown_on_white(make_field(id, FieldKind::real, text, 390, y, 60, 14));
    f.format = DisplayFormat{notation, 15, digits};
    return f;
}

// The list starts with a single entry "0" and nothing selected, so no section is chosen when the
// dialog is loaded.
FieldSpec section_list() {
    FieldSpec f = make_field(tarnovel::section_list_field, FieldKind::choice, "", 390, 20, 60, 56);
    f.entries = {"0"};
    f.none_selected = true;
    return f;
}

}  // namespace

// The dialog is 466 wide: the drawing spans x 6 to 276 and the group box x 285 to 455.
void add_plot_section_dialog(DialogMap& dialogs) {
    constexpr Notation fixed = Notation::fixed, general = Notation::general;
    DialogSpec d;
    d.id = tarnovel::plot_section_dialog_id;
    d.caption = "Plot Section";
    d.width = 466;
    d.height = 294;
    // Group box 1049 spans y 52 to 258 and encloses the name row and the eight value rows, whose
    // last field ends at 237 + 14 = 251; the Section ID list at y 20 stays above it, and the
    // buttons at y 270 stay below.
    d.fields = {
        picture_field(tarnovel::section_drawing_field, 6, 20, 270, 270),
        label(1003, "Section ID:", 20, 60, 8),
        section_list(),
        make_field(1049, FieldKind::group_box, "", 285, 52, 170, 206),
        label(1033, "Section Name:", 64, 90, 9),
        shown_on_white(make_field(tarnovel::plot_name_field, FieldKind::text, "", 390, 61, 60, 14)),
        label(1089, "Height [cm]", 86, 40, 8),
        value_field(tarnovel::plot_height_field, "0.00", 83, fixed, 2),
        label(1060, "Area  A [cm^2]", 108, 90, 8),
        value_field(tarnovel::plot_area_field, "0.00", 105, fixed, 2),
        label(1064, "Moment of Inertia  Iy [cm^4]", 131, 90, 8),
        value_field(tarnovel::plot_iy_field, "0.0", 127, fixed, 1),
        label(1065, "Moment of Inertia Iz [cm^4]", 152, 90, 8),
        value_field(tarnovel::plot_iz_field, "0.0", 149, fixed, 1),
        label(1066, "Warping Constant Iw [cm^6]", 174, 90, 8),
        value_field(tarnovel::plot_iw_field, "0.00", 171, general, 3),
        label(1067, "Torsion Constant It [cm^4]", 196, 90, 8),
        value_field(tarnovel::plot_it_field, "0.00", 193, fixed, 2),
        label(1068, "Centroid zs [cm]", 219, 90, 8),
        value_field(tarnovel::plot_zs_field, "0.00", 215, fixed, 2),
        label(1069, "Shear Center zm [cm]", 241, 90, 8),
        value_field(tarnovel::plot_zm_field, "0.00", 237, fixed, 2),
        push_button(tarnovel::plot_cancel_button, "Cancel", 344, 270, 40, 14),
        default_button(tarnovel::plot_ok_button, "OK", 412, 270, 40, 14),
    };
    // Keyed by d.id, so the id set above decides which lookup finds this dialog.
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
