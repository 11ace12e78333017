#include "model/io/model_file_writer.h"

#include <gtest/gtest.h>

#include "model/io/fortran_input.h"
#include "model/io/fortran_output.h"
#include "model/io/local_date.h"
#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

using ModelFileWriter = ModelFileTest;

TEST_F(ModelFileWriter, EmptyModelIsTheHeaderAndEightEmptyBlocks) {
    new_model(tables, model);
    const std::string text = write_to_string();
    EXPECT_EQ(text,
              "TARNOVEL\r\n"
              "Version  1.20\r\n"
              "21/06/2014 \r\n"
              "*\r\n"
              "*BEAMS\r\n   0\r\n 0.500E+00\r\n"
              "*SECTIONS\r\n   0\r\n"
              "*MATERIALS\r\n   0\r\n"
              "*SUPPORTS\r\n   0\r\n"
              "*SPRINGS_ON_NODES\r\n   0\r\n"
              "*SPRINGS_ON_BEAMS\r\n   0\r\n"
              "*NODAL_LOADS\r\n   0\r\n"
              "*BEAMLOADS\r\n   0\r\n");
}

TEST_F(ModelFileWriter, EveryRecordInItsFixedColumns) {
    put_row(beam_table, 1, {1, 6000.0, 1, 1});
    put_row(section_table, 1, {1, nan, 150.0, 10.7, 278.6, 7.1, 150.0, 10.7, 15.0});
    put_name(1, "IPE300");
    put_row(material_table, 1, {1, 210000.0, 0.3, 235.0});
    put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
    put_row(node_spring_table, 1, {2, 1.5, 2.25, -150.0, 12.3456, 0.0, 1e6});
    put_row(beam_spring_table, 1, {1, 100.0, 0.5, 150.0, 7.126, 3.0, -20.0});
    put_row(node_load_table, 1, {2, -100.0, 25.5, -150.0, 12.346});
    put_row(beam_load_table, 1, {1, 1.234, -10.0, -150.0});
    const std::vector<std::string> lines = lines_of(write_to_string());
    const std::vector<std::string> expected = {
        "TARNOVEL",
        "Version  1.20",
        "21/06/2014 ",
        "*",
        "*BEAMS",
        "   1",
        "  1     6000.0   1   1",
        "eps_T",  // checked by the next test
        "*SECTIONS",
        "   1",
        "  1  150.0   10.7  278.6    7.1  150.0   10.7   15.0 IPE300         ",
        "*MATERIALS",
        "   1",
        "  1  210000.0  0.300  235.0",
        "*SUPPORTS",
        "   1",
        "  1  1  1  1  1  0  0  0",
        "*SPRINGS_ON_NODES",
        "   1",
        "  2        1.500        2.250     -150.000       12.346        0.000  1000000.000",
        "*SPRINGS_ON_BEAMS",
        "   1",
        "  1       100.00         0.50       150.00         7.13         3.00       -20.00",
        "*NODAL_LOADS",
        "   1",
        "  2    -100.00      25.50    -150.00      12.35",
        "*BEAMLOADS",
        "   1",
        "  1         1.23       -10.00 -150.0"};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != 7) {
            EXPECT_EQ(lines.at(i), expected[i]) << "line " << i + 1;
        }
    EXPECT_EQ(lines.at(7).size(), 10u);
}

// The line held the largest element eps_T of the mesh, which Open took as the limit: every
// Save and Open coarsened the mesh (a 70-element member had 25 after twelve), and a beam
// without a valid section wrote NaN. It holds the limit the model is meshed with, in three
// significant digits as before, or four where three would not give it back.
TEST_F(ModelFileWriter, EpsLineIsTheLimitTheModelIsMeshedWith) {
    const struct {
        double limit;
        const char* line;
    } cases[] = {{0.5, " 0.500E+00"},   {0.1, " 0.100E+00"}, {0.01, " 0.100E-01"},
                 {1.1, " 0.110E+01"},   {0.3, " 0.300E+00"}, {0.0123, " 0.123E-01"},
                 {1.057, "0.1057E+01"}, {1.0, " 0.100E+01"}, {1.001, "0.1001E+01"},
                 {0.02, " 0.200E-01"}};
    put_simple_model();
    fill_model_arrays(user, tables, model, fill_mode_draw);  // as the last drawing left them
    for (const auto& c : cases) {
        model.eps_t_limit = c.limit;
        const std::vector<std::string> lines = lines_of(write_to_string());
        ASSERT_GT(lines.size(), 7u);
        EXPECT_EQ(lines.at(6), "  1     6000.0   1   1");
        EXPECT_EQ(lines.at(7), c.line) << c.limit;
        double read = 0.0;
        const std::string& line = lines.at(7);
        EXPECT_TRUE(parse_list_real(line.substr(line.find_first_not_of(' ')), read)) << c.line;
        EXPECT_EQ(read, c.limit) << c.line;  // the very limit, not a neighbour of it
        EXPECT_EQ(model.eps_t_limit, c.limit);
    }
    EXPECT_TRUE(user.boxes.empty());
}

