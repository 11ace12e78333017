// Dialog 115, "Tarnovel Options": the language of the help document. The list shows its
// first entry, "English", whenever the dialog is loaded.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {

void add_options_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::options_dialog_id;
    d.caption = "Tarnovel Options";
    d.width = 196;
    d.height = 77;
    FieldSpec language =
        make_field(tarnovel::help_language_field, FieldKind::choice, "", 101, 15, 80, 14);
    language.entries = {"English", "German"};
    d.fields = {
        make_field(1003, FieldKind::label, "Help File Language", 7, 16, 85, 10),
        language,
        push_button(tarnovel::options_cancel_button, "Cancel", 82, 56, 40, 14),
        default_button(tarnovel::options_ok_button, "OK", 141, 56, 40, 14),
    };
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
