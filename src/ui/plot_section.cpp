#include "ui/plot_section.h"

#include <algorithm>

#include "model/fill_model_arrays.h"
#include "model/input_tables.h"
#include "ui/input_table_pages.h"
#include "ui/section_drawing.h"

namespace tarnovel {
namespace {

// From mm to cm, mm^2 to cm^2, mm^4 to cm^4 and mm^6 to cm^6: the single-precision values
// of 0.1, 0.01, 1e-4 and 1e-6.
constexpr double per_cm = 0.10000000149011612;
constexpr double per_cm2 = 0.009999999776482582;
constexpr double per_cm4 = 9.999999747378752e-05;
constexpr double per_cm6 = 9.999999974752427e-07;

int listed_sections(const Model& model) {
    return std::clamp(model.n_sections, 0, section_table.rows);
}

// A value in single precision, as the fields show it.
void put_single(kit::Kit& kit, int field, double value) {
    kit.put_double(field, static_cast<float>(value));
}

// The section chosen in the list, with its name from the Sections table; the dialog is
// current again afterwards. False when the list has no section to choose.
bool chosen_section(kit::Kit& kit, const Model& model, int& section, std::string& name) {
    section = kit.get_choice(section_list_field);
    if (section < 1 || section > listed_sections(model)) return false;
    kit.select_dialog(section_table.page);
    name = kit.grid_get_text(section_table.grid, 2, section, 15);
    kit.select_dialog(plot_section_dialog_id);
    return true;
}

void show_chosen_section(kit::Kit& kit, const Model& model) {
    int section = 0;
    std::string name;
    if (!chosen_section(kit, model, section, name)) return;
    show_section_values(kit, model, section, name);
    kit.select_surface(section_drawing_field);
    draw_section(kit, model, section);
}

}  // namespace

std::vector<std::string> section_list(kit::Kit& kit, const Model& model) {
    kit.select_dialog(section_table.page);
    std::vector<std::string> list;
    for (int i = 1; i <= listed_sections(model); ++i)
        list.push_back(kit::integer_field_text(kit.grid_get_integer(section_table.grid, 1, i), 2) +
                       " ");
    return list;
}

void show_section_values(kit::Kit& kit, const Model& model, int section, const std::string& name) {
    if (section < 1 || section > max_sections) return;
    auto value = [&](int column) { return model.section_data(section, column); };
    kit.put_text(plot_name_field, name);
    const float height = static_cast<float>(value(sec_to) + value(sec_hw) + value(sec_tu));
    kit.put_double(plot_height_field, height * static_cast<float>(per_cm));
    put_single(kit, plot_area_field, value(sec_A) * per_cm2);
    put_single(kit, plot_iy_field, value(sec_Iy) * per_cm4);
    put_single(kit, plot_iz_field, value(sec_Iz) * per_cm4);
    put_single(kit, plot_iw_field, value(sec_Iw) * per_cm6);
    put_single(kit, plot_it_field, value(sec_It) * per_cm4);
    put_single(kit, plot_zs_field, value(sec_zs) * per_cm);
    put_single(kit, plot_zm_field, value(sec_zm) * per_cm);
}

void plot_section_dialog(Program& program) {
    kit::Kit& kit = program.kit;
    Model& model = program.model;
    fill_model_arrays(kit, kit_input_tables(kit), model, fill_mode_analysis);
    const std::vector<std::string> list = section_list(kit, model);

    kit.load_dialog(plot_section_dialog_id);
    kit.select_dialog(plot_section_dialog_id);
    kit.put_choice_entries(section_list_field, list, 1);
    kit.show_dialog(plot_section_dialog_id, kit::show_semi_modeless, dialog_x_position);
    // The main window's commands, buttons, repaints and close request that arrive while the
    // dialog is shown are taken here and dropped.
    for (;;) {
        const kit::Event event = kit.wait_event();
        if (event.kind != kit::event_push_button) continue;
        if (event.value1 == plot_cancel_button) break;
        if (event.value1 != plot_ok_button) continue;
        kit.select_dialog(plot_section_dialog_id);
        show_chosen_section(kit, model);
    }
    kit.unload_dialog(plot_section_dialog_id);
}

}  // namespace tarnovel
