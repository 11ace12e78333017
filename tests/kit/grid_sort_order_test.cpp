// Sorting a grid moves whole rows and keeps rows with equal keys in the order they had,
// whether the rows were out of order or in order already (which every drawing meets).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit {
namespace {

GridSpec spec_of_two_columns(int rows) {
    return GridSpec{901,
                    rows,
                    0,
                    {ColumnSpec{"No.", CellType::integer, 40, {}, false, 0},
                     ColumnSpec{"Name", CellType::text, 70, {}, false, 15}}};
}

// Rows as "key:name", with "-" for an empty key.
std::vector<std::string> rows_of(const Grid& grid) {
    std::vector<std::string> rows;
    for (int row = 1; row <= grid.rows(); ++row) {
        const std::string key =
            grid.holds_data(1, row) ? std::to_string(grid.get_integer(1, row)) : "-";
        rows.push_back(key + ":" + grid.shown_text(2, row));
    }
    return rows;
}

struct SortCase {
    const char* what;
    std::vector<int> keys;  // 0 leaves the key empty
    std::vector<std::string> sorted;
};

void PrintTo(const SortCase& c, std::ostream* out) {
    *out << c.what;
}

class GridSortOrderTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(GridSortOrderTest, RowsMoveWholeAndEqualKeysKeepTheirOrder) {
    const SortCase& c = GetParam();
    const GridSpec spec = spec_of_two_columns(static_cast<int>(c.keys.size()));
    Grid grid(spec);
    for (int row = 1; row <= grid.rows(); ++row) {
        if (c.keys[row - 1] != 0) grid.put_integer(1, row, c.keys[row - 1]);
        grid.put_text(2, row, "r" + std::to_string(row));
    }
    grid.sort(1);
    EXPECT_EQ(rows_of(grid), c.sorted);
    // Sorting again changes nothing.
    grid.sort(1);
    EXPECT_EQ(rows_of(grid), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSortOrderTest,
    ::testing::Values(
        SortCase{"in order", {1, 2, 2, 5, 0, 0}, {"1:r1", "2:r2", "2:r3", "5:r4", "-:r5", "-:r6"}},
        SortCase{"reversed with duplicates",
                 {3, 2, 2, 1, 3, 0},
                 {"1:r4", "2:r2", "2:r3", "3:r1", "3:r5", "-:r6"}},
        SortCase{"gaps before numbers",
                 {0, 7, 0, 7, 4, 0},
                 {"4:r5", "7:r2", "7:r4", "-:r1", "-:r3", "-:r6"}},
        SortCase{"negative and large keys",
                 {2147483647, -5, 0, -2147483647 - 1, 0, 0},
                 {"-2147483648:r4", "-5:r2", "2147483647:r1", "-:r3", "-:r5", "-:r6"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
}  // namespace kit