// The line does not depend on the sections: a beam without a valid section (a web wider
// than its flanges) is written with the limit, not NaN, and Save runs no section check.
TEST_F(ModelFileWriter, EpsLineOfABeamWithoutAValidSectionIsTheLimit) {
    put_simple_model();
    put_row(section_table, 1, {1, nan, 100.0, 10.0, 200.0, 60.0, 100.0, 10.0, 30.0});
    fill_model_arrays(user, tables, model, fill_mode_draw);
    model.eps_t_limit = 0.5;
    const std::vector<std::string> lines = lines_of(write_to_string());
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines.at(7), " 0.500E+00");
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(ModelFileWriter, EmptyCellsAreWrittenWithTheirDefaults) {
    put_row(beam_table, 1, {1, nan, nan, nan});
    put_row(section_table, 1, {1});
    put_row(material_table, 1, {1, nan, nan, nan});
    put_row(material_table, 2, {2, 200000.0, nan, 355.0});
    put_row(support_table, 1, {3});
    put_row(support_table, 2, {4, 1, nan, 1, nan, 1, nan, 1});
    put_row(node_spring_table, 1, {1});
    put_row(beam_spring_table, 1, {1});
    put_row(node_load_table, 1, {1});
    put_row(beam_load_table, 1, {1});
    const std::vector<std::string> lines = lines_of(write_to_string());
    ASSERT_EQ(lines.size(), 31u);
    // An empty section or material number names no row, as on screen and in the solve.
    EXPECT_EQ(lines.at(6), "  1        0.0   0   0");
    EXPECT_EQ(lines.at(10), "  1    0.0    0.0    0.0    0.0    0.0    0.0    0.0 NoName         ");
    EXPECT_EQ(lines.at(13), "  1       0.0  0.000  235.0");
    EXPECT_EQ(lines.at(14), "  2  200000.0  0.000  355.0");
    // An empty fixity flag is free, as on screen and in the solve.
    EXPECT_EQ(lines.at(17), "  3  0  0  0  0  0  0  0");
    EXPECT_EQ(lines.at(18), "  4  1  0  1  0  1  0  1");
    EXPECT_EQ(lines.at(21),
              "  1        0.000        0.000        0.000        0.000        0.000        0.000");
    EXPECT_EQ(lines.at(24),
              "  1         0.00         0.00         0.00         0.00         0.00         0.00");
    EXPECT_EQ(lines.at(27), "  1       0.00       0.00       0.00       0.00");
    EXPECT_EQ(lines.at(30), "  1         0.00         0.00    0.0");
}

TEST_F(ModelFileWriter, BlankAndLongNames) {
    put_row(section_table, 1, {1, nan, 100, 8, 200, 6, 100, 8, 0});
    put_name(1, "   ");
    put_row(section_table, 2, {2, nan, 100, 8, 200, 6, 100, 8, 0});
    put_name(2, "HE 200 A");
    put_row(section_table, 3, {3, nan, 100, 8, 200, 6, 100, 8, 0});
    put_name(3, "  IPE200");
    const std::vector<std::string> lines = lines_of(write_to_string());
    EXPECT_EQ(lines.at(9).substr(53), "NoName         ");
    EXPECT_EQ(lines.at(10).substr(53), "'HE 200 A'     ");
    EXPECT_EQ(lines.at(11).substr(53), "  IPE200       ");
}

