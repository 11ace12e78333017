// Dialog 118, the splash shown for a moment at start-up: one picture field that fills it.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {

void add_splash_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::splash_dialog_id;
    d.width = 500;
    d.height = 278;
    d.close_box = false;
    d.fields = {picture_field(tarnovel::splash_picture_field, 2, 2, 496, 275)};
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
