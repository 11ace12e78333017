// The string table: the toolbar's tooltips, numbered by the command each button sends.
#include "resources/dialogs/registry.h"

namespace kit {

StringTable make_string_table() {
    return StringTable{
        {40001, "Model Status"}, {40003, "New File"}, {40004, "Open File"}, {40005, "Save"},
        {40007, "Help"},         {40012, "Save As"},  {40101, "Solve"},
    };
}

}  // namespace kit
