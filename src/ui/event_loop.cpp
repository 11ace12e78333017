#include "ui/event_loop.h"

#include <filesystem>

#include "analysis/solve_model.h"
#include "model/check_model.h"
#include "model/fill_model_arrays.h"
#include "model/io/section_database.h"
#include "ui/about_box.h"
#include "ui/file_commands.h"
#include "ui/help_document.h"
#include "ui/input_table_pages.h"
#include "ui/model_status.h"
#include "ui/options_dialog.h"
#include "ui/plot_section.h"
#include "ui/system_view.h"
#include "ui/tab_picture.h"

namespace tarnovel {
namespace {

// The Tools commands: the check shows its own boxes, so its error flag is not needed;
// Model Status shows the counts the check has just taken.
void run_check(Program& program, int mode) {
    kit::Kit& kit = program.kit;
    bool error_flag = false;
    check_model(kit, kit_input_tables(kit), program.model, mode, error_flag);
    if (mode == check_mode_status) show_model_status(kit, program.model);
    kit.select_dialog(tab_dialog_id);
}

// A drawing that the user did not ask for as a command: the section checks it repeats on an
// unchanged model do not bring back the boxes the user has answered.
void redraw_unasked(Program& program) {
    kit::UnaskedRedraw unasked(program.kit);
    draw_system_view(program);
}

void solve(Program& program) {
    if (program.results_view != nullptr)
        solve_model(program.kit, kit_input_tables(program.kit), program.model,
                    *program.results_view);
    redraw_unasked(program);  // the results dialog has been closed
}

// The view shows the emptied model and the eps_T limit that the next solve will use.
void new_model_command(Program& program) {
    forget_save_target(program);
    new_model(kit_input_tables(program.kit), program.model);
    draw_system_view(program);
}

// Returns false for Exit.
bool run_command(Program& program, int command) {
    switch (command) {
        case command_model_status:
            run_check(program, check_mode_status);
            break;
        case command_model_check:
            run_check(program, check_mode_verify);
            break;
        case command_new:
            new_model_command(program);
            break;
        case command_open:
            open_model_file(program);
            break;
        case command_save:
            save_model_file(program);
            break;
        case command_exit:
            return false;
        case command_help:
            show_help_document(program);
            break;
        case command_about:
            show_about_box(program);
            break;
        case command_sort_numbers:
            run_check(program, check_mode_sort);
            break;
        case command_compress_numbers:
            run_check(program, check_mode_compress);
            break;
        case command_options:
            show_options_dialog(program);
            break;
        case command_save_as:
            save_model_file_as(program);
            break;
        case command_solve:
            solve(program);
            break;
        default:
            break;
    }
    return true;
}

void refresh(Program& program) {
    take_eps_t_field(program);
    draw_system_view(program);
}

void read_database(Program& program) {
    // A blank start_dir looks in the root directory, as for the pictures.
    const std::filesystem::path dir = program.start_dir.empty() ? "/" : program.start_dir;
    read_section_database(program.kit, kit_input_tables(program.kit), program.model, dir);
}

void press_button(Program& program, int button) {
    switch (button) {
        case button_refresh:
            refresh(program);
            break;
        case button_read_database:
            read_database(program);
            break;
        case button_plot_section: {
            // A look at the sections, no check: the boxes of their values are not repeated.
            kit::UnaskedRedraw unasked(program.kit);
            plot_section_dialog(program);
            draw_system_view(program);
            break;
        }
        default:
            break;
    }
}

// A pane to repaint: the system view for its own pane and the tab pane; the picture pane
// gets the system picture back, whatever page is shown, without the logos.
void repaint(Program& program, int window) {
    kit::Kit& kit = program.kit;
    kit.select_window(window);
    if (window == program.system_pane_id || window == program.tab_pane_id) {
        redraw_unasked(program);
    } else if (window == program.picture_pane_id) {
        kit.select_dialog(picture_pane_dialog_id);
        load_start_dir_picture(program, page_picture_field, "system.png");
    }
}

}  // namespace

bool dispatch_event(Program& program, const kit::Event& event) {
    switch (event.kind) {
        case kit::event_command:
            if (!run_command(program, event.value1)) {
                program.kit.close_all_windows();
                return false;
            }
            break;
        case kit::event_push_button:
            press_button(program, event.value1);
            break;
        case kit::event_expose:
        case kit::event_resize:
            repaint(program, event.window);
            break;
        case kit::event_close_request:
            program.kit.close_all_windows();
            return false;
        case kit::event_tab_change:
            show_tab_picture(program, event.value2);
            break;
        default:
            break;
    }
    return true;
}

int run_event_loop(Program& program) {
    while (dispatch_event(program, program.kit.wait_event())) {
    }
    return 0;
}

}  // namespace tarnovel
