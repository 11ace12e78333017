/*
 * Section dimensions are read from a database text into the section table: for each row from 1 on,
 * the name in column 2 is looked up and the seven values of the matching record are written into
 * columns 3 to 9. The fixture puts a row's Sec. No. and name, feeds a database either from memory
 * or from a directory, and reads the seven cells back. Each name without a record raises one
 * information box. The cases cover name matching, where a run of rows ends, missing or unreadable
 * databases, broken count lines and records, names cut inside multi-byte characters, slashes, and
 * find_section on a reused stream.
 */
#include "model/io/section_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

// Binary mode hands the bytes to the parser unchanged; if the file is missing, EXPECT_TRUE reports
// it and an empty text is returned.
std::string small_database() {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/section_databases/small.dat",
                     std::ios::binary);
    EXPECT_TRUE(in);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SectionDatabase : public ModelFileTest {
  protected:
    // Only column 1, set to the row number, and the name are written, so columns 3 to 9 stay
    // unfilled until a lookup writes them.
    void put_section(int row, const std::string& name) {
        put_row(section_table, row, {static_cast<double>(row)});
        put_name(row, name);
    }
    // The stream overload lets each case give its database as a string; the path overload used
    // elsewhere takes a directory instead.
    void read(const std::string& database) {
        std::istringstream in(database);
        read_section_database(user, tables, model, in);
    }
    std::vector<double> dimensions(int row) {
        std::vector<double> d;
        // An unwritten cell reads as 0 here, so an unmatched row cannot be told from zeros by this
        // alone; the tests use filled() for that.
        for (int c = 3; c <= 9; ++c) d.push_back(real_cell(section_table, c, row));
        return d;
    }
    // Callers pass the name as the box is expected to show it, which is not always the name as
    // typed.
    std::string not_found(const std::string& name) { return "None Standard Section " + name; }
};

const std::vector<double> ipe200 = {100, 8.5, 183, 5.6, 100, 8.5, 12};
const std::vector<double> ipe300 = {150, 10.7, 278.6, 7.1, 150, 10.7, 15};

TEST_F(SectionDatabase, TheInstalledDatabaseHoldsIPE300) {
    put_section(1, "IPE300");
    put_section(2, "HEA200");
    // The path names a directory; the file name inside it is fixed, as the error text in
    // MissingFileChangesNothing shows.
    read_section_database(user, tables, model, std::filesystem::path(TARNOVEL_RESOURCES));
    EXPECT_TRUE(user.boxes.empty()) << box_texts()[0];
    EXPECT_EQ(dimensions(1), ipe300);
    // Row 2 is checked by one cell only, the web height in column 5.
    EXPECT_EQ(real_cell(section_table, 5, 2), 170.0);  // HEA200: hw = 190 - 2 * 10
    EXPECT_EQ(model.n_sections, 2);
}

// Leading and trailing blanks do not count in a match, but letter case does: "ipe200" finds its
// own record and "Ipe200" finds none, which is the only box.
TEST_F(SectionDatabase, NamesWithLeadingBlanksCaseAndLength) {
    put_section(1, "  IPE200");
    put_section(2, "ipe200");
    put_section(3, "Ipe200");
    put_section(4, "HEB1000x415abcd");
    put_section(5, "HE 200 A");
    put_section(6, "TWO_LINES");
    put_section(7, "IPE200  ");
    read(small_database());
    EXPECT_EQ(dimensions(1), ipe200);
    EXPECT_EQ(dimensions(2), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));  // case counts
    // The unmatched row reads as seven zeros, yet its first dimension cell is not filled at all.
    EXPECT_EQ(dimensions(3), std::vector<double>(7, 0.0));
    EXPECT_FALSE(filled(section_table, 3, 3));
    EXPECT_EQ(dimensions(4), (std::vector<double>{300, 36, 928, 21, 300, 36, 30}));
    EXPECT_EQ(dimensions(5), (std::vector<double>{200, 10, 170, 6.5, 200, 10, 18}));
    EXPECT_EQ(dimensions(6), (std::vector<double>{120, 9.8, 220.4, 6.2, 120, 9.8, 15}));
    EXPECT_EQ(dimensions(7), ipe200);  // the first record of a name wins
    EXPECT_EQ(box_texts(), std::vector<std::string>{not_found("Ipe200")});
    EXPECT_EQ(user.boxes[0].caption, "Information");
    EXPECT_EQ(user.boxes[0].icon, kit::Icon::exclamation);
    EXPECT_EQ(user.boxes[0].buttons, kit::Buttons::ok);
    // Column 1 and the name stay as they were.
    EXPECT_EQ(int_cell(section_table, 1, 1), 1);
    // The name cell keeps its leading blanks and is padded to 15 characters: 8 typed plus 7
    // blanks.
    EXPECT_EQ(text_cell(section_table, 2, 1), "  IPE200       ");
    // The count takes in every row of the run, the unmatched row 3 included.
    EXPECT_EQ(model.n_sections, 7);
}