// A name that the reader would not give back whole when written bare goes in apostrophes:
// one that begins like a quoted text, a separator or a repeat count, and one with a blank,
// tab, comma or slash inside ("IPE 300 mod" came back as "IPE"). The field grows where the
// quoted name needs more than its 15 characters. Every other name is written bare, as
// before.
TEST_F(ModelFileWriter, NamesTheReaderWouldNotGiveBackWholeAreQuoted) {
    const struct {
        const char* name;
        const char* field;
    } cases[] = {
        {"\"HEA 200", "'\"HEA 200'     "},
        {"it's", "it's           "},
        {"'ABCDEFGHIJKLMN", "'''ABCDEFGHIJKLMN'"},
        {"2*IPE", "'2*IPE'        "},
        {"IPE'300", "IPE'300        "},
        {",x", "',x'           "},
        {"IPE 300 mod", "'IPE 300 mod'  "},
        {"  IPE 300 mod", "'IPE 300 mod'  "},
        {"a,b", "'a,b'          "},
        {"x/y", "'x/y'          "},
        {"HE\t200", "'HE\t200'       "},
        {"it's a b", "'it''s a b'    "},
        {"ABCDEFG IJKLMNO", "'ABCDEFG IJKLMNO'"},
        {"\xC3\x84 \xC3\xA9", "'\xC3\x84 \xC3\xA9'        "},
        {"\xC3\x84\xC3\xA9", "\xC3\x84\xC3\xA9           "},
        {"IPE-300_mod.2", "IPE-300_mod.2  "},
        {"3", "3              "},
        {"*", "*              "},
    };
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        put_row(section_table, row, {double(row), nan, 100, 8, 200, 6, 100, 8, 0});
        put_name(row, c.name);
    }
    const std::vector<std::string> lines = lines_of(write_to_string());
    row = 0;
    for (const auto& c : cases) EXPECT_EQ(lines.at(9 + row++).substr(53), c.field) << c.name;
}

TEST_F(ModelFileWriter, TooWideValuesAreAsterisksToTheWriterAloneSaveRefusesThemFirst) {
    put_row(beam_table, 1, {1000, 1e10, -100, 5});
    put_row(section_table, 1, {1, nan, 10000.0, 10.0, -1000.0, 7.0, 9999.94, 10.0, 0.0});
    put_row(support_table, 1, {2, 10, -1, 1, 1, 1, 1, 1});
    put_row(beam_spring_table, 1, {1, 1e9, 0, 0, 0, 0, 0});
    const std::vector<std::string> lines = lines_of(write_to_string());
    EXPECT_EQ(lines.at(6), "*** ********** ***   5");
    EXPECT_EQ(lines.at(10).substr(0, 52), "  1 ******   10.0 ******    7.0 9999.9   10.0    0.0");
    EXPECT_EQ(lines.at(15), "  2 10 -1  1  1  1  1  1");
    EXPECT_EQ(lines.at(20).substr(0, 16), "  1 ************");
}

TEST_F(ModelFileWriter, TablesAreSortedButNotRenumberedAndCountsSet) {
    put_row(beam_table, 1, {7, 1000.0, 1, 1});
    put_row(beam_table, 3, {2, 2000.0, 1, 1});
    put_row(node_load_table, 2, {5, 1.0, 2.0, 3.0, 4.0});
    put_row(node_load_table, 5, {3, 1.0, 2.0, 3.0, 4.0});
    model.n_points = 77;
    const std::vector<std::string> lines = lines_of(write_to_string());
    EXPECT_EQ(lines.at(5), "   2");
    EXPECT_EQ(lines.at(6), "  2     2000.0   1   1");
    EXPECT_EQ(lines.at(7), "  7     1000.0   1   1");
    EXPECT_EQ(int_cell(beam_table, 1, 1), 2);
    EXPECT_EQ(int_cell(beam_table, 1, 2), 7);
    EXPECT_EQ(model.n_beams, 2);
    EXPECT_EQ(model.n_node_loads, 2);
    EXPECT_EQ(model.n_points, 77);  // never set by the file
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.at(lines.size() - 5), "   2");
    EXPECT_EQ(lines.at(lines.size() - 4).substr(0, 3), "  3");
    EXPECT_EQ(lines.at(lines.size() - 3).substr(0, 3), "  5");
}

TEST_F(ModelFileWriter, RowWithEmptyFirstCellIsNeitherCountedNorWritten) {
    put_row(material_table, 1, {1, 210000.0, 0.3, 235.0});
    put_row(material_table, 2, {nan, 1.0, 2.0, 3.0});
    const std::vector<std::string> lines = lines_of(write_to_string());
    EXPECT_EQ(lines.at(9), "*MATERIALS");
    EXPECT_EQ(lines.at(10), "   1");
    EXPECT_EQ(lines.at(11).substr(0, 3), "  1");
    EXPECT_EQ(lines.at(12), "*SUPPORTS");
}

TEST(DateText, DayMonthYearThenABlank) {
    EXPECT_EQ(date_text({2014, 6, 21}), "21/06/2014 ");
    EXPECT_EQ(date_text({1999, 12, 1}), "01/12/1999 ");
    EXPECT_EQ(date_text({802, 1, 2}), "02/01/0802 ");
    EXPECT_EQ(date_text({2014, 6, 21}).size(), 11u);
}

TEST(DateText, TodayIsAPlausibleDate) {
    const LocalDate today = local_date_today();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

}  // namespace
}  // namespace tarnovel::testing
