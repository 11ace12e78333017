/*
 * Sorts, counts and checks the input tables against one another. check_model sorts every table on
 * column 1. In every mode except sort-only, it then writes each table's row count into the Model
 * and renumbers the beam, material and section rows. In verify and solve modes it also runs
 * count_checks in order. Each failing check shows a stop box through a msg_ function, which also
 * sets the caller's error_flag. Verify mode adds an information box when nothing failed.
 */
#include "model/check_model.h"

#include "model/input_tables.h"

namespace tarnovel {
namespace {

// Every failure goes through here, so error_flag is set and never cleared; several failing checks
// each show their own box.
void error_box(kit::UserPort& user, bool& error_flag, const std::string& text) {
    user.message_box(kit::Buttons::ok, kit::Icon::stop, 1, text, "ERROR");
    error_flag = true;
}

// tables is a view passed by value, so each grid itself is asked to sort on column 1.
void sort_tables(InputTables tables) {
    for (const TableInfo& t : all_tables) {
        tables.sort(t, 1);
    }
}

// Counts every table and numbers the Beams, Materials and Sections rows 1..n.
void count_and_renumber(InputTables tables, Model& m) {
    for (const TableInfo& t : all_tables) {
        // Only the leading rows with data in column 1 count, so the sort just before decides which
        // rows those are.
        const int count = table_row_count(tables, t);
        // Writes through the table's member pointer: beam_table stores into Model::n_beams.
        m.*(t.count) = count;
        // beam_table comes first in all_tables, so n_points is ready for the later checks: 3 beams
        // give 4 points.
        if (t.count == &Model::n_beams) m.n_points = m.n_beams + 1;
        // After the sort, column 1 is rewritten 1..count: a table numbered 5, 9 becomes 1, 2.
        if (t.renumbered)
            for (int i = 1; i <= count; ++i) tables.put_integer(t, 1, i, i);
    }
}

// Selects which of the three message boxes a failing check shows.
enum class Check { none_defined, limit_exceeded, count_mismatch };

// One entry of count_checks: the name the message shows, the message kind, and a predicate that is
// true when the model fails.
struct CountCheck {
    const char* entity;
    Check kind;
    bool (*fails)(const Model&);
};

// The checks in the order in which they run and report.
const CountCheck count_checks[] = {
    {"BEAMS", Check::none_defined, [](const Model& m) { return m.n_beams < 1; }},
    {"BEAMS", Check::limit_exceeded, [](const Model& m) { return m.n_beams > 20; }},
    {"MATERIALS", Check::count_mismatch, [](const Model& m) { return m.n_materials > m.n_beams; }},
    {"MATERIALS", Check::none_defined, [](const Model& m) { return m.n_materials < 1; }},
    {"MATERIALS", Check::limit_exceeded, [](const Model& m) { return m.n_materials > 20; }},
    {"SECTIONS", Check::count_mismatch, [](const Model& m) { return m.n_sections > m.n_beams; }},
    {"SECTIONS", Check::none_defined, [](const Model& m) { return m.n_sections < 1; }},
    {"SECTIONS", Check::limit_exceeded, [](const Model& m) { return m.n_sections > 20; }},
    {"SUPPORTS", Check::count_mismatch, [](const Model& m) { return m.n_supports > m.n_points; }},
    {"SUPPORTS", Check::none_defined, [](const Model& m) { return m.n_supports < 1; }},
    {"SUPPORTS", Check::limit_exceeded, [](const Model& m) { return m.n_supports > 21; }},
    {"NODAL SPRINGS", Check::count_mismatch,
     [](const Model& m) { return m.n_node_springs > m.n_points; }},
    {"NODAL SPRINGS", Check::limit_exceeded, [](const Model& m) { return m.n_node_springs > 21; }},
    {"BEAM SPRINGS", Check::count_mismatch,
     [](const Model& m) { return m.n_beam_springs > m.n_beams; }},
    {"BEAM SPRINGS", Check::limit_exceeded, [](const Model& m) { return m.n_beam_springs > 20; }},
    {"NODAL LOADS", Check::count_mismatch,
     [](const Model& m) { return m.n_node_loads > m.n_points; }},
    {"NODAL LOADS", Check::limit_exceeded, [](const Model& m) { return m.n_node_loads > 21; }},
    {"BEAM LOADS", Check::count_mismatch,
     [](const Model& m) { return m.n_beam_loads > m.n_beams; }},
    {"BEAM LOADS", Check::limit_exceeded, [](const Model& m) { return m.n_beam_loads > 20; }},
};

// Every check runs, and a failure does not stop the later ones. With 0 beams and one material row,
// BEAMS none_defined and MATERIALS count_mismatch (1 > 0) both report. entity_name is set before
// each predicate, so after the loop it holds the last entry's padded name.
void run_checks(kit::UserPort& user, Model& m, bool& error_flag) {
    for (const CountCheck& check : count_checks) {
        m.entity_name = padded_entity_name(check.entity);
        if (!check.fails(m)) continue;
        switch (check.kind) {
            case Check::none_defined:
                msg_none_defined(user, error_flag, m.entity_name);
                break;
            case Check::limit_exceeded:
                msg_limit_exceeded(user, error_flag, m.entity_name);
                break;
            case Check::count_mismatch:
                msg_count_mismatch(user, error_flag, m.entity_name);
                break;
        }
    }
}

}  // namespace

// Cuts to 15 characters, then pads with blanks, so "BEAMS" gains 10 blanks, and these carry into
// the message text.
std::string padded_entity_name(std::string_view name) {
    std::string text(name.substr(0, 15));
    text.resize(15, ' ');
    return text;
}

void msg_none_defined(kit::UserPort& user, bool& error_flag, const std::string& name) {
    error_box(user, error_flag, "No " + name + " defined");
}

void msg_limit_exceeded(kit::UserPort& user, bool& error_flag, const std::string& name) {
    error_box(user, error_flag, "Limits of " + name + " exceeded");
}

void msg_count_mismatch(kit::UserPort& user, bool& error_flag, const std::string& name) {
    error_box(user, error_flag, "Number of " + name + " do not match");
}

void msg_no_errors(kit::UserPort& user) {
    user.message_box(kit::Buttons::ok, kit::Icon::information, 1, "No Errors detected",
                     "Information");
}

// error_flag starts false so that an earlier run's failure does not carry over.
void check_model(kit::UserPort& user, InputTables tables, Model& m, int mode, bool& error_flag) {
    error_flag = false;
    sort_tables(tables);
    // Any mode other than sort-only counts and renumbers, including status and transfer.
    if (mode != check_mode_sort) count_and_renumber(tables, m);
    if (mode == check_mode_verify || mode == check_mode_solve) {
        run_checks(user, m, error_flag);
        // Solve mode stays silent on success; only verify confirms it.
        if (mode == check_mode_verify && !error_flag) msg_no_errors(user);
    }
}

}  // namespace tarnovel