// Lookups go row by row, so a repeated name is looked up again and not skipped.
TEST_F(SectionDatabase, TwoRowsOfTheSameNameBothGetTheValues) {
    put_section(1, "IPE300");
    put_section(2, "IPE300");
    read(small_database());
    EXPECT_EQ(dimensions(1), ipe300);
    EXPECT_EQ(dimensions(2), ipe300);
    EXPECT_TRUE(user.boxes.empty());
}

// Row 3 has a name but no Sec. No., so the run ends there: row 4 is never read and n_sections is
// 2.
TEST_F(SectionDatabase, ARowWithAnEmptySecNoEndsTheRun) {
    put_section(1, "IPE300");
    put_section(2, "Unknown");
    put_name(3, "IPE200");  // no Sec. No.
    put_section(4, "IPE200");
    read(small_database());
    EXPECT_EQ(dimensions(1), ipe300);
    EXPECT_FALSE(filled(section_table, 3, 3));
    EXPECT_FALSE(filled(section_table, 3, 4));
    EXPECT_EQ(box_texts(), std::vector<std::string>{not_found("Unknown")});
    EXPECT_EQ(model.n_sections, 2);
}

TEST_F(SectionDatabase, ABlankNameMatchesNoRecord) {
    put_section(1, "");
    read(small_database());
    EXPECT_EQ(box_texts(), std::vector<std::string>{not_found("")});
}

TEST_F(SectionDatabase, MissingFileChangesNothing) {
    put_section(1, "IPE300");
    // A count other than the run's length shows that a failed open leaves n_sections untouched.
    model.n_sections = 5;
    const auto dir = std::filesystem::temp_directory_path() / "tarnovel_no_database_here";
    read_section_database(user, tables, model, dir);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Error when opening file PROFILE_MM.DAT"});
    EXPECT_EQ(user.boxes[0].caption, "Error");
    EXPECT_EQ(user.boxes[0].icon, kit::Icon::stop);
    EXPECT_FALSE(filled(section_table, 3, 1));
    EXPECT_EQ(model.n_sections, 5);
}

TEST_F(SectionDatabase, ADirectoryOfThatNameIsNoDatabase) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnovel_database_dir_test";
    // A directory under the database's name cannot be read as a file and gives the same error box
    // as a missing one.
    std::filesystem::create_directories(dir / "Profile_mm.dat");
    put_section(1, "IPE300");
    read_section_database(user, tables, model, dir);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Error when opening file PROFILE_MM.DAT"});
    std::filesystem::remove_all(dir);
}

