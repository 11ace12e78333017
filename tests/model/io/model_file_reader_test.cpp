/*
 * Drives the model-file reader with text: most tests take a data file, change one field in place
 * by find and replace, read it through the fixture's open_text (New, then the reader) and check
 * the tables, the model's counts, the eps_T limit and the boxes shown. two_beams_v120.inp is the
 * base, and expect_two_beam_model is the full picture of it after a complete read, including the
 * arrays fill_model_arrays derives. The cases cover the header and version line, keyword and count
 * lines, free-format records, names, the eps_T line, files cut short, and blocks longer than their
 * tables. A complete read sorts and renumbers the tables; a failed one leaves them as read.
 */
#include "model/io/model_file_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "model/io/fortran_output.h"
#include "model/io/model_file_layout.h"
#include "model_file_fixture.h"
#include "resources/resource_ids.h"

namespace tarnovel::testing {
namespace {

const std::string error_text = "Error when opening or reading file:\rmodel.inp";

// The EXPECT names the data file when it cannot be opened, instead of letting the test run on an
// empty text.
std::string data_file(const std::string& name) {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/model_files/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

class ModelFileReader : public ModelFileTest {
  protected:
    // The model of two_beams_v120.inp as the tables hold it after a complete read.
    void expect_two_beam_model(const std::string& second_name = "HEA200");
};

// second_name lets the hand-edited file, which spells the name with a blank, share these checks;
// names are compared padded to the 15 bytes a cell holds.
void ModelFileReader::expect_two_beam_model(const std::string& second_name) {
    ModelFileReader& t = *this;
    EXPECT_EQ(t.model.n_beams, 2);
    EXPECT_EQ(t.model.n_points, 3);
    EXPECT_EQ(t.model.n_sections, 2);
    EXPECT_EQ(t.model.n_materials, 1);
    EXPECT_EQ(t.model.n_supports, 3);
    EXPECT_EQ(t.model.n_node_springs, 1);
    EXPECT_EQ(t.model.n_beam_springs, 1);
    EXPECT_EQ(t.model.n_node_loads, 2);
    EXPECT_EQ(t.model.n_beam_loads, 1);
    EXPECT_EQ(t.model.eps_t_limit, 0.456);
    EXPECT_EQ(t.real_cell(beam_table, 2, 2), 2500.5);
    EXPECT_EQ(t.int_cell(beam_table, 3, 2), 2);
    EXPECT_EQ(t.int_cell(beam_table, 4, 2), 1);
    EXPECT_EQ(t.text_cell(section_table, 2, 1), "IPE300         ");
    EXPECT_EQ(t.text_cell(section_table, 2, 2), format_text_field(second_name, 15));
    EXPECT_EQ(t.real_cell(section_table, 5, 1), 278.6);
    EXPECT_EQ(t.real_cell(section_table, 9, 2), 18.0);
    EXPECT_EQ(t.real_cell(material_table, 2, 1), 210000.0);
    EXPECT_EQ(t.real_cell(material_table, 3, 1), 0.3);
    EXPECT_EQ(t.real_cell(material_table, 4, 1), 235.0);
    const int supports[3][8] = {
        {1, 1, 1, 1, 1, 0, 0, 0}, {2, 0, 1, 0, 1, 0, 0, 0}, {3, 0, 1, 1, 1, 0, 0, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(t.int_cell(support_table, c + 1, r + 1), supports[r][c]) << r << c;
    EXPECT_EQ(t.real_cell(node_spring_table, 2, 1), 100.0);
    EXPECT_EQ(t.real_cell(node_spring_table, 4, 1), -150.0);
    EXPECT_EQ(t.real_cell(beam_spring_table, 3, 1), 50.0);
    EXPECT_EQ(t.int_cell(node_load_table, 1, 2), 3);
    EXPECT_EQ(t.real_cell(node_load_table, 5, 2), 5.5);
    EXPECT_EQ(t.int_cell(beam_load_table, 1, 1), 2);
    EXPECT_EQ(t.real_cell(beam_load_table, 3, 1), -8.5);
    EXPECT_EQ(t.real_cell(beam_load_table, 4, 1), -150.0);
    // fill_model_arrays in fill_mode_read: the arrays and the section values.
    EXPECT_EQ(t.model.beam_lengths(2), 2500.5);
    EXPECT_EQ(t.model.node_load_data(2, 1), 3.0);
    EXPECT_GT(t.model.section_data(1, sec_A), 5000.0);
    EXPECT_GT(t.model.section_data(2, sec_A), 5000.0);
}

TEST_F(ModelFileReader, ReadsEveryTableOfAWrittenFile) {
    ASSERT_TRUE(open_text(data_file("two_beams_v120.inp")));
    expect_two_beam_model();
    EXPECT_TRUE(user.boxes.empty()) << box_texts()[0];
}

TEST_F(ModelFileReader, LineFeedAloneEndsALineToo) {
    ASSERT_TRUE(open_text(data_file("two_beams_lf_only.inp")));
    expect_two_beam_model();
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(ModelFileReader, HandEditedFreeFormatReadsTheSame) {
    ASSERT_TRUE(open_text(data_file("hand_edited.inp")));
    expect_two_beam_model("HEA 200");
    EXPECT_TRUE(user.boxes.empty()) << box_texts()[0];
}

// The cases show that the word before the number is not examined, and that a number below 1.10, or
// no number at all, warns: 1.09 and 0.9 warn, 1.10, 1.2099, 2.0 and 12 do not.
TEST_F(ModelFileReader, VersionTest) {
    const struct {
        const char* line;
        bool warns;
    } cases[] = {{"Version  1.20", false}, {"Version  1.10", false},  {"Version  1.00", true},
                 {"Version  12", false},   {"Version  1.09", true},   {"Version  0.9", true},
                 {"Version", true},        {"Version  2.0", false},   {"Version  v1.2", true},
                 {"Release  1.20", false}, {"Version  1.2099", false}};
    std::string text = data_file("two_beams_v120.inp");
    // The start of the second line; its text is erased, leaving its CR LF, so that each case puts
    // its own version line there.
    const std::size_t line2 = text.find("\r\n") + 2;
    text.erase(line2, text.find("\r\n", line2) - line2);
    for (const auto& c : cases) {
        next_action();
        std::string file = text;
        file.insert(line2, c.line);
        // Every case must still read the whole model: the warning never ends the read.
        ASSERT_TRUE(open_text(file)) << c.line;
        if (c.warns) {
            ASSERT_EQ(user.boxes.size(), 1u) << c.line;
            EXPECT_EQ(user.boxes[0].text, "Warning previous version data file:\rmodel.inp");
            EXPECT_EQ(user.boxes[0].caption, "Warning");
            EXPECT_EQ(user.boxes[0].icon, kit::Icon::exclamation);
            EXPECT_EQ(user.boxes[0].buttons, kit::Buttons::ok);
        } else {
            EXPECT_TRUE(user.boxes.empty()) << c.line;
        }
        EXPECT_EQ(model.n_beams, 2) << c.line;
    }
}

TEST_F(ModelFileReader, OldVersionWarnsAndLoads) {
    ASSERT_TRUE(open_text(data_file("two_beams_v100.inp")));
    ASSERT_EQ(box_texts(),
              std::vector<std::string>{"Warning previous version data file:\rmodel.inp"});
    expect_two_beam_model();
}

TEST_F(ModelFileReader, HeaderLinesAreNotExamined) {
    std::string text = data_file("two_beams_v120.inp");
    // The first eight bytes, "TARNOVEL", and the date are replaced; neither is checked by the
    // reader.
    text.replace(0, 8, "SOMETHING ELSE ENTIRELY");
    const std::size_t line3 = text.find("21/06/2014");
    text.replace(line3, 10, "no date");
    ASSERT_TRUE(open_text(text));
    expect_two_beam_model();
    EXPECT_TRUE(user.boxes.empty());
}

// The file has no eps_T line after its beams block: a warning for its old version, then the
// obsolete error, with the beams read and nothing after them.
TEST_F(ModelFileReader, ObsoleteFileWithoutTheEpsLine) {
    EXPECT_FALSE(open_text(data_file("obsolete_no_eps.inp")));
    ASSERT_EQ(box_texts(),
              (std::vector<std::string>{"Warning previous version data file:\rmodel.inp",
                                        "Error Obsolete Data file:\rmodel.inp"}));
    EXPECT_EQ(user.boxes[1].caption, "Error");
    EXPECT_EQ(user.boxes[1].icon, kit::Icon::exclamation);
    EXPECT_EQ(model.n_beams, 2);
    EXPECT_EQ(rows_in_use(beam_table), 2);
    EXPECT_EQ(real_cell(beam_table, 2, 2), 2500.5);
    EXPECT_EQ(model.eps_t_limit, 0.5);  // as New left it
    EXPECT_EQ(rows_in_use(section_table), 0);
    // A length of 0 shows that fill_model_arrays did not run after the failed read.
    EXPECT_EQ(model.beam_lengths(1), 0.0);  // the arrays are not refilled
}

// Files written before the limit was stored hold -1 for a model without beams; the field
// cannot show it, so the limit becomes the smallest the field takes.
TEST_F(ModelFileReader, ModelWithoutBeams) {
    ASSERT_TRUE(open_text(data_file("no_beams.inp")));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(model.eps_t_limit, 0.01);
    // The callback is called once, with the value brought into the field's range.
    EXPECT_EQ(eps_t_limits_read, std::vector<double>{0.01});
    EXPECT_EQ(model.n_beams, 0);
    EXPECT_EQ(model.n_points, 1);
}

// A value outside the field's range (0.01 to 1.1) was solved with while the field kept its
// previous text. It is brought into that range as Refresh does, one that is no number
// becomes the value after New, and the field is given the value that the next solve uses.
// Values within the range, as every earlier file holds them, read as they always have.
TEST_F(ModelFileReader, EpsOutsideTheFieldsRangeIsBroughtIntoIt) {
    const struct {
        const char* written;
        double limit;
    } cases[] = {{" 0.000E+00", 0.01},  {"-0.100E+01", 0.01},   {"      -0.5", 0.01},
                 {"-0.100E-01", 0.01},  {" 0.999E-02", 0.01},   {"       NaN", 0.5},
                 {"      -NaN", 0.5},   {" 0.111E+01", 1.1},    {" 0.202E+01", 1.1},
                 {"  Infinity", 1.1},   {" -Infinity", 0.01},   {" 0.100+101", 1.1},
                 {" 0.100E-01", 0.01},  {" 0.110E+01", 1.1},    {" 0.456E+00", 0.456},
                 {" 0.561E+00", 0.561}, {" 0.123E-01", 0.0123}, {"0.1057E+01", 1.057}};
    const std::string text = data_file("two_beams_v120.inp");
    // Every written value is ten characters wide, so it replaces " 0.456E+00" exactly and the rest
    // of the file stays in place.
    const std::size_t at = text.find(" 0.456E+00");
    ASSERT_NE(at, std::string::npos);
    // For example, "-0.100E+01" is -1 and becomes the smallest value, 0.01; " 0.202E+01" is 2.02
    // and becomes 1.1; " 0.100+101" has its exponent without an E, is far above 1.1 and becomes
    // 1.1; NaN becomes 0.5.
    for (const auto& c : cases) {
        std::string file = text;
        file.replace(at, 10, c.written);
        eps_t_limits_read.clear();
        ASSERT_TRUE(open_text(file)) << c.written;
        EXPECT_EQ(model.eps_t_limit, c.limit) << c.written;
        EXPECT_EQ(eps_t_limits_read, std::vector<double>{c.limit}) << c.written;
        EXPECT_TRUE(user.boxes.empty()) << c.written;
    }
}

// The cases show that a keyword matches in any case and with trailing blanks only; a leading
// blank, a tab, other text, or a longer or shorter word fails.
TEST_F(ModelFileReader, KeywordLines) {
    const struct {
        const char* keyword;
        bool accepted;
    } cases[] = {{"*SECTIONS", true},       {"*sections", true},    {"*SeCtIoNs", true},
                 {"*SECTIONS      ", true}, {" *SECTIONS", false},  {"*SECTIONS x", false},
                 {"*SECTION", false},       {"*SECTIONS\t", false}, {"SECTIONS", false},
                 {"*SECTIONS2", false}};
    const std::string text = data_file("two_beams_v120.inp");
    const std::size_t at = text.find("*SECTIONS");
    for (const auto& c : cases) {
        next_action();
        std::string file = text;
        file.replace(at, 9, c.keyword);
        EXPECT_EQ(open_text(file), c.accepted) << c.keyword;
        if (c.accepted) {
            EXPECT_TRUE(user.boxes.empty()) << c.keyword;
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{error_text}) << c.keyword;
            EXPECT_EQ(rows_in_use(beam_table), 2) << c.keyword;  // the block before stays
            EXPECT_EQ(rows_in_use(section_table), 0) << c.keyword;
        }
    }
}

TEST_F(ModelFileReader, CharactersAfterThe80thOfAKeywordLineAreIgnored) {
    std::string text = data_file("two_beams_v120.inp");
    const std::size_t at = text.find("*MATERIALS");
    // "*MATERIALS" is 10 characters, plus 70 blanks puts "trailing junk" from the 81st character
    // on.
    text.insert(at + 10, std::string(70, ' ') + "trailing junk");
    ASSERT_TRUE(open_text(text));
    EXPECT_EQ(model.n_materials, 1);
}

TEST_F(ModelFileReader, CountLines) {
    const struct {
        const char* count;
        // The cases show that the count is read from the first five characters: "    1" gives 1, "
        // 1" has only blanks there and gives 0, an empty line gives 0, and -1 gives 0; "***",
        // "1.0" and "x" end the read.
        int beam_loads;  // -1: the reading fails
    } cases[] = {{"   1", 1}, {"1", 1},  {"1    words", 1}, {"    1", 1}, {"     1", 0}, {"  0", 0},
                 {"", 0},     {"-1", 0}, {" +1", 1},        {"***", -1},  {"1.0", -1},   {"x", -1}};
    const std::string text = data_file("two_beams_v120.inp");
    // After "*BEAMLOADS\r\n", 12 characters; the four characters replaced are the count "   1".
    const std::size_t at = text.find("*BEAMLOADS\r\n   1") + 12;
    for (const auto& c : cases) {
        next_action();
        std::string file = text;
        file.replace(at, 4, c.count);
        const bool complete = open_text(file);
        if (c.beam_loads < 0) {
            EXPECT_FALSE(complete) << c.count;
            EXPECT_EQ(box_texts(), std::vector<std::string>{error_text}) << c.count;
        } else {
            EXPECT_TRUE(complete) << c.count;
            EXPECT_EQ(model.n_beam_loads, c.beam_loads) << c.count;
        }
    }
}

TEST_F(ModelFileReader, RecordsInFreeFormat) {
    // Values separated by blanks, commas, tabs or line breaks, with E or D exponents; a "/" ends
    // the record and text after the four values is ignored.
    const char* records[] = {
        "  2         0.00        -8.50 -150.0",
        "2,0,-8.5,-150",
        "2\t0\t-8.5\t-150",
        "2 , 0 , -8.5 , -150.0 and more text",
        "2 0\r\n  -8.5\r\n\r\n -150",
        "2 0.0E0 -0.85D1 -1.5e+2",
        "2 0 -8.5 -150 / ",
    };
    const std::string text = data_file("two_beams_v120.inp");
    const std::size_t at = text.find("  2         0.00        -8.50 -150.0");
    for (const char* record : records) {
        std::string file = text;
        file.replace(at, 36, record);
        ASSERT_TRUE(open_text(file)) << record;
        EXPECT_EQ(int_cell(beam_load_table, 1, 1), 2) << record;
        EXPECT_EQ(real_cell(beam_load_table, 2, 1), 0.0) << record;
        EXPECT_EQ(real_cell(beam_load_table, 3, 1), -8.5) << record;
        EXPECT_EQ(real_cell(beam_load_table, 4, 1), -150.0) << record;
    }
}

TEST_F(ModelFileReader, ValuesARecordDoesNotGiveLeaveTheirCellsEmpty) {
    std::string text = data_file("two_beams_v120.inp");
    const std::size_t at = text.find("  1  210000.0  0.300  235.0");
    // The empty field between the commas and the "/" after 0.3 leave the second and fourth values
    // unread.
    text.replace(at, 27, "1,,0.3 /");
    ASSERT_TRUE(open_text(text));
    // Unread values leave their cells without data, not holding a zero.
    EXPECT_TRUE(filled(material_table, 1, 1));
    EXPECT_FALSE(filled(material_table, 2, 1));
    EXPECT_EQ(real_cell(material_table, 3, 1), 0.3);
    EXPECT_FALSE(filled(material_table, 4, 1));
}

TEST_F(ModelFileReader, QuotedNamesAndNamesCutTo15) {
    std::string text = data_file("two_beams_v120.inp");
    std::size_t at = text.find("IPE300         ");
    // A quoted name in which a doubled quote stands for one; the 26 bare letters are cut to their
    // first 15.
    text.replace(at, 15, "'it''s ''A'' b'");
    at = text.find("HEA200         ");
    text.replace(at, 15, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_TRUE(open_text(text));
    EXPECT_EQ(text_cell(section_table, 2, 1), "it's 'A' b     ");
    EXPECT_EQ(text_cell(section_table, 2, 2), "ABCDEFGHIJKLMNO");
}

// A name longer than 15 bytes is cut between whole characters, bare or quoted; a name that
// a file holds within its 15 bytes reads as it always has, even one that earlier versions
// cut inside a character.
TEST_F(ModelFileReader, NamesAreCutBetweenWholeCharacters) {
    const struct {
        const char* in_file;
        const char* name;
    } cases[] = {
        {"ABCDEFGHIJKLMN\xC3\x84\xC3\x96", "ABCDEFGHIJKLMN"},
        {"'ABCDEFGHIJKL \xE2\x82\xAC'", "ABCDEFGHIJKL"},
        {"'ABCDEFGHIJK \xE2\x82\xAC'", "ABCDEFGHIJK \xE2\x82\xAC"},
        {"\"\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9\"",
         "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
        {"ABCDEFGHIJKLMN\xC3", "ABCDEFGHIJKLMN\xC3"},  // as written by earlier versions
    };
    for (const auto& c : cases) {
        std::string text = data_file("two_beams_v120.inp");
        text.replace(text.find("HEA200         "), 15, c.in_file);
        next_action();
        ASSERT_TRUE(open_text(text)) << c.in_file;
        EXPECT_EQ(text_cell(section_table, 2, 2), format_text_field(c.name, 15)) << c.in_file;
        EXPECT_EQ(model.n_sections, 2);
    }
}

TEST_F(ModelFileReader, AsterisksInAFieldEndTheReadingAtThatRecord) {
    std::string text = data_file("two_beams_v120.inp");
    const std::size_t at = text.find("  3  0  1  1  1  0  0  0");
    // The three characters replaced are the support number of the third support record.
    text.replace(at, 3, "***");
    EXPECT_FALSE(open_text(text));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
    EXPECT_EQ(user.boxes[0].caption, "Error");
    // The table being read holds the rows read before the failure.
    EXPECT_EQ(rows_in_use(support_table), 2);
    // The count stays as the file gave it while only two rows were read, and the tables after the
    // support block stay empty.
    EXPECT_EQ(model.n_supports, 3);  // the count as read
    EXPECT_EQ(rows_in_use(node_spring_table), 0);
    EXPECT_EQ(model.n_node_springs, 0);
    EXPECT_EQ(model.eps_t_limit, 0.456);
    EXPECT_EQ(model.beam_lengths(1), 0.0);  // no fill
}

TEST_F(ModelFileReader, StoppedEarlyLeavesTablesAsReadUnsorted) {
    std::string text = data_file("two_beams_v120.inp");
    // The beams out of order; the reading stops in the Materials block.
    std::size_t at = text.find("  1     4000.0   1   1");
    // Beam 1 becomes 9, so a sort would change the order of the first two rows.
    text.replace(at, 3, "  9");
    at = text.find("  1  210000.0");
    // A word where a number is due ends the read inside the materials block, before any sort.
    text.replace(at, 13, "  1  E-Modul");
    EXPECT_FALSE(open_text(text));
    EXPECT_EQ(int_cell(beam_table, 1, 1), 9);  // neither sorted nor renumbered
    EXPECT_EQ(int_cell(beam_table, 1, 2), 2);
    EXPECT_EQ(model.n_sections, 2);
    EXPECT_EQ(model.n_materials, 1);
    EXPECT_EQ(rows_in_use(material_table), 0);
}

// Beams 9 and 2 become rows 1 and 2, renumbered 1 and 2; the supports, 1, 7 and 3 in the file, end
// as 1, 3 and 7, sorted but not renumbered.
TEST_F(ModelFileReader, CompleteReadSortsAndRenumbers) {
    std::string text = data_file("two_beams_v120.inp");
    std::size_t at = text.find("  1     4000.0   1   1");
    text.replace(at, 3, "  9");
    at = text.find("  2  0  1  0  1  0  0  0");
    text.replace(at, 3, "  7");
    ASSERT_TRUE(open_text(text));
    EXPECT_EQ(int_cell(beam_table, 1, 1), 1);
    EXPECT_EQ(real_cell(beam_table, 2, 1), 2500.5);  // former beam 2 first
    EXPECT_EQ(int_cell(beam_table, 1, 2), 2);
    EXPECT_EQ(real_cell(beam_table, 2, 2), 4000.0);
    // References in other tables keep the numbers of the file.
    EXPECT_EQ(int_cell(support_table, 1, 2), 3);
    EXPECT_EQ(int_cell(support_table, 1, 3), 7);
}

// A record of row i of a block's table, with values a complete read takes without a box.
std::string record_of_block(const model_file::Block& block, int i) {
    const std::string n = std::to_string(i);
    const std::string_view k = block.keyword;
    // The row number comes first, so in a block of n records the last row holds n.
    if (k == "*BEAMS") return n + " 1000.0 1 1";
    if (k == "*SECTIONS") return n + " 150.0 10.7 278.6 7.1 150.0 10.7 15.0 IPE300";
    if (k == "*MATERIALS") return n + " 210000.0 0.3 235.0";
    if (k == "*SUPPORTS") return n + " 1 1 1 1 0 0 0";
    if (k == "*NODAL_LOADS") return n + " 0.0 1.0 0.0 0.0";
    if (k == "*BEAMLOADS") return n + " 0.0 1.0 0.0";
    return n + " 1.0 0.0 0.0 0.0 0.0 0.0";  // the springs
}

// A file whose block `long_block` holds `records` records and every other block one.
std::string file_with_records(const model_file::Block& long_block, int records) {
    // A 1.20 header, then every block in the order of model_file::blocks, each with its count
    // line, its records and, where a block is flagged for it, the eps_T line.
    std::string text = "TARNOVEL\r\nVersion  1.20\r\n21/06/2014 \r\n*\r\n";
    for (const model_file::Block& block : model_file::blocks) {
        // The long block is recognised by its address in model_file::blocks.
        const int n = &block == &long_block ? records : 1;
        text += std::string(block.keyword) + "\r\n" + std::to_string(n) + "\r\n";
        for (int i = 1; i <= n; ++i) text += record_of_block(block, i) + "\r\n";
        if (block.eps_line_follows) text += " 0.500E+00\r\n";
    }
    return text;
}

// 22 beams or 24 beam loads in a file: the rows beyond the table (20 rows, 21 for the
// tables indexed by point) were dropped without a word, the Open counted as complete, and
// Save wrote the shortened model over the file. Such a block now ends the reading with a
// box that names it and the table's size, the rows that fit on screen.
TEST_F(ModelFileReader, ABlockLongerThanItsTableEndsTheReadingWithItsBox) {
    for (const model_file::Block& block : model_file::blocks) {
        const TableInfo& table = *block.table;
        // Exactly the table's rows reads completely; one or four more end the read with the box.
        for (int records : {table.rows, table.rows + 1, table.rows + 4}) {
            SCOPED_TRACE(std::string(block.keyword) + " " + std::to_string(records));
            next_action();
            const bool complete = open_text(file_with_records(block, records));
            EXPECT_EQ(rows_in_use(table), table.rows);
            EXPECT_EQ(int_cell(table, 1, table.rows), table.rows);  // the last row that fits
            if (records == table.rows) {
                EXPECT_TRUE(complete);
                EXPECT_TRUE(user.boxes.empty());
                // After a complete read only the long beams block gives 20 beams; every other case
                // has one beam.
                EXPECT_EQ(model.n_beams, block.table == &beam_table ? 20 : 1);
                continue;
            }
            EXPECT_FALSE(complete);
            ASSERT_EQ(user.boxes.size(), 1u);
            EXPECT_EQ(user.boxes[0].text, "Error block " + std::string(block.keyword) +
                                              " has more records than its table's " +
                                              std::to_string(table.rows) +
                                              " rows in file:\rmodel.inp");
            EXPECT_EQ(user.boxes[0].caption, "Error");
            // The count ends at the table's size, not at the number of records the file gave.
            EXPECT_EQ(model.*(table.count), table.rows);
            // The blocks before it are read, the ones after it not; nothing is refilled.
            bool before = true;
            for (const model_file::Block& other : model_file::blocks) {
                if (&other == &block) {
                    before = false;
                    continue;
                }
                // The blocks before the long one hold their one row, those after it none.
                EXPECT_EQ(rows_in_use(*other.table), before ? 1 : 0) << other.keyword;
            }
            EXPECT_EQ(model.beam_lengths(1), 0.0);
        }
    }
}

TEST_F(ModelFileReader, FileEndingEarly) {
    const std::string text = data_file("two_beams_v120.inp");
    const struct {
        const char* end_after;  // the file is cut right after this text
        bool complete;
    } cases[] = {{"TARNOVEL", false},
                 {"Version  1.20\r\n", false},
                 {"21/06/2014 \r\n", false},
                 {"*\r\n", false},
                 {"*BEAMS\r\n", false},
                 {"*BEAMS\r\n   2\r\n", false},
                 {"  1     4000.0   1   1\r\n", false},
                 {"  2     2500.5", false},
                 {"  2     2500.5   2   1\r\n", false},
                 {" 0.456E+00\r\n", false},
                 {"*SUPPORTS\r\n   3\r\n  1  1  1  1  1  0  0  0\r\n", false},
                 {"*BEAMLOADS\r\n", true},
                 {"*BEAMLOADS\r\n   1\r\n", false},
                 {"*BEAMLOADS\r\n   1\r\n  2         0.00        -8.50", false}};
    for (const auto& c : cases) {
        next_action();
        // The cut is right after the first place the text occurs.
        const std::size_t cut = text.find(c.end_after) + std::string(c.end_after).size();
        EXPECT_EQ(open_text(text.substr(0, cut)), c.complete) << c.end_after;
        if (c.complete) {
            EXPECT_TRUE(user.boxes.empty()) << c.end_after;
            EXPECT_EQ(rows_in_use(beam_load_table), 0);
            EXPECT_EQ(model.n_node_loads, 2);
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{error_text}) << c.end_after;
        }
    }
}

TEST_F(ModelFileReader, EmptyFile) {
    EXPECT_FALSE(open_text(""));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
}

TEST_F(ModelFileReader, EmptyBlockEmptiesItsTable) {
    // A row put in before reading without New: the file's beam-load block with a count of 0 must
    // empty the table.
    put_row(beam_load_table, 1, {1, 1.0, 2.0, 3.0});
    model.eps_t_limit = 0.5;
    ASSERT_TRUE(read_text(data_file("no_beams.inp")));
    EXPECT_EQ(rows_in_use(beam_load_table), 0);
    EXPECT_FALSE(filled(beam_load_table, 2, 1));
}

TEST_F(ModelFileReader, EpsValueKeepsItsValueAtTheEndOfTheFile) {
    const std::string text = data_file("two_beams_v120.inp");
    new_model(tables, model);
    // The reader alone, after New, with a limit of 0.25: the file is cut before the eps_T value,
    // so the limit stays 0.25 and the read fails.
    model.eps_t_limit = 0.25;
    const std::size_t cut = text.find(" 0.456E+00");
    EXPECT_FALSE(read_text(text.substr(0, cut)));
    EXPECT_EQ(model.eps_t_limit, 0.25);
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
}

}  // namespace
}  // namespace tarnovel::testing
