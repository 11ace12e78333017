// The input grid: typed cells that read as 0 when empty, hold data exactly when their text
// is not blank, and sort ascending by the column's type with empty cells last.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit {
namespace {

// Columns: integer, double (fixed 10/1), text of 15, double at least 0 (general 12/3).
GridSpec test_spec(int rows = 6) {
    return GridSpec{900,
                    rows,
                    0,
                    {ColumnSpec{"No.", CellType::integer, 40, {}, false, 0},
                     ColumnSpec{"Length", CellType::real, 60, {Notation::fixed, 10, 1}, false, 0},
                     ColumnSpec{"Name", CellType::text, 70, {}, false, 15},
                     ColumnSpec{"C", CellType::real, 60, {Notation::general, 12, 3}, true, 0}}};
}

class GridTest : public ::testing::Test {
  protected:
    GridSpec spec = test_spec();
    Grid grid{spec};
};

TEST_F(GridTest, EmptyCellsReadAsZeroAndHoldNoData) {
    for (int column = 1; column <= grid.columns(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(grid.get_integer(column, 3), 0);
        EXPECT_EQ(grid.get_double(column, 3), 0.0);
        EXPECT_EQ(grid.get_text(column, 3, 8), std::string(8, ' '));
        EXPECT_FALSE(grid.holds_data(column, 3));
    }
}

TEST_F(GridTest, ValuesComeBackAsPutByType) {
    grid.put_integer(1, 2, -17);
    grid.put_double(2, 2, 6000.25);
    grid.put_text(3, 2, "HEB 200");
    grid.put_double(4, 2, 2.5e12);

    EXPECT_EQ(grid.get_integer(1, 2), -17);
    EXPECT_EQ(grid.get_double(1, 2), -17.0);
    EXPECT_EQ(grid.get_double(2, 2), 6000.25);
    EXPECT_EQ(grid.get_integer(2, 2), 6000);  // truncated toward zero
    EXPECT_EQ(grid.get_text(3, 2, 15), "HEB 200        ");
    EXPECT_EQ(grid.get_double(4, 2), 2.5e12);
    for (int column = 1; column <= 4; ++column) EXPECT_TRUE(grid.holds_data(column, 2));
    // The neighbouring rows stay empty.
    EXPECT_FALSE(grid.holds_data(1, 1));
    EXPECT_FALSE(grid.holds_data(1, 3));
}

TEST_F(GridTest, TextIsPaddedOrCutToTheReceivingLength) {
    grid.put_text(3, 1, "IPE300");
    EXPECT_EQ(grid.get_text(3, 1, 8), "IPE300  ");
    EXPECT_EQ(grid.get_text(3, 1, 3), "IPE");
    EXPECT_EQ(grid.get_text(3, 1, 0), "");
    // A text column keeps at most its length; the rest is cut off.
    grid.put_text(3, 1, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(grid.get_text(3, 1, 20), "ABCDEFGHIJKLMNO     ");
}

TEST_F(GridTest, NumbersAreShownInTheColumnsFormat) {
    grid.put_integer(1, 1, 42);
    grid.put_double(2, 1, 1234.56);
    grid.put_double(4, 1, 2e12);
    EXPECT_EQ(grid.get_text(1, 1, 4), "42  ");
    EXPECT_EQ(grid.shown_text(2, 1), "1234.6");
    EXPECT_EQ(grid.shown_text(4, 1), "2E+12");
    EXPECT_EQ(grid.shown_text(2, 2), "");
    // The largest double still shows all its digits in fixed notation.
    grid.put_double(2, 3, std::numeric_limits<double>::max());
    const std::string largest = grid.shown_text(2, 3);
    EXPECT_EQ(largest.size(), 309u + 2u);
    EXPECT_EQ(largest.substr(0, 5), "17976");
    EXPECT_EQ(largest.substr(largest.size() - 2), ".0");
}

TEST_F(GridTest, HoldsDataExactlyWhenTheTextIsNotBlank) {
    struct Case {
        std::string text;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"", false},     {"   ", false},    {"\t", false}, {std::string(1, '\0'), false},
        {"\x1b", false}, {" \r\n ", false}, {"A", true},   {"  A  ", true},
        {"\x7f", true},  {"\xe4", true},    {"0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        grid.put_text(3, 4, c.text);
        EXPECT_EQ(grid.holds_data(3, 4), c.holds);
    }
}

TEST_F(GridTest, NumericCellsTakeTheNumberATextStandsFor) {
    grid.put_text(1, 1, " 12 ");
    grid.put_text(2, 1, "2.5");
    EXPECT_EQ(grid.get_integer(1, 1), 12);
    EXPECT_EQ(grid.get_double(2, 1), 2.5);
    // Not a number, or blank: the cell is left empty.
    grid.put_text(1, 1, "abc");
    grid.put_text(2, 1, "  ");
    EXPECT_FALSE(grid.holds_data(1, 1));
    EXPECT_FALSE(grid.holds_data(2, 1));
    EXPECT_EQ(grid.get_integer(1, 1), 0);
}

TEST_F(GridTest, ZeroIsDataAndAClearedCellIsNot) {
    grid.put_integer(1, 1, 0);
    EXPECT_TRUE(grid.holds_data(1, 1));
    grid.clear_cell(1, 1);
    EXPECT_FALSE(grid.holds_data(1, 1));
}

TEST_F(GridTest, ClearEmptiesEveryCell) {
    for (int row = 1; row <= grid.rows(); ++row) {
        grid.put_integer(1, row, row);
        grid.put_double(2, row, row * 1.5);
        grid.put_text(3, row, "X");
        grid.put_double(4, row, row);
    }
    grid.clear();
    for (int row = 1; row <= grid.rows(); ++row)
        for (int column = 1; column <= grid.columns(); ++column) {
            EXPECT_FALSE(grid.holds_data(column, row));
            EXPECT_EQ(grid.get_double(column, row), 0.0);
        }
}

TEST_F(GridTest, CellsOutsideTheGridAreIgnoredAndReadAsZero) {
    const std::vector<std::pair<int, int>> outside = {{0, 1}, {1, 0}, {5, 1}, {1, 7}, {-1, -1}};
    for (auto [column, row] : outside) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        grid.put_integer(column, row, 5);
        grid.put_double(column, row, 5.0);
        grid.put_text(column, row, "5");
        EXPECT_FALSE(grid.edit(column, row, "5"));
        EXPECT_EQ(grid.get_integer(column, row), 0);
        EXPECT_EQ(grid.get_double(column, row), 0.0);
        EXPECT_EQ(grid.get_text(column, row, 2), "  ");
        EXPECT_FALSE(grid.holds_data(column, row));
        grid.clear_cell(column, row);
    }
    for (int row = 1; row <= grid.rows(); ++row)
        for (int column = 1; column <= grid.columns(); ++column)
            EXPECT_FALSE(grid.holds_data(column, row));
}

TEST_F(GridTest, RowCapacityIsTheSpecsRowCount) {
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.columns(), 4);
    const GridSpec big = test_spec(21);
    EXPECT_EQ(Grid(big).rows(), 21);
}

// Fills rows 1..keys.size() of a grid: column 1 the key (none leaves it empty), column 2
// and 3 values naming the original row, so the test sees that whole rows move.
void put_keys_integer(Grid& grid, const std::vector<std::optional<int>>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (keys[i]) grid.put_integer(1, row, *keys[i]);
        grid.put_text(3, row, "row" + std::to_string(row));
        grid.put_double(2, row, row * 10.0);
    }
}

