#include "analysis/member_values.h"

#include <algorithm>
#include <string>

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

}  // namespace

void check_member_values(kit::UserPort& user, const Model& m, bool& error_flag) {
    error_flag = false;
    // Row i of each array is row i of its table (the fill has renumbered them).
    for (int i = 1; i <= std::min(m.n_beams, max_beams); ++i)
        judge(user, beam_table, 2, i, m.beam_lengths(i), error_flag);
    for (int i = 1; i <= std::min(m.n_materials, max_materials); ++i) {
        judge(user, material_table, 2, i, m.material_data(i, 1), error_flag);
        judge(user, material_table, 3, i, m.material_data(i, 2), error_flag);
    }
    for (int i = 1; i <= std::min(m.n_sections, max_sections); ++i)
        for (int c = sec_bo; c <= sec_r; ++c)
            judge(user, section_table, c + 2, i, m.section_data(i, c), error_flag);
}

}  // namespace tarnovel
