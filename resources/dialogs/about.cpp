// Dialog 104, "About Tarnovel": the program's name, its version (put in when the dialog
// opens) and who develops it. Particulars that this project does not have (a postal address,
// web and e-mail addresses, a funding association) say "not given" rather than being made up
// or left as empty boxes.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

constexpr RGB blue{0, 0, 255};
constexpr RGB white{255, 255, 255};

FieldSpec centred(int id, FieldKind kind, const char* text, int x, int y, int width, int height,
                  int points) {
    FieldSpec f = make_field(id, kind, text, x, y, width, height);
    f.centred = true;
    f.font_points = points;
    return f;
}

FieldSpec title_field() {
    FieldSpec f = centred(1120, FieldKind::text, "Program Tarnovel", 16, 8, 152, 19, 14);
    f.enabled = false;
    f.bold = true;
    f.has_background = true;
    f.background = RGB{255, 128, 0};
    return f;
}

// A read-only address line in blue on white, as links are usually shown.
FieldSpec address_field(int id, int y, const char* text) {
    FieldSpec f = centred(id, FieldKind::text, text, 33, y, 132, 11, 10);
    f.enabled = false;
    f.has_text_colour = true;
    f.text_colour = blue;
    f.has_background = true;
    f.background = white;
    return f;
}

FieldSpec funding_field() {
    FieldSpec f = centred(1121, FieldKind::text, "not given", 38, 218, 111, 20, 10);
    f.bold = true;
    f.capitals = true;
    f.has_text_colour = true;
    f.text_colour = RGB{1, 85, 135};
    return f;
}

}  // namespace

void add_about_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::about_dialog_id;
    d.caption = "About Tarnovel";
    d.width = 189;
    d.height = 274;
    d.close_box = false;
    d.fields = {
        title_field(),
        centred(1060, FieldKind::label, "Version", 46, 31, 80, 10, 8),
        centred(tarnovel::about_version_field, FieldKind::text, "String", 38, 48, 100, 12, 0),
        centred(1004, FieldKind::label, "software developement:", 18, 67, 146, 11, 8),
        centred(1065, FieldKind::label, "The Tarnovel project", 20, 83, 140, 25, 10),
        centred(1067, FieldKind::label, "postal address not given", 48, 113, 84, 40, 10),
        address_field(1122, 159, "web address not given"),
        address_field(1123, 178, "e-mail address not given"),
        centred(1089, FieldKind::label, "funded by", 48, 199, 82, 11, 10),
        funding_field(),
        default_button(1, "OK", 60, 248, 60, 14),
    };
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
