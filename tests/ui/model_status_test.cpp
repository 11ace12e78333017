// The Tools commands on the program: Model Status shows the counts the check has just taken
// in its dialog, and every Tools command returns with the tab dialog current.
#include "ui/model_status.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "support/kit_fixture.h"
#include "ui/event_loop.h"
#include "ui/program.h"

namespace tarnovel::testing {
namespace {

class ModelStatusTest : public KitTest {
  protected:
    void put_rows(const TableInfo& table, int n) {
        for (int r = 1; r <= n; ++r) put_row(table, r, {double(r)});
    }
    int column1(const TableInfo& table, int row) { return tables.get_integer(table, 1, row); }
    void run(int command) { dispatch_event(program, {kit::event_command, 0, command, 0}); }
    void run_model_status() { run(command_model_status); }

    Program program{kit};
};

TEST_F(ModelStatusTest, StatusShowsTheCountsAfterRenumberingInTheirFields) {
    put_rows(beam_table, 3);
    put_row(beam_table, 5, {17});  // below a gap: sorted up and counted
    put_rows(material_table, 2);
    put_rows(section_table, 1);
    put_rows(support_table, 5);
    put_rows(node_spring_table, 2);
    put_rows(beam_spring_table, 1);
    put_rows(node_load_table, 3);
    put_rows(beam_load_table, 6);
    int current_while_shown = 0;
    presenter.answer_next_dialog([&](kit::Kit& k, int) {
        current_while_shown = k.current_dialog_id();
        k.select_dialog(beam_table.page);  // whatever the user does, the tabs are current after
        return 1;
    });
    run_model_status();
    ASSERT_EQ(presenter.dialogs.size(), 1u);
    const kit::ShownDialog& shown = presenter.dialogs[0];
    EXPECT_EQ(shown.id, model_status_dialog_id);
    EXPECT_EQ(current_while_shown, model_status_dialog_id);
    EXPECT_EQ(shown.integers.at(status_beams_field), 4);         // beams
    EXPECT_EQ(shown.integers.at(status_materials_field), 2);     // materials
    EXPECT_EQ(shown.integers.at(status_sections_field), 1);      // sections
    EXPECT_EQ(shown.integers.at(status_supports_field), 5);      // supports
    EXPECT_EQ(shown.integers.at(status_node_springs_field), 2);  // springs on nodes
    EXPECT_EQ(shown.integers.at(status_beam_springs_field), 1);  // springs on beams
    EXPECT_EQ(shown.integers.at(status_node_loads_field), 3);    // loads on nodes
    EXPECT_EQ(shown.integers.at(status_beam_loads_field), 6);    // loads on beams
    EXPECT_TRUE(presenter.boxes.empty());                        // no checks follow
    EXPECT_FALSE(kit.is_loaded(model_status_dialog_id));
    EXPECT_EQ(column1(beam_table, 4), 4);
}

TEST_F(ModelStatusTest, OnlyModelStatusShowsTheDialog) {
    for (int command : {command_sort_numbers, command_compress_numbers, command_model_check,
                        command_model_status}) {
        presenter.clear_records();
        run(command);
        EXPECT_EQ(presenter.dialogs.size(), command == command_model_status ? 1u : 0u) << command;
    }
}

TEST_F(ModelStatusTest, EveryToolsCommandReturnsWithTheTabDialogCurrent) {
    for (int command : {command_sort_numbers, command_compress_numbers, command_model_check,
                        command_model_status}) {
        kit.select_dialog(beam_table.page);
        run(command);
        EXPECT_EQ(kit.current_dialog_id(), tab_dialog_id) << command;
    }
}

}  // namespace
}  // namespace tarnovel::testing