std::vector<std::string> tags(const Grid& grid) {
    std::vector<std::string> result;
    for (int row = 1; row <= grid.rows(); ++row) result.push_back(grid.get_text(3, row, 4));
    return result;
}

TEST_F(GridTest, SortOnAnIntegerColumnIsNumericWithEmptyCellsLast) {
    put_keys_integer(grid, {10, std::nullopt, 9, -3, std::nullopt, 2});
    grid.sort(1);
    EXPECT_EQ(grid.get_integer(1, 1), -3);
    EXPECT_EQ(grid.get_integer(1, 2), 2);
    EXPECT_EQ(grid.get_integer(1, 3), 9);
    EXPECT_EQ(grid.get_integer(1, 4), 10);
    EXPECT_FALSE(grid.holds_data(1, 5));
    EXPECT_FALSE(grid.holds_data(1, 6));
    const std::vector<std::string> moved = tags(grid);
    EXPECT_EQ(moved[0], "row4");
    EXPECT_EQ(moved[1], "row6");
    EXPECT_EQ(moved[2], "row3");
    EXPECT_EQ(moved[3], "row1");
    // The two rows without a key keep their other cells, below the others.
    EXPECT_TRUE((moved[4] == "row2" && moved[5] == "row5") ||
                (moved[4] == "row5" && moved[5] == "row2"));
    EXPECT_EQ(grid.get_double(2, 1), 40.0);  // the whole row moved with its key
}

