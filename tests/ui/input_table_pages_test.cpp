// The input tables on the kit's tab pages: loading the pages, and the grids the model sees.
#include "ui/input_table_pages.h"

#include <gtest/gtest.h>

#include "kit/headless.h"

namespace tarnovel {
namespace {

// Loading must leave the beam table's page current. For each table, the view must hand back the
// very grid object held by that page's dialog, not a separate one, and that grid must start with
// no rows.
TEST(InputTablePages, LoadsTheTabDialogAndTheEightPagesWithPage105Current) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    EXPECT_TRUE(load_input_tables(kit));
    EXPECT_TRUE(kit.is_loaded(tab_dialog_id));
    EXPECT_EQ(kit.current_dialog_id(), beam_table.page);
    const InputTables tables = kit_input_tables(kit);
    for (const TableInfo& t : all_tables) {
        // The table's entity tags any failure, so failures from different loop passes can be told
        // apart.
        SCOPED_TRACE(t.entity);
        EXPECT_TRUE(kit.is_loaded(t.page));
        // A null grid ends the whole test here, so table_row_count is never asked about a missing
        // grid.
        ASSERT_NE(tables.grid(t), nullptr);
        EXPECT_EQ(tables.grid(t), kit.dialog(t.page)->grid(t.grid));
        EXPECT_EQ(table_row_count(tables, t), 0);
    }
}

TEST(InputTablePages, WritesThroughTheViewReachTheKitsGrids) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    load_input_tables(kit);
    // The view is a temporary built from the kit. The value survives it because the write lands in
    // the kit's own grid.
    kit_input_tables(kit).put_double(beam_table, 2, 1, 6000.0);
    // The read below is made with the beam page current.
    kit.select_dialog(beam_table.page);
    EXPECT_EQ(kit.grid_get_double(beam_table.grid, 2, 1), 6000.0);
}

// Without load_input_tables, kit_input_tables still builds a view, but the grid it gives for every
// table is null.
TEST(InputTablePages, PagesNotLoadedGiveMissingGrids) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    const InputTables tables = kit_input_tables(kit);
    for (const TableInfo& t : all_tables) EXPECT_EQ(tables.grid(t), nullptr) << t.entity;
}

}  // namespace
}  // namespace tarnovel
