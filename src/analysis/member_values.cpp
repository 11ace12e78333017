#include "analysis/member_values.h"

#include <algorithm>
#include <string>

#include "kit/resource_definitions.h"
#include "model/input_tables.h"
#include "model/sound_values.h"

namespace tarnovel {
namespace {

void judge(kit::UserPort& user, const TableInfo& table, int column, int row, double value,
           bool& error_flag) {
    const std::string why = meaningless_value_text(table, column, row, value);
    if (why.empty()) return;
    user.message_box(kit::Buttons::ok, kit::Icon::stop, 1, why, "ERROR");
    error_flag = true;
}

// A beam's section or material number must name a row of its table; an empty cell reads
// as 0 and names none. Without the row the beam has no stiffness, and the analysis could
// only report a singular stiffness.
void judge_reference(kit::UserPort& user, int column, int row, int reference,
                     const TableInfo& named, int count, bool& error_flag) {
    if (reference >= 1 && reference <= count) return;
    const kit::DialogSpec* page = kit::find_dialog_spec(named.page);
    const std::string caption = page != nullptr ? page->caption : named.entity;
    user.message_box(kit::Buttons::ok, kit::Icon::stop, 1,
                     "Meaningless value: " + cell_place(beam_table, column, row) +
                         " must name a row of " + caption + ", a number from 1 to " +
                         std::to_string(count),
                     "ERROR");
    error_flag = true;
}

}  // namespace

void check_member_values(kit::UserPort& user, const Model& m, bool& error_flag) {
    error_flag = false;
    // Row i of each array is row i of its table (the fill has renumbered them).
    for (int i = 1; i <= std::min(m.n_beams, max_beams); ++i) {
        judge(user, beam_table, 2, i, m.beam_lengths(i), error_flag);
        judge_reference(user, 3, i, m.beam_refs(i, 1), section_table,
                        std::min(m.n_sections, max_sections), error_flag);
        judge_reference(user, 4, i, m.beam_refs(i, 2), material_table,
                        std::min(m.n_materials, max_materials), error_flag);
    }
    for (int i = 1; i <= std::min(m.n_materials, max_materials); ++i) {
        judge(user, material_table, 2, i, m.material_data(i, 1), error_flag);
        judge(user, material_table, 3, i, m.material_data(i, 2), error_flag);
    }
    for (int i = 1; i <= std::min(m.n_sections, max_sections); ++i)
        for (int c = sec_bo; c <= sec_r; ++c)
            judge(user, section_table, c + 2, i, m.section_data(i, c), error_flag);
}

}  // namespace tarnovel
