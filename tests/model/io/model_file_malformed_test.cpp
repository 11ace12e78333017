// Malformed model files end the reading with the box; none ends the program, and none
// leaves a count that claims more rows than its table has.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

// The box for a failed read; "model.inp" is the name read_text gives the reader.
const std::string error_text = "Error when opening or reading file:\rmodel.inp";

// No check that the file opened: a missing data file reads as an empty string.
std::string data_file(const std::string& name) {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/model_files/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MalformedModelFile : public ModelFileTest {
  protected:
    // model.*(t.count) reads the count field that the table's member pointer names; each must lie
    // within 0 and the table's row count.
    void expect_counts_within_tables() {
        for (const TableInfo& t : all_tables) {
            EXPECT_GE(model.*(t.count), 0) << t.entity;
            EXPECT_LE(model.*(t.count), t.rows) << t.entity;
        }
    }
    void expect_error_box_last() {
        // ASSERT, so that back() is never reached on an empty list.
        ASSERT_FALSE(user.boxes.empty());
        EXPECT_EQ(user.boxes.back().text, error_text);
    }
};

// 8 << 20 is 8,388,608 bytes. The file minus its first 8 bytes, "TARNOVEL", puts the huge run in
// place of the first header line.
TEST_F(MalformedModelFile, VeryLongLines) {
    const std::string text = data_file("two_beams_v120.inp");
    const std::string huge(8 << 20, 'x');
    // A header line of 8 MB is not examined.
    EXPECT_TRUE(open_text(huge + text.substr(8)));
    EXPECT_EQ(model.n_beams, 2);
    // A keyword line of 8 MB does not match.
    std::string file = text;
    // Inserted right after the 9 characters of "*SECTIONS", so the keyword line no longer matches.
    file.insert(file.find("*SECTIONS") + 9, huge);
    EXPECT_FALSE(open_text(file));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
    // Blanks of 8 MB before a record's values and a value of 8 MB.
    next_action();
    file = text;
    file.insert(file.find("  1     4000.0"), std::string(8 << 20, ' '));
    EXPECT_TRUE(open_text(file));
    file = text;
    // A run of digits in front of 4000.0 makes one value of over 8 million digits, which the read
    // refuses.
    file.insert(file.find("4000.0"), std::string(8 << 20, '4'));
    EXPECT_FALSE(open_text(file));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
}

TEST_F(MalformedModelFile, CountsBeyondTheTables) {
    const std::string text = data_file("two_beams_v120.inp");
    // The position right after "*BEAMS\r\n", 8 characters; the four characters replaced there are
    // the count "   2".
    const std::size_t at = text.find("*BEAMS\r\n   2") + 8;
    const struct {
        const char* count;
        int n_beams;
    } cases[] = {{"1000000000", 20}, {"99999", 20}, {"  -99999", 0}, {"   21", 20}};
    for (const auto& c : cases) {
        next_action();
        std::string file = text;
        file.replace(at, 4, c.count);
        EXPECT_FALSE(open_text(file)) << c.count;
        expect_error_box_last();
        EXPECT_EQ(model.n_beams, c.n_beams) << c.count;
        EXPECT_LE(rows_in_use(beam_table), 20);
        expect_counts_within_tables();
    }
}

// A huge count ends the reading after the records that fit the table, with the box of a
// block longer than its table: the rest of the file is not read.
TEST_F(MalformedModelFile, ManyRecordsOfAHugeCountEndAfterTheTableIsFull) {
    std::string file = data_file("no_beams.inp");
    std::string beams = "*BEAMS\r\n99999\r\n";
    for (int i = 1; i <= 5000; ++i) beams += "1 1000.0 1 1\r\n";
    // The 14 characters replaced are the keyword line and the count line "   0" of the empty beam
    // block.
    file.replace(file.find("*BEAMS\r\n   0\r\n"), 14, beams);
    EXPECT_FALSE(open_text(file));
    EXPECT_EQ(rows_in_use(beam_table), 20);
    EXPECT_EQ(
        box_texts(),
        std::vector<std::string>{
            "Error block *BEAMS has more records than its table's 20 rows in file:\rmodel.inp"});
    expect_counts_within_tables();
}

TEST_F(MalformedModelFile, ARecordOfAThousandValues) {
    std::string file = data_file("two_beams_v120.inp");
    std::string record = "1 4000.0 1 1";
    for (int i = 0; i < 1000; ++i) record += " 5.5";
    // A beam record takes four values; the thousand values after them are passed over, and the
    // next record is read as usual.
    file.replace(file.find("  1     4000.0   1   1"), 22, record);
    EXPECT_TRUE(open_text(file));
    EXPECT_EQ(model.beam_lengths(1), 4000.0);
    EXPECT_EQ(model.n_beams, 2);
    // A record over four lines, then a thousand blank lines before the next record.
    file = data_file("two_beams_v120.inp");
    // The four values spread over four lines and a thousand empty lines after them; beam 2 still
    // reads 2500.5, so the reader resumed at the right record.
    record = "1\r\n4000.0\r\n1\r\n1";
    for (int i = 0; i < 1000; ++i) record += "\r\n";
    file.replace(file.find("  1     4000.0   1   1"), 22, record);
    EXPECT_TRUE(open_text(file));
    EXPECT_EQ(model.beam_lengths(1), 4000.0);
    EXPECT_EQ(model.beam_lengths(2), 2500.5);
}

TEST_F(MalformedModelFile, BinaryBytes) {
    std::string file = data_file("two_beams_v120.inp");
    // Inserted after "*M", inside the keyword: the sections read before stay, and the read fails
    // at that line.
    file.insert(file.find("*MATERIALS") + 2, std::string("\0\x01\xfe\xff", 4));
    EXPECT_FALSE(open_text(file));
    EXPECT_EQ(box_texts(), std::vector<std::string>{error_text});
    EXPECT_EQ(model.n_sections, 2);
    file = data_file("two_beams_v120.inp");
    // Six bytes for the six of "HEA200"; the last is a blank, so the name is the first five bytes,
    // kept as they are, zero byte included.
    file.replace(file.find("HEA200"), 6, std::string("H\0\x7f\xff\x80 ", 6));
    EXPECT_TRUE(open_text(file));
    EXPECT_EQ(text_cell(section_table, 2, 2).substr(0, 5), std::string("H\0\x7f\xff\x80", 5));
}

TEST_F(MalformedModelFile, RandomDamageNeverCrashesAndAlwaysEndsInAKnownState) {
    const std::string original = data_file("two_beams_v120.inp");
    // A fixed seed makes the 300 damaged files the same on every run, so a failing round can be
    // found again by its number.
    std::mt19937 random(20140621);
    for (int round = 0; round < 300; ++round) {
        std::string file = original;
        const int damages = 1 + static_cast<int>(random() % 4);
        for (int d = 0; d < damages; ++d) {
            // Each damage overwrites one byte, erases up to 19, inserts up to 49 copies of one
            // byte, or cuts the file at that point.
            const std::size_t at = random() % file.size();
            switch (random() % 4) {
                case 0:
                    file[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    file.erase(at, random() % 20);
                    break;
                case 2:
                    file.insert(at, std::string(random() % 50, static_cast<char>(random())));
                    break;
                case 3:
                    file.resize(at);
                    break;
            }
            // A file that is never empty keeps random() % file.size() from dividing by zero.
            if (file.empty()) file = "x";
        }
        next_action();
        const bool complete = open_text(file);
        if (!complete) {
            ASSERT_FALSE(user.boxes.empty()) << round;
            const std::string& last = user.boxes.back().text;
            // A failed read must end with either the read error or the obsolete-file error as its
            // last box.
            EXPECT_TRUE(last == error_text || last == "Error Obsolete Data file:\rmodel.inp")
                << round;
        }
        expect_counts_within_tables();
    }
}

}  // namespace
}  // namespace tarnovel::testing
