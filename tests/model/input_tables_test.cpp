// The eight input tables on the pages of the tab dialog, and the count of their rows in use.
#include "model/input_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/headless_fixture.h"

namespace tarnovel::testing {
namespace {

class InputTablesTest : public HeadlessTest {
  protected:
    // Empties the support table (21 rows) and fills column 1 of the given rows.
    void fill_first_column(const std::vector<int>& rows) {
        // The table is cleared so that rows from the previous case are gone. Each listed row gets
        // its own number in column 1.
        tables.clear(support_table);
        for (int row : rows) tables.put_integer(support_table, 1, row, row);
    }
};

// The fixture's tables start empty, and each grid matches its TableInfo in id, column count and
// row capacity.
TEST_F(InputTablesTest, StandaloneTablesHoldTheEightEmptyGridsOfThePages) {
    for (const TableInfo& t : all_tables) {
        SCOPED_TRACE(t.entity);
        EXPECT_EQ(tables.row_capacity(t), t.rows);
        ASSERT_NE(tables.grid(t), nullptr);
        EXPECT_EQ(tables.grid(t)->spec().id, t.grid);
        EXPECT_EQ(tables.grid(t)->columns(), t.columns);
        EXPECT_EQ(table_row_count(tables, t), 0);
    }
}

// A default-constructed InputTables has no grids, and its writes, sort and clear can be called on
// a const object. Reads give 0, 0.0, or text padded to the requested width with spaces.
TEST(InputTablesView, AMissingGridReadsAsEmptyAndTakesNothing) {
    const InputTables none;
    none.put_integer(beam_table, 1, 1, 7);
    none.sort(beam_table, 1);
    none.clear(beam_table);
    EXPECT_EQ(none.grid(beam_table), nullptr);
    EXPECT_EQ(none.get_integer(beam_table, 1, 1), 0);
    EXPECT_EQ(none.get_double(beam_table, 2, 1), 0.0);
    EXPECT_EQ(none.get_text(section_table, 2, 1, 15), std::string(15, ' '));
    EXPECT_FALSE(none.holds_data(beam_table, 1, 1));
    EXPECT_EQ(table_row_count(none, beam_table), 0);
}

// all_tables follows the check order. Only the first three, beams, materials and sections, are
// renumbered.
TEST_F(InputTablesTest, TablesAreTreatedInTheCheckOrder) {
    const std::vector<int> pages = {beams_page_id,      materials_page_id,    sections_page_id,
                                    supports_page_id,   node_springs_page_id, beam_springs_page_id,
                                    node_loads_page_id, beam_loads_page_id};
    const std::vector<int> grids = {beams_grid_id,      materials_grid_id,    sections_grid_id,
                                    supports_grid_id,   node_springs_grid_id, beam_springs_grid_id,
                                    node_loads_grid_id, beam_loads_grid_id};
    ASSERT_EQ(std::size(all_tables), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(all_tables[i].page, pages[i]);
        EXPECT_EQ(all_tables[i].grid, grids[i]);
        EXPECT_EQ(all_tables[i].renumbered, i < 3);
    }
}

// Counting stops at the first row whose column 1 is empty. So {1, 2, 4} gives 2, while {2, 3, 4}
// and {21} give 0 because row 1 is empty.
TEST_F(InputTablesTest, CountsTheLeadingRowsWhoseFirstCellHoldsData) {
    struct Case {
        std::vector<int> filled;
        int count;
    };
    std::vector<int> all21;
    for (int r = 1; r <= 21; ++r) all21.push_back(r);
    std::vector<int> all20(all21.begin(), all21.end() - 1);
    const std::vector<Case> cases = {
        {{}, 0},        {{1}, 1},    {{1, 2, 3}, 3}, {{1, 2, 4}, 2},
        {{2, 3, 4}, 0}, {all20, 20}, {all21, 21},    {{21}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.filled));
        fill_first_column(c.filled);
        EXPECT_EQ(table_row_count(tables, support_table), c.count);
    }
}

// A NAN in column 1 counts as no data and ends the count at row 1. A zero is data, so the count
// reaches 3.
TEST_F(InputTablesTest, OnlyTheFirstColumnDecides) {
    put_row(beam_table, 1, {1, 6000, 1, 1});
    put_row(beam_table, 2, {NAN, 3000, 1, 1});  // data, but no beam number
    put_row(beam_table, 3, {3, 2000, 1, 1});
    EXPECT_EQ(table_row_count(tables, beam_table), 1);
    // A zero in column 1 is data.
    put_row(beam_table, 2, {0});
    EXPECT_EQ(table_row_count(tables, beam_table), 3);
}

// The beam load table's capacity is 20 rows, one fewer than the support table's 21.
TEST_F(InputTablesTest, AFullTableCountsItsRowCapacity) {
    for (int r = 1; r <= 20; ++r) put_row(beam_load_table, r, {7});
    EXPECT_EQ(table_row_count(tables, beam_load_table), 20);
}

TEST_F(InputTablesTest, EachTableCountsOnlyItsOwnGrid) {
    put_row(beam_table, 1, {1, 6000, 1, 1});
    EXPECT_EQ(table_row_count(tables, support_table), 0);
    EXPECT_EQ(table_row_count(tables, beam_table), 1);
}

}  // namespace
}  // namespace tarnovel::testing
