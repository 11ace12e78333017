// The string table: the toolbar's tooltips, numbered by the command each button sends.
#include "resources/dialogs/registry.h"

namespace kit {

StringTable make_string_table() {
    return StringTable{
        {tarnovel::command_model_status, "Model Status"},
        {tarnovel::command_new, "New File"},
        {tarnovel::command_open, "Open File"},
        {tarnovel::command_save, "Save"},
        {tarnovel::command_help, "Help"},
        {tarnovel::command_save_as, "Save As"},
        {tarnovel::command_solve, "Solve"},
    };
}

}  // namespace kit
