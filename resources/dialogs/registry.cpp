#include "resources/dialogs/registry.h"

namespace kit {
namespace {

DialogMap make_dialogs() {
    DialogMap dialogs;
    add_input_table_dialogs(dialogs);
    add_model_status_dialog(dialogs);
    return dialogs;
}

}  // namespace

const DialogSpec* find_dialog_spec(int id) {
    static const DialogMap dialogs = make_dialogs();
    auto it = dialogs.find(id);
    return it == dialogs.end() ? nullptr : &it->second;
}

}  // namespace kit
