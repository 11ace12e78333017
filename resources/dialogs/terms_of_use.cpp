// Dialog 119, the terms of use asked for at start-up: the same terms in German and in
// English, then "ACCEPT" to go on or "Exit Tarnovel" to end the program.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// The texts stand one below the other, each as high as the space down to the next.
FieldSpec terms_text(int id, const char* text, int y, int height) {
    FieldSpec f = make_field(id, FieldKind::label, text, 20, y, 270, height);
    f.centred = true;
    f.font_points = 10;
    return f;
}

constexpr const char* german_ownership =
    "Das Programm Tarnovel ist Eigentum seines Entwicklers und wird kostenlos abgegeben. "
    "Dem Benutzer werden keinerlei Rechte daran übertragen.";
constexpr const char* german_liability =
    "Der Benutzer verwendet das Programm in eigener Verantwortung und auf eigenes Risiko. "
    "Die Entwickler haften weder für seine Ergebnisse noch für Schäden, die aus seiner "
    "Verwendung entstehen.";
constexpr const char* english_ownership =
    "The program Tarnovel is the property of its developer and is provided free of charge. "
    "No rights in the program are conferred on the user.";
constexpr const char* english_liability =
    "The user uses the program under their own responsibility and at their own risk. The "
    "developers accept no liability for its results or for any damage arising from its use.";

}  // namespace

void add_terms_of_use_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::terms_dialog_id;
    d.caption = "Tarnovel Terms of Use";
    d.width = 310;
    d.height = 212;
    d.fields = {
        terms_text(1003, german_ownership, 8, 38),
        terms_text(1060, german_liability, 49, 50),
        terms_text(1064, english_ownership, 102, 37),
        terms_text(1004, english_liability, 142, 40),
        default_button(tarnovel::terms_accept_button, "ACCEPT", 20, 185, 65, 14),
        push_button(tarnovel::terms_exit_button, "Exit Tarnovel", 224, 185, 65, 14),
    };
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
