// Dialog 109, "Model Status": the eight table counts in read-only fields.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// Labels are 100 wide and 10 high; the label column starts at x 10 to 12, so a label ends by x
// 112, before the count column at x 120.
FieldSpec label(int id, const char* text, int x, int y) {
    return make_field(id, FieldKind::label, text, x, y, 100, 10);
}

// Each count sits at x 120, right of its label, and is 40 wide and 14 high; disabling it makes it
// read-only, and bold sets it apart from the plain label text.
FieldSpec count(int id, int y) {
    FieldSpec f = make_field(id, FieldKind::integer, "", 120, y, 40, 14);
    f.enabled = false;
    f.bold = true;
    return f;
}

}  // namespace

void add_model_status_dialog(DialogMap& dialogs) {
    DialogSpec d;
    d.id = tarnovel::model_status_dialog_id;
    d.caption = "Model Status";
    d.width = 168;
    d.height = 200;
    // Each count's y is 2 to 4 units above its label's (beams: label at 10, count at 7), so the
    // 10-high text sits level with the 14-high field.
    d.fields = {
        label(1027, "Number of Beams:", 12, 10),
        count(tarnovel::status_beams_field, 7),
        label(1029, "Number of Materials:", 12, 30),
        count(tarnovel::status_materials_field, 28),
        label(1028, "Number of Sections:", 12, 50),
        count(tarnovel::status_sections_field, 48),
        label(1030, "Number of Supports:", 10, 74),
        count(tarnovel::status_supports_field, 72),
        label(1032, "Number of Spring on Nodes:", 10, 94),
        count(tarnovel::status_node_springs_field, 92),
        label(1034, "Number of Springs on Beams:", 10, 114),
        count(tarnovel::status_beam_springs_field, 112),
        label(1035, "Number of Loads on Nodes:", 11, 136),
        count(tarnovel::status_node_loads_field, 132),
        label(1036, "Number of Loads on Beams:", 11, 154),
        count(tarnovel::status_beam_loads_field, 152),
    };
    // The OK button has id 1 and is added after the list, at y 176, below the last count, which
    // ends at 152 + 14 = 166, and inside the 200-high dialog.
    d.fields.push_back(default_button(1, "OK", 120, 176, 40, 14));
    // The key is the literal 109, the same value that d.id takes from model_status_dialog_id; any
    // later add under 109 would replace this entry.
    dialogs[109] = std::move(d);
}

}  // namespace kit
