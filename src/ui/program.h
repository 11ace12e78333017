// The program's run-wide state: the kit, the model, the settings and file names of the run
// and the identifiers of the main window and its panes.
#pragma once

#include <string>

#include "analysis/solve_results.h"
#include "kit/kit.h"
#include "model/model.h"
#include "resources/resource_ids.h"
#include "version.h"

namespace tarnovel {

// The results and Plot Section dialogs open near the left edge of the screen (on the kit's
// 0..9999 scale of its width), centred vertically.
constexpr int dialog_x_position = 116;

struct Program {
    explicit Program(kit::Kit& k) : kit(k) {}

    kit::Kit& kit;
    Model model;
    // Shows the results of a solve; the program's own dialog unless a test puts another.
    ResultsView* results_view = nullptr;

    std::string version_text = tarnovel::version_text;  // the version (4 characters), then its date
    int help_language = 1;                              // 1 English, 2 German
    std::string start_dir;                              // trimmed; "" when it could not be taken
    std::string open_file_name;                         // trailing blanks are not part of a name
    std::string save_file_name;
    // The file that Save writes without asking: the file last opened or last saved as,
    // whichever came later. Blank before either, after New, after an Open that did not read
    // its file completely and after a Save As that did not write its file: Save then asks
    // for the name, as Save As does.
    std::string save_target;

    int main_window_id = 0;
    int system_pane_id = 0;
    int tab_pane_id = 0;
    int picture_pane_id = 0;
};

// A file of the program's start directory: start_dir + "/" + name ("/" + name when
// start_dir is blank).
std::string start_dir_path(const Program& program, const std::string& name);

}  // namespace tarnovel
