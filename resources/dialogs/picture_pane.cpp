// Dialog 111, the picture pane beside the input tables: the picture of the tab page shown
// and two logos.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {

void add_picture_pane_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::picture_pane_dialog_id;
    d.width = 219;
    d.height = 227;
    d.close_box = false;
    d.fields = {
        picture_field(tarnovel::page_picture_field, 10, 12, 198, 147),
        picture_field(tarnovel::first_logo_field, 175, 163, 32, 60),
        picture_field(tarnovel::second_logo_field, 12, 185, 154, 35),
    };
    dialogs[d.id] = std::move(d);
}

}  // namespace kit
