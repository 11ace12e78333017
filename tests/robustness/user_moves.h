// The moves of a random user: each changes the kit as a person's hand would (a cell typed,
// a box clicked, a page chosen) and reports the event the kit would report, if any.
#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"
#include "model/input_tables.h"
#include "model/model.h"
#include "resources/resource_ids.h"
#include "robustness/model_checks.h"
#include "robustness/user_files.h"
#include "robustness/user_texts.h"
#include "robustness/valid_rows.h"

namespace tarnovel::testing {

struct Move {
    std::string what;
    kit::Event event;  // of no kind when the move reports nothing
};

struct UserContext {
    kit::Kit& kit;
    Random& random;
    UserFiles& files;
    const Model* model;  // nullptr when the run cannot see the program's model
};

constexpr int solve_command = command_solve;
constexpr int exit_command = command_exit;
constexpr int main_menu = main_menu_id;
constexpr int tab_dialog = tab_dialog_id;

// Dialogs that run a wait of their own while shown.
constexpr int waiting_dialogs[] = {terms_dialog_id, results_dialog_id, plot_section_dialog_id,
                                   options_dialog_id};

inline int waiting_dialog(kit::Kit& kit) {
    for (int id : waiting_dialogs)
        if (const kit::Dialog* d = kit.dialog(id); d != nullptr && d->visible) return id;
    return 0;
}

inline int main_window(const kit::Kit& kit) {
    const kit::Window* w = window_of_kind(kit, kit::WindowKind::main);
    return w == nullptr ? 0 : w->id;
}

inline Move command(int id, const std::string& caption) {
    return {"command " + std::to_string(id) + " " + caption, {kit::event_command, 0, id, 0}};
}

inline Move push_button(int dialog, int button) {
    return {"button " + std::to_string(button) + " of dialog " + std::to_string(dialog),
            {kit::event_push_button, dialog, button, 0}};
}

// A cell of one of the eight tables: mostly the first rows, where a model takes shape.
inline Move edit_cell(UserContext& u) {
    const TableInfo& table = all_tables[pick(u.random, static_cast<int>(std::size(all_tables)))];
    kit::Dialog* page = u.kit.dialog(table.page);
    kit::Grid* grid = page == nullptr ? nullptr : page->grid(table.grid);
    if (grid == nullptr) return {"edit of a table that is not loaded", {}};
    const int k = pick(u.random, 100);
    const int first_rows = table.page == beam_table.page ? 3 : 5;
    int row = k < 75 ? 1 + pick(u.random, first_rows) : 1 + pick(u.random, table.rows);
    if (k >= 97) row = pick_of(u.random, std::vector<int>{0, -1, table.rows + 1});
    int column = 1 + pick(u.random, grid->columns());
    if (chance(u.random, 2)) column = pick_of(u.random, std::vector<int>{0, grid->columns() + 1});
    const bool flags = table.page == support_table.page && column > 1;
    const kit::ColumnSpec& spec = grid->spec().columns[std::clamp(column, 1, grid->columns()) - 1];
    const std::string text = cell_text(u.random, spec, column, flags, u.files.section_names);
    const bool taken = grid->edit(column, row, text);
    return {std::string("type '") + text + "' into " + table.entity + " row " +
                std::to_string(row) + " column " + std::to_string(column) +
                (taken ? "" : " (refused)"),
            {}};
}

// A whole row of plausible values in one of the first rows of a table.
inline Move type_valid_row(UserContext& u) {
    const TableInfo& table = all_tables[pick(u.random, static_cast<int>(std::size(all_tables)))];
    kit::Dialog* page = u.kit.dialog(table.page);
    kit::Grid* grid = page == nullptr ? nullptr : page->grid(table.grid);
    if (grid == nullptr) return {"row of a table that is not loaded", {}};
    const int row = 1 + pick(u.random, table.page == beam_table.page ? 2 : 3);
    const std::vector<std::string> cells = valid_row(u.random, table, row, u.files.section_names);
    std::string what =
        std::string("type a row into ") + table.entity + " row " + std::to_string(row) + ":";
    for (std::size_t c = 0; c < cells.size(); ++c) {
        grid->edit(static_cast<int>(c) + 1, row, cells[c]);
        what += " " + cells[c];
    }
    return {what, {}};
}

// Any item of the menu but Solve and Exit, which have moves of their own.
inline Move menu_command(UserContext& u) {
    std::vector<const kit::MenuItemSpec*> items;
    for (const kit::MenuItemSpec& item : kit::find_menu_spec(main_menu)->items)
        if (item.command != 0 && item.command != solve_command && item.command != exit_command)
            items.push_back(&item);
    const kit::MenuItemSpec& item = *pick_of(u.random, items);
    return command(item.command, item.caption);
}

// A solve whose meshes stay small, since dense eigen solutions are slow under the
// sanitizers: few beams, and a limit that gives few elements a beam. Otherwise the user
// first takes the number out of a beam row beyond the second.
inline Move solve(UserContext& u) {
    const kit::Grid* grid = table_grid(u.kit, beam_table);
    if (grid == nullptr) return command(solve_command, "Solve");
    const kit::Grid& beams = *grid;
    const int n = numbered_rows(beams);
    const bool coarse = u.model == nullptr || u.model->eps_t_limit >= 0.25;
    if (n <= 1 || (n == 2 && coarse)) return command(solve_command, "Solve");
    std::vector<int> rows;
    for (int row = 1; row <= beams.rows(); ++row)
        if (beams.holds_data(1, row)) rows.push_back(row);
    const int row = rows[1 + pick(u.random, static_cast<int>(rows.size()) - 1)];
    u.kit.dialog(beam_table.page)->grid(beam_table.grid)->edit(1, row, "");
    return {"clear the number of beam row " + std::to_string(row) + " before a solve", {}};
}

// "Refresh" (often after typing a limit), "Read Database" or "Plot Section".
inline Move pane_button(UserContext& u) {
    const int k = pick(u.random, 100);
    if (k < 45) {
        std::string what;
        if (chance(u.random, 70)) {
            const std::string text = field_text_for(u.random);
            const bool taken = u.kit.user_edit_field(system_view_dialog_id, eps_t_field, text);
            what = "type '" + text + "' into the eps_T field" + (taken ? "" : " (refused)") + ", ";
        }
        Move move = push_button(system_view_dialog_id, button_refresh);
        move.what = what + "Refresh";
        return move;
    }
    if (k < 70)
        return {"Read Database",
                {kit::event_push_button, sections_page_id, button_read_database, 0}};
    return {"Plot Section", {kit::event_push_button, sections_page_id, button_plot_section, 0}};
}

inline Move show_page(UserContext& u) {
    const kit::Dialog* tabs = u.kit.dialog(tab_dialog);
    std::vector<int> pages = tabs == nullptr ? std::vector<int>{} : tabs->spec().pages;
    pages.push_back(999);
    const int page = pick_of(u.random, pages);
    return {"show page " + std::to_string(page), u.kit.user_show_page(tab_dialog, page)};
}

inline Move repaint(UserContext& u) {
    const int kind = chance(u.random, 50) ? kit::event_expose : kit::event_resize;
    const std::vector<int> windows = {pane_with_dialog(u.kit, system_view_dialog_id),
                                      pane_with_dialog(u.kit, tab_dialog_id),
                                      pane_with_dialog(u.kit, picture_pane_dialog_id),
                                      main_window(u.kit),
                                      0,
                                      4242};
    const int window = pick_of(u.random, windows);
    return {
        (kind == kit::event_expose ? "repaint window " : "resize window ") + std::to_string(window),
        {kind, window, 0, 0}};
}

// A control of a dialog, as found in its resource: a check box clicked, a radio button
// set, an entry of a list chosen, a number typed, or a push button pressed. The buttons
// that close a dialog (2) are pressed less often than the others, so its other buttons get
// their turns; the terms of use are rarely refused.
inline Move dialog_control(UserContext& u, int dialog_id) {
    kit::Dialog* dialog = u.kit.dialog(dialog_id);
    if (dialog == nullptr) return {"a control of a dialog that is not loaded", {}};
    std::vector<const kit::FieldSpec*> buttons, others;
    for (const kit::FieldSpec& f : dialog->spec().fields) {
        if (f.kind == kit::FieldKind::push_button) buttons.push_back(&f);
        if (f.kind == kit::FieldKind::check_box || f.kind == kit::FieldKind::radio_button ||
            f.kind == kit::FieldKind::choice || f.kind == kit::FieldKind::real ||
            f.kind == kit::FieldKind::integer)
            others.push_back(&f);
    }
    const std::string in = " in dialog " + std::to_string(dialog_id);
    if (!buttons.empty() && (others.empty() || chance(u.random, 40))) {
        const int closing = dialog_id == terms_dialog_id ? 5 : 30;
        int button = 1;
        if (chance(u.random, closing))
            button = 2;
        else if (chance(u.random, 50))
            button = pick_of(u.random, buttons)->id;
        return push_button(dialog_id, button);
    }
    if (others.empty()) return {"nothing to click" + in, {}};
    const kit::FieldSpec& f = *pick_of(u.random, others);
    kit::Field& field = *dialog->field(f.id);
    switch (f.kind) {
        case kit::FieldKind::check_box:
            if (field.enabled) field.checked = !field.checked;
            return {"click check box " + std::to_string(f.id) + in, {}};
        case kit::FieldKind::radio_button:
            u.kit.user_set_radio_button(dialog_id, f.id);
            return {"click radio button " + std::to_string(f.id) + in, {}};
        case kit::FieldKind::choice: {
            const int n = static_cast<int>(field.entries.size());
            const int entry = n == 0 ? 0 : 1 + pick(u.random, n);
            if (entry > 0 && field.enabled) {
                field.integer = entry;
                field.text = field.entries[entry - 1];
            }
            return {
                "choose entry " + std::to_string(entry) + " of list " + std::to_string(f.id) + in,
                {}};
        }
        default: {
            const std::string text = field_text_for(u.random);
            const bool taken = u.kit.user_edit_field(dialog_id, f.id, text);
            return {"type '" + text + "' into field " + std::to_string(f.id) + in +
                        (taken ? "" : " (refused)"),
                    {}};
        }
    }
}

// Events the program has no use for: other kinds, unknown commands and buttons, tab
// changes to no page, windows that do not exist.
inline Move odd_event(UserContext& u) {
    const std::vector<kit::Event> events = {
        {1, 0, 65, 0},
        {4, system_view_dialog_id, eps_t_field, 0},
        {5, 0, 10, 10},
        {6, 0, 0, 0},
        {10, 0, 0, 0},
        {-1, 0, 0, 0},
        {kit::event_command, 0, 40013, 0},  // this and the next two name no command
        {kit::event_command, 0, 40100, 0},
        {kit::event_command, 0, 0, 0},
        {kit::event_command, 0, 40102, 0},
        {kit::event_push_button, 0, 1, 0},
        {kit::event_push_button, results_dialog_id, 2, 0},
        {kit::event_push_button, 0, 9999, 0},
        {kit::event_tab_change, tab_dialog_id, beams_page_id, 4242},
        {kit::event_tab_change, tab_dialog_id, 0, -1},
    };
    const kit::Event event = pick_of(u.random, events);
    return {
        "event of kind " + std::to_string(event.kind) + " value " + std::to_string(event.value1),
        event};
}

inline Move close_program(UserContext& u) {
    if (chance(u.random, 50)) return command(exit_command, "Exit");
    return {"close request", {kit::event_close_request, main_window(u.kit), 0, 0}};
}

inline Move replace_database(UserContext& u) {
    u.files.replace_database(u.random);
    return {"replace Profile_mm.dat", {}};
}

// The next move: inside a dialog's own wait mostly that dialog's controls, otherwise (and
// now and then inside a wait too, where the program drops what it reports) anything.
inline Move next_move(UserContext& u) {
    const int waiting = waiting_dialog(u.kit);
    if (waiting != 0 && chance(u.random, 75)) return dialog_control(u, waiting);
    const int k = pick(u.random, 1000);
    if (k < 300) return edit_cell(u);
    if (k < 380) return type_valid_row(u);
    if (k < 500) return menu_command(u);
    if (k < 560) return command(command_open, "Open");
    if (k < 640) return solve(u);
    if (k < 740) return pane_button(u);
    if (k < 800) return show_page(u);
    if (k < 860) return repaint(u);
    if (k < 910) return dialog_control(u, system_view_dialog_id);
    if (k < 950) return odd_event(u);
    if (k < 965) return replace_database(u);
    if (k < 969) return close_program(u);
    return solve(u);
}

}  // namespace tarnovel::testing