TEST_F(SectionDatabase, CountsAndBrokenLayouts) {
    // The second line is the record count: it may follow blank lines and carry text after a comma;
    // below 1 it finds nothing, and a count larger than the records given still finds one that is
    // there. Junk after a record's seven values is ignored, but "***" in place of a number, or a
    // non-finite value in the matching record, leaves IPE300 unfound.
    const struct {
        const char* database;
        bool found;  // IPE300 is found
    } cases[] = {
        {"title\n1\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", true},
        {"title\n0\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", false},  // count below 1
        {"title\n-3\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", false},
        {"title\n\n\n  2 , more\nX 1 2 3 4 5 6 7\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", true},
        {"title\n1000000000\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", true},
        {"title\n1000000000\nX 1 2 3 4 5 6 7\n", false},  // more records claimed than given
        {"title\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", false},  // no count
        {"title\n", false},
        {"", false},
        {"title\n3\nHE 200 A 1 2 3 4 5 6\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", false},
        {"title\n2\nX 1 2 3 4 5 6 7 \xff\x01 junk\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", true},
        {"title\n2\nX 1 2 *** 4 5 6 7\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", false},
        // A dimension that is no finite number makes the record no match; another
        // record's does not matter.
        {"title\n1\nIPE300 150 NaN 278.6 7.1 150 10.7 15\n", false},
        {"title\n1\nIPE300 150 10.7 1e400 7.1 150 10.7 15\n", false},
        {"title\n1\nIPE300 150 10.7 278.6 7.1 150 10.7 -Inf\n", false},
        {"title\n2\nX NaN 2 3 4 5 6 1e999\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n", true},
    };
    for (const auto& c : cases) {
        // A new action and a new model per case keep each case's boxes and cells apart.
        next_action();
        new_model(tables, model);
        put_section(1, "IPE300");
        read(c.database);
        if (c.found) {
            EXPECT_TRUE(user.boxes.empty()) << c.database;
            EXPECT_EQ(dimensions(1), ipe300) << c.database;
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{not_found("IPE300")}) << c.database;
            EXPECT_FALSE(filled(section_table, 3, 1)) << c.database;
        }
    }
}

// A name of more than 15 bytes, in the database and typed into the cell, is cut between
// whole characters in both: the two still match, and the box names no broken character.
TEST_F(SectionDatabase, LongNamesOfMultiByteCharactersMatchByTheirWholeCharacters) {
    // The two names differ only in a byte past the 15-byte cut, which falls inside a character, so
    // both are cut to the same whole characters and match the one record.
    put_section(1, "PROFIL \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6");  // 17 bytes
    put_section(2, "PROFIL \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xBC");  // cut as the first
    put_section(3, "OTHERPROFIL_ \xE2\x82\xAC\xE2\x82\xAC");
    // Quotes let the database name hold a blank.
    read(
        "title\n1\n'PROFIL \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6' 150 10.7 278.6 7.1 150 "
        "10.7 15\n");
    EXPECT_EQ(dimensions(1), ipe300);
    EXPECT_EQ(dimensions(2), ipe300);
    EXPECT_EQ(box_texts(), std::vector<std::string>{not_found("OTHERPROFIL_")});
}

TEST_F(SectionDatabase, ASlashLeavesTheDimensionsItOmitsAsTheyWere) {
    put_section(1, "SHORT");
    // All seven dimension cells are set to 1 first, so it shows which ones the slash leaves alone.
    put_row(section_table, 1, {1, nan, 1, 1, 1, 1, 1, 1, 1});
    // Only two values come before the slash, and the numbers after it are not read.
    read("title\n1\nSHORT 150 10.7 / 1 2 3\n");
    EXPECT_EQ(dimensions(1), (std::vector<double>{150, 10.7, 1, 1, 1, 1, 1}));
}

// The same stream is searched four times: A comes after B, and B comes after a failed search, so
// each call starts again at the top.
TEST(FindSection, SearchesFromTheStartEveryTime) {
    std::istringstream database("t\n2\nA 1 2 3 4 5 6 7\nB 8 9 10 11 12 13 14\n");
    const auto b = find_section(database, "B");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->values[0], 8.0);
    const auto a = find_section(database, "A");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->values[6], 7.0);
    EXPECT_FALSE(find_section(database, "C").has_value());
    EXPECT_TRUE(find_section(database, "B").has_value());
}

}  // namespace
}  // namespace tarnovel::testing
