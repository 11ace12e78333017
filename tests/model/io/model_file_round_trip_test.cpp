// A model written and read back gives the same tables, at the decimals of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

constexpr double empty = std::numeric_limits<double>::quiet_NaN();

class ModelFileRoundTrip : public ModelFileTest {
  protected:
    // Saves the tables as the last drawing left the arrays, then opens the text again.
    void save_and_open() {
        fill_model_arrays(user, tables, model, fill_mode_draw);
        text_ = write_to_string();
        next_action();
        ASSERT_TRUE(open_text(text_)) << text_;
    }

    std::string text_;
};

struct TableCase {
    const char* name;
    const TableInfo* table;
    std::vector<double> written;  // NaN: an empty cell; column 1 is set by the test
    std::vector<double> read;     // columns 2.. after the round trip
    const char* record;           // the row's line in the file, in its fixed columns
};

class EveryTable : public ModelFileRoundTrip, public ::testing::WithParamInterface<TableCase> {};

TEST_P(EveryTable, GivesTheSameRowAtTheDecimalsOfTheFile) {
    const TableCase& c = GetParam();
    put_simple_model();
    // A row after those of the simple model, numbered so that sorting keeps it last.
    const int row = rows_in_use(*c.table) + 1;
    std::vector<double> written = c.written;
    written.insert(written.begin(), row);
    put_row(*c.table, row, written);
    save_and_open();
    // The record as the file holds it, literally: a change of the layout shows here even
    // where the reader would take the new one back to the same values.
    const std::vector<std::string> lines = lines_of(text_);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.record), lines.end()) << text_;
    ASSERT_EQ(rows_in_use(*c.table), row);
    EXPECT_EQ(int_cell(*c.table, 1, row), row);
    for (std::size_t i = 0; i < c.read.size(); ++i) {
        const int column = static_cast<int>(i) + 2;
        if (std::isnan(c.read[i])) continue;  // the section name, checked elsewhere
        EXPECT_TRUE(filled(*c.table, column, row)) << "column " << column;
        EXPECT_EQ(real_cell(*c.table, column, row), c.read[i]) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EveryTable,
    ::testing::Values(
        TableCase{"Beams", &beam_table, {1234.56, 1, 1}, {1234.6, 1, 1}, "  2     1234.6   1   1"},
        TableCase{"BeamsEmptyCellsNameNoRow",
                  &beam_table,
                  {empty, empty, empty},
                  {0.0, 0, 0},
                  "  2        0.0   0   0"},
        TableCase{"Sections",
                  &section_table,
                  {empty, 200.04, 10.0, 170.0, 6.5, 200.0, 9.96, 18.0},
                  {empty, 200.0, 10.0, 170.0, 6.5, 200.0, 10.0, 18.0},
                  "  2  200.0   10.0  170.0    6.5  200.0   10.0   18.0 NoName         "},
        TableCase{"Materials",
                  &material_table,
                  {205000.04, 0.3, 355.0},
                  {205000.0, 0.3, 355.0},
                  "  2  205000.0  0.300  355.0"},
        TableCase{"MaterialsEmptyCells",
                  &material_table,
                  {empty, empty, empty},
                  {0.0, 0.0, 235.0},
                  "  2       0.0  0.000  235.0"},
        TableCase{"Supports",
                  &support_table,
                  {1, 0, 1, 0, 1, 0, 1},
                  {1, 0, 1, 0, 1, 0, 1},
                  "  3  1  0  1  0  1  0  1"},
        TableCase{"SupportsEmptyCellsStayFree",
                  &support_table,
                  {1, empty, 1, empty, 1, empty, 1},
                  {1, 0, 1, 0, 1, 0, 1},
                  "  3  1  0  1  0  1  0  1"},
        TableCase{
            "SpringsN",
            &node_spring_table,
            {1.2346, 2.5, -150.2504, 12.0, 0.0004, 1234.5678},
            {1.235, 2.5, -150.25, 12.0, 0.0, 1234.568},
            "  1        1.235        2.500     -150.250       12.000        0.000     1234.568"},
        TableCase{
            "SpringsNEmptyCells",
            &node_spring_table,
            {empty, empty, empty, empty, empty, empty},
            {0, 0, 0, 0, 0, 0},
            "  1        0.000        0.000        0.000        0.000        0.000        0.000"},
        TableCase{
            "SpringsEL",
            &beam_spring_table,
            {100.004, 0.5, 150.0, 7.126, 3.0, -20.0},
            {100.0, 0.5, 150.0, 7.13, 3.0, -20.0},
            "  1       100.00         0.50       150.00         7.13         3.00       -20.00"},
        TableCase{"LoadsN",
                  &node_load_table,
                  {-100.0, 25.556, -150.0, 12.346},
                  {-100.0, 25.56, -150.0, 12.35},
                  "  1    -100.00      25.56    -150.00      12.35"},
        TableCase{"LoadsEL",
                  &beam_load_table,
                  {1.234, -10.0, -150.04},
                  {1.23, -10.0, -150.0},
                  "  1         1.23       -10.00 -150.0"},
        TableCase{"LoadsELEmptyCells",
                  &beam_load_table,
                  {empty, empty, empty},
                  {0, 0, 0},
                  "  1         0.00         0.00    0.0"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST_F(ModelFileRoundTrip, WholeModelWithEveryTable) {
    put_simple_model();
    put_row(node_spring_table, 1, {2, 100.0, 0.0, -150.0, 0.0, 0.0, 0.0});
    put_row(beam_spring_table, 1, {1, 0.0, 50.0, 150.0, 0.0, 0.0, 0.0});
    put_row(node_load_table, 1, {2, 0.0, 25.0, -150.0, 0.0});
    put_row(beam_load_table, 1, {1, 0.0, -8.5, -150.0});
    model.eps_t_limit = 0.5;
    save_and_open();
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(model.n_beams, 1);
    EXPECT_EQ(model.n_sections, 1);
    EXPECT_EQ(model.n_materials, 1);
    EXPECT_EQ(model.n_supports, 2);
    EXPECT_EQ(model.n_node_springs, 1);
    EXPECT_EQ(model.n_beam_springs, 1);
    EXPECT_EQ(model.n_node_loads, 1);
    EXPECT_EQ(model.n_beam_loads, 1);
    EXPECT_EQ(text_cell(section_table, 2, 1), "IPE300         ");
    EXPECT_EQ(model.beam_lengths(1), 6000.0);
    EXPECT_EQ(model.section_data(1, sec_hw), 278.6);
    EXPECT_GT(model.section_data(1, sec_Iw), 0.0);  // section values computed by the read
    // The limit the model was meshed with comes back as the setting.
    EXPECT_EQ(text_.substr(text_.find("*BEAMS") + 38, 10), " 0.500E+00");
    EXPECT_EQ(model.eps_t_limit, 0.5);
    // A second save of the model read gives the same file.
    fill_model_arrays(user, tables, model, fill_mode_draw);
    EXPECT_EQ(write_to_string(), text_);
}

TEST_F(ModelFileRoundTrip, SectionNames) {
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {
        {"", "NoName"},
        {"   ", "NoName"},
        {"IPE300", "IPE300"},
        {"  IPE300", "IPE300"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"},
        // Blanks, tabs, commas and slashes inside: written quoted, read whole.
        {"HE 200 A", "HE 200 A"},
        {"IPE 300 mod", "IPE 300 mod"},
        {"  IPE 300 mod  ", "IPE 300 mod"},
        {"a,b", "a,b"},
        {"x/y", "x/y"},
        {"IPE 300/mod,2", "IPE 300/mod,2"},
        {"HE\t200", "HE\t200"},
        {"it's a 'b'", "it's a 'b'"},
        {"\"HE 200\"", "\"HE 200\""},
        {"ABCDEFG IJKLMNOPQ", "ABCDEFG IJKLMNO"},
        // Multi-byte characters, whole up to the 15th byte and cut before one
        // that would reach beyond it.
        {"\xC3\x84 \xC3\xA9", "\xC3\x84 \xC3\xA9"},
        {"ABCDEFGHIJKLM\xC3\x84", "ABCDEFGHIJKLM\xC3\x84"},
        {"ABCDEFGHIJKLMN\xC3\x84", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKL\xE2\x82\xAC", "ABCDEFGHIJKL\xE2\x82\xAC"},
        {"ABCDEFGHIJKLM\xE2\x82\xAC", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKLMN\xE2\x82\xAC", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKL\xF0\x9F\x98\x80", "ABCDEFGHIJKL"},
        {"\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9",
         "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
        {"IPE 300 \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "IPE 300 \xE2\x82\xAC\xE2\x82\xAC"},
        {"NoName", "NoName"},
        // Names the reader would take for a quoted text or a repeat count.
        {"\"HEA 200", "\"HEA 200"},
        {"'IPE", "'IPE"},
        {" 'a'b'", "'a'b'"},
        {"0*x", "0*x"},
        {"3*IPE 300", "3*IPE 300"},
        {"'ABCDEFGHIJKLMN", "'ABCDEFGHIJKLMN"},
        {",\"HEA 200", ",\"HEA 200"},
        {"/IPE", "/IPE"},
        {"IPE'300", "IPE'300"},
        {"12", "12"}};
    for (const auto& c : cases) {
        new_model(tables, model);
        put_simple_model();
        put_name(1, c.typed);
        save_and_open();
        EXPECT_EQ(text_cell(section_table, 2, 1), format_text_field(c.read, 15)) << c.typed;
    }
}

TEST_F(ModelFileRoundTrip, NonFiniteCellsComeBackAsTheyWere) {
    put_simple_model();
    put_row(node_load_table, 1, {2, 0.0, 0.0, 0.0, 0.0});
    tables.put_double(node_load_table, 2, 1, std::numeric_limits<double>::infinity());
    tables.put_double(node_load_table, 3, 1, -std::numeric_limits<double>::infinity());
    tables.put_double(node_load_table, 4, 1, std::numeric_limits<double>::quiet_NaN());
    save_and_open();
    EXPECT_NE(text_.find("  2   Infinity  -Infinity        NaN       0.00"), std::string::npos);
    EXPECT_EQ(real_cell(node_load_table, 2, 1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(real_cell(node_load_table, 3, 1), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(real_cell(node_load_table, 4, 1)));
}

// A model without beams was saved with -1, which opened as a limit that meshes every beam
// added later with 2 elements while the field showed another value. It keeps its limit.
TEST_F(ModelFileRoundTrip, ModelWithoutBeams) {
    put_row(material_table, 1, {1, 210000.0, 0.3, 235.0});
    model.eps_t_limit = 0.25;
    save_and_open();
    EXPECT_NE(text_.find("*BEAMS\r\n   0\r\n 0.250E+00\r\n*SECTIONS"), std::string::npos);
    EXPECT_EQ(model.eps_t_limit, 0.25);
    EXPECT_EQ(model.n_materials, 1);
}

TEST_F(ModelFileRoundTrip, TwentyOneRowsInEveryPointTable) {
    for (int p = 1; p <= 21; ++p) {
        put_row(support_table, p, {static_cast<double>(p), 0, 1, 1, 1, 0, 0, 0});
        put_row(node_spring_table, p, {static_cast<double>(p), 1.0 * p, 0, 0, 0, 0, 0});
        put_row(node_load_table, p, {static_cast<double>(p), 0, -1.5 * p, 0, 0});
    }
    save_and_open();
    EXPECT_EQ(model.n_supports, 21);
    EXPECT_EQ(model.n_node_springs, 21);
    EXPECT_EQ(model.n_node_loads, 21);
    EXPECT_EQ(real_cell(node_load_table, 3, 21), -31.5);
    EXPECT_EQ(real_cell(node_spring_table, 2, 20), 20.0);
}

}  // namespace
}  // namespace tarnovel::testing
