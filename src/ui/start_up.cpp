#include "ui/start_up.h"

#include <filesystem>
#include <system_error>

#include "model/input_tables.h"
#include "ui/cell_checks.h"
#include "ui/system_view.h"
#include "ui/tab_picture.h"
#include "ui/terms_of_use.h"

namespace tarnovel {
namespace {

constexpr int main_window_flags = kit::window_system_menu + kit::window_minimise +
                                  kit::window_maximise + kit::window_status_bar;  // 39
constexpr std::size_t longest_start_dir = 256;

// The display options on at start: the symbols of supports and points, the numbers of
// points and the element divisions.
constexpr int default_display_options[] = {box_support_symbols, box_point_symbols,
                                           box_point_numbers, box_ndiv_numbers};

int four_fifths(int pixels) {
    const float scaled = static_cast<float>(pixels) * 0.8f;
    return static_cast<int>(scaled);  // toward zero
}

// The kit loads the tab dialog's pages with it; a page it did not load is loaded here, so
// the eight tables exist for the whole run and none is loaded twice.
void ensure_input_tables(kit::Kit& kit) {
    for (const TableInfo& table : all_tables)
        if (!kit.is_loaded(table.page)) kit.load_dialog(table.page);
}

void switch_on_default_display_options(kit::Kit& kit) {
    kit.select_dialog(system_view_dialog_id);
    for (int field : default_display_options) kit.put_checked(field, true);
}

}  // namespace

std::string take_start_dir() {
    std::error_code error;
    const std::filesystem::path dir = std::filesystem::current_path(error);
    if (error) return {};
    std::string text = dir.string();
    if (text.size() > longest_start_dir) return {};
    return text;
}

kit::PixelSize main_window_size(kit::ScreenSize screen) {
    kit::PixelSize size{four_fifths(screen.width), four_fifths(screen.height)};
    // The panes are laid out for the full size: a fifth of the screen kept free would cut
    // off the display options, the eps_T field and Refresh on a screen of 1024 x 768. The
    // full size is taken wherever the screen holds it with room for a title bar, the menu
    // and a desktop panel.
    if (size.width >= full_window_size.width || screen.width >= full_size_screen.width)
        size.width = full_window_size.width;
    if (size.height >= full_window_size.height || screen.height >= full_size_screen.height)
        size.height = full_window_size.height;
    return size;
}

std::string main_window_title(const std::string& version_text) {
    return "Program Tarnovel " + version_text.substr(0, 4);
}

void show_splash(Program& program) {
    kit::Kit& kit = program.kit;
    kit.open_window(kit::window_hidden, 0, 0, 0, {0, 0, 0, 0}, "");
    kit.load_dialog(splash_dialog_id);
    kit.select_dialog(splash_dialog_id);
    kit.show_dialog(splash_dialog_id, kit::show_modeless);
    load_start_dir_picture(program, splash_picture_field, "Tarnovel_Start.png");
    kit.wait_hundredths(200);
    kit.hide_dialog(splash_dialog_id);
    kit.unload_dialog(splash_dialog_id);
    kit.close_all_windows();
}

void open_main_window(Program& program) {
    kit::Kit& kit = program.kit;
    const kit::PixelSize size = main_window_size(kit.screen_size());
    kit.open_window(main_window_flags, size.width, size.height, main_menu_id,
                    {main_toolbar_id, 0, 0, 0}, main_window_title(program.version_text));
    program.main_window_id = kit.current_window();
    kit.set_status_parts({3000, -1});
    const auto top = kit.split_window(kit::split_stacked, kit::pane_no_title_bar,
                                      kit::pane_no_title_bar, system_view_dialog_id, 0);
    program.system_pane_id = top[0];
    kit.select_window(top[1]);
    const auto bottom =
        kit.split_window(kit::split_side_by_side, kit::pane_no_title_bar, kit::pane_no_title_bar,
                         tab_dialog_id, picture_pane_dialog_id);
    program.tab_pane_id = bottom[0];
    program.picture_pane_id = bottom[1];
    ensure_input_tables(kit);
    set_cell_checks(kit);
}

bool start_program(Program& program) {
    kit::Kit& kit = program.kit;
    program.start_dir = take_start_dir();
    show_splash(program);
    open_main_window(program);
    kit.enable_event(kit::event_tab_change);
    kit.set_empty_values(0, 0.0f, 0.0);
    show_tab_picture(program, 0);
    if (!ask_terms_of_use(program)) {
        kit.close_all_windows();
        return false;
    }
    switch_on_default_display_options(kit);
    // A model typed before any New, Open or Refresh is meshed with the limit that the field
    // shows from the start.
    take_eps_t_field(program);
    draw_system_view(program);
    return true;
}

}  // namespace tarnovel