TEST_F(GridTest, SortOnADoubleColumnIsNumericWithEmptyCellsLast) {
    const std::vector<double> keys = {2.5, NAN, -1000.0, 0.25, 10.0, NAN};
    for (size_t i = 0; i < keys.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!std::isnan(keys[i])) grid.put_double(2, row, keys[i]);
        grid.put_integer(1, row, row);
    }
    grid.sort(2);
    EXPECT_EQ(grid.get_double(2, 1), -1000.0);
    EXPECT_EQ(grid.get_double(2, 2), 0.25);
    EXPECT_EQ(grid.get_double(2, 3), 2.5);
    EXPECT_EQ(grid.get_double(2, 4), 10.0);
    EXPECT_FALSE(grid.holds_data(2, 5));
    EXPECT_FALSE(grid.holds_data(2, 6));
    EXPECT_EQ(grid.get_integer(1, 1), 3);
    EXPECT_EQ(grid.get_integer(1, 4), 5);
}

TEST_F(GridTest, SortOnATextColumnIsByTextWithBlankCellsLast) {
    const std::vector<std::string> keys = {"ipe300", "", "heb200", "   ", "ipe100", "hea300"};
    for (size_t i = 0; i < keys.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.put_text(3, row, keys[i]);
        grid.put_integer(1, row, row);
    }
    grid.sort(3);
    EXPECT_EQ(grid.get_text(3, 1, 6), "hea300");
    EXPECT_EQ(grid.get_text(3, 2, 6), "heb200");
    EXPECT_EQ(grid.get_text(3, 3, 6), "ipe100");
    EXPECT_EQ(grid.get_text(3, 4, 6), "ipe300");
    EXPECT_FALSE(grid.holds_data(3, 5));
    EXPECT_FALSE(grid.holds_data(3, 6));
    EXPECT_EQ(grid.get_integer(1, 1), 6);
}

TEST_F(GridTest, SortOnAMissingColumnChangesNothing) {
    put_keys_integer(grid, {3, 1});
    grid.sort(0);
    grid.sort(5);
    EXPECT_EQ(grid.get_integer(1, 1), 3);
    EXPECT_EQ(grid.get_integer(1, 2), 1);
}

TEST_F(GridTest, UserEditsAreCheckedForTypeAndRange) {
    struct Case {
        int column;
        std::string text;
        bool accepted;
        double value;  // read back as a double when accepted
    };
    const double largest = std::numeric_limits<double>::max();
    const std::vector<Case> cases = {
        {1, "12", true, 12},
        {1, " -4 ", true, -4},
        {1, "1.5", false, 0},
        {1, "abc", false, 0},
        {1, "99999999999", false, 0},
        {2, "-5.5", true, -5.5},
        {2, "1e3", true, 1000},
        {2, "x1", false, 0},
        {2, "inf", false, 0},
        {2, "nan", false, 0},
        // "at least 0": 0 up to the largest double.
        {4, "0", true, 0},
        {4, "0.001", true, 0.001},
        {4, "-0.001", false, 0},
        {4, "-1", false, 0},
        {4, "1.7976931348623157e308", true, largest},
        {4, "1e309", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " '" << c.text << "'");
        grid.clear();
        grid.put_double(c.column, 1, 7.0);  // what a refused edit must leave
        EXPECT_EQ(grid.edit(c.column, 1, c.text), c.accepted);
        EXPECT_EQ(grid.get_double(c.column, 1), c.accepted ? c.value : 7.0);
    }
}

// The editor starts from the rounded text the cell shows; ending it unchanged keeps the
// value, while any other text, even the same number written otherwise, is taken.
TEST_F(GridTest, AnEditThatKeepsTheShownTextKeepsTheValue) {
    grid.put_double(2, 1, 0.04);  // shown as 0.0
    EXPECT_TRUE(grid.edit(2, 1, " 0.0 "));
    EXPECT_EQ(grid.get_double(2, 1), 0.04);
    grid.put_double(2, 2, 1234.56);  // shown as 1234.6
    EXPECT_TRUE(grid.edit(2, 2, "1234.6"));
    EXPECT_EQ(grid.get_double(2, 2), 1234.56);
    EXPECT_TRUE(grid.edit(2, 2, "1234.60"));
    EXPECT_EQ(grid.get_double(2, 2), 1234.6);
    EXPECT_TRUE(grid.edit(2, 3, "0.0"));  // an empty cell shows nothing: 0.0 is new data
    EXPECT_TRUE(grid.holds_data(2, 3));
    EXPECT_EQ(grid.get_double(2, 3), 0.0);
}

