// Dialog 103, the system view: the drawing surface of the member, the display options in two
// group boxes, and the "maximum eps_T" field with its "Refresh" button. Every check box is
// off when the dialog is loaded; the start-up switches on the ones it wants.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

FieldSpec check_box(int id, const char* text, int x, int y) {
    return make_field(id, FieldKind::check_box, text, x, y, 75, 14);
}

// The caption takes the colour of the numbers that the option draws, so the user can tell
// which number in the picture is which.
FieldSpec coloured_check_box(int id, const char* text, int x, int y, RGB colour) {
    FieldSpec f = check_box(id, text, x, y);
    f.has_text_colour = true;
    f.text_colour = colour;
    return f;
}

// The element eps_T limit: a value outside 0.01 .. 1.1 is refused and the field keeps its text.
FieldSpec eps_limit_field() {
    FieldSpec f = make_field(tarnovel::eps_t_field, FieldKind::real, "0.100", 520, 151, 40, 14);
    f.format = DisplayFormat{Notation::fixed, 8, 3};
    f.ranged = true;
    f.minimum = 0.01;
    f.maximum = 1.1;
    return f;
}

}  // namespace

void add_system_view_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::system_view_dialog_id;
    d.width = 672;
    d.height = 177;
    d.close_box = false;
    d.fields = {
        picture_field(tarnovel::system_drawing_field, 16, 8, 452, 160),
        make_field(1050, FieldKind::group_box, "Display Symbols", 478, 6, 85, 135),
        check_box(tarnovel::box_point_symbols, "Points", 483, 20),
        check_box(tarnovel::box_support_symbols, "Supports", 483, 40),
        check_box(tarnovel::box_point_springs, "Springs at Points", 483, 60),
        check_box(tarnovel::box_beam_springs, "Springs at Beams", 483, 80),
        check_box(tarnovel::box_point_loads, "Loads on Points", 483, 100),
        check_box(tarnovel::box_beam_loads, "Loads on Beams", 483, 120),
        make_field(1049, FieldKind::group_box, "Display Numbers", 575, 6, 85, 135),
        check_box(tarnovel::box_point_numbers, "Points", 580, 20),
        check_box(tarnovel::box_beam_numbers, "Beams", 580, 40),
        coloured_check_box(tarnovel::box_ndiv_numbers, "Ndiv", 580, 60, RGB{255, 0, 255}),
        coloured_check_box(tarnovel::box_material_numbers, "Materials", 580, 80, RGB{0, 191, 0}),
        coloured_check_box(tarnovel::box_section_numbers, "Sections", 580, 100, RGB{255, 0, 0}),
        coloured_check_box(tarnovel::box_support_numbers, "Supports", 580, 120, RGB{0, 0, 255}),
        make_field(1003, FieldKind::label, "maximum eps_T", 482, 149, 30, 16),
        eps_limit_field(),
        default_button(tarnovel::button_refresh, "Refresh", 580, 148, 80, 20),
    };
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
