// The picture pane at the bottom right of the main window: an explanatory picture of the
// tab page shown, with the two logos below it.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// The picture file of a tab page by its dialog id; "Tarnovel_Default.png" for any id that
// is no page (0 at start-up).
std::string page_picture_name(int page_id);

// Shows the page's picture and the two logos in the picture pane. Leaves the picture pane's
// dialog (picture_pane_dialog_id) current.
void show_tab_picture(Program& program, int page_id);

// Puts one picture of start_dir into a picture field of the current dialog; a missing or
// unreadable file leaves the field as it was.
void load_start_dir_picture(Program& program, int field, const std::string& name);

}  // namespace tarnovel