TEST_F(GridTest, ABlankEditEmptiesTheCell) {
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        grid.put_double(column, 2, 3.0);
        if (column == 3) grid.put_text(column, 2, "abc");
        EXPECT_TRUE(grid.edit(column, 2, "  "));
        EXPECT_FALSE(grid.holds_data(column, 2));
    }
}

TEST_F(GridTest, TextEditsAreCutToTheColumnsLength) {
    EXPECT_TRUE(grid.edit(3, 1, "A very long section name"));
    EXPECT_EQ(grid.get_text(3, 1, 16), "A very long sec ");
}

// A name of more than 15 bytes was cut inside a UTF-8 character, and the lone first byte
// of "\xC3\x84" was kept and shown. The cell now keeps whole characters, and a text read
// from it to a length is cut between them and padded to that length.
TEST_F(GridTest, TextsAreCutBetweenWholeCharacters) {
    EXPECT_TRUE(grid.edit(3, 1, "ABCDEFGHIJKLMN\xC3\x84X"));
    EXPECT_EQ(grid.shown_text(3, 1), "ABCDEFGHIJKLMN");
    grid.put_text(3, 1, "IPE 300 \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(grid.shown_text(3, 1), "IPE 300 \xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(grid.get_text(3, 1, 12), "IPE 300 \xE2\x82\xAC ");
    EXPECT_EQ(grid.get_text(3, 1, 15), "IPE 300 \xE2\x82\xAC\xE2\x82\xAC ");
    grid.put_text(3, 1, "ABCDEFGHIJKLM\xC3\x84");  // 15 bytes: kept whole
    EXPECT_EQ(grid.get_text(3, 1, 15), "ABCDEFGHIJKLM\xC3\x84");
}

// The program's own check sees every number a user types, after the column's own checks,
// and its words are kept for the refusal; what the program puts is never checked.
TEST_F(GridTest, TheProgramsCheckRefusesTypedNumbersWithItsWords) {
    std::vector<std::string> asked;
    grid.set_check([&asked](int column, int row, double value) -> std::string {
        asked.push_back(std::to_string(column) + "/" + std::to_string(row) + "/" +
                        std::to_string(static_cast<long long>(value)));
        return value > 100 ? "too large: row " + std::to_string(row) : "";
    });
    EXPECT_TRUE(grid.edit(2, 3, "100"));
    EXPECT_EQ(grid.refusal(), "");
    EXPECT_FALSE(grid.edit(2, 3, "101"));
    EXPECT_EQ(grid.refusal(), "too large: row 3");
    EXPECT_EQ(grid.get_double(2, 3), 100.0);  // unchanged
    EXPECT_FALSE(grid.edit(1, 4, "5000"));
    EXPECT_EQ(grid.refusal(), "too large: row 4");
    EXPECT_FALSE(grid.holds_data(1, 4));
    // A refusal of the column's own gives no words of the check, which is not asked.
    const std::size_t asked_before = asked.size();
    EXPECT_FALSE(grid.edit(4, 1, "-1"));
    EXPECT_FALSE(grid.edit(1, 1, "x"));
    EXPECT_EQ(grid.refusal(), "");
    EXPECT_EQ(asked.size(), asked_before);
    // Blank text and text cells are not numbers: not asked either.
    EXPECT_TRUE(grid.edit(2, 3, " "));
    EXPECT_TRUE(grid.edit(3, 1, "999"));
    EXPECT_EQ(asked.size(), asked_before);
    EXPECT_EQ(asked, (std::vector<std::string>{"2/3/100", "2/3/101", "1/4/5000"}));
    // What the program puts is taken as it is.
    grid.put_double(2, 5, 1e9);
    grid.put_integer(1, 5, 1000);
    EXPECT_EQ(grid.get_double(2, 5), 1e9);
    EXPECT_EQ(grid.get_integer(1, 5), 1000);
}

// A cell that holds no finite number (from a model file) says so, as every number form of
// the kit does.
TEST_F(GridTest, ACellThatIsNoNumberShowsAsSuch) {
    grid.put_double(2, 1, std::numeric_limits<double>::quiet_NaN());
    grid.put_double(4, 1, -std::numeric_limits<double>::infinity());
    grid.put_double(2, 2, std::numeric_limits<double>::infinity());
    EXPECT_EQ(grid.shown_text(2, 1), "NaN");
    EXPECT_EQ(grid.shown_text(4, 1), "-Infinity");
    EXPECT_EQ(grid.shown_text(2, 2), "Infinity");
}

}  // namespace
}  // namespace kit
