// Values too wide for their field of the model file: refused before anything is written,
// in words that name the cell and what the field holds.
#include "model/io/file_field_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

#include "model/io/fortran_output.h"
#include "model/io/model_file_io.h"
#include "model/io/model_file_layout.h"
#include "model_file_fixture.h"

namespace tarnovel::testing {
namespace {

namespace fs = std::filesystem;

// The largest and smallest value of each kind of field, and the next step beyond each.
TEST(TooWideForFile, OneStepBeyondEachKindOfFieldIsRefused) {
    struct Case {
        const TableInfo* table;
        int column;
        double fits;
        double too_wide;
    };
    const Case cases[] = {
        {&beam_table, 2, 99999999.9, 100000000.0},  // fixed 10/1
        {&beam_table, 2, -9999999.9, -10000000.0},
        {&beam_table, 2, 99999999.94, 99999999.96},  // rounding to the field's decimals
        {&beam_spring_table, 2, 999999999.99, 1e9},  // fixed 12/2
        {&node_spring_table, 7, 99999999.999, 1e8},  // fixed 12/3 (Cwarp)
        {&material_table, 3, 99.999, 100.0},         // fixed 6/3 (Poisson)
        {&material_table, 3, -9.999, -10.0},
        {&section_table, 5, 9999.9, 10000.0},    // fixed 6/1
        {&beam_load_table, 4, -999.9, -1000.0},  // fixed 6/1 (z_qz)
        {&beam_table, 1, 999, 1000},             // integer 3
        {&beam_table, 3, -99, -100},
        {&support_table, 2, 99, 100},  // integer 2 (a fixity flag)
        {&support_table, 8, -9, -10},
        {&node_load_table, 1, 999, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.table->grid) + " column " + std::to_string(c.column));
        EXPECT_EQ(too_wide_for_file_text(*c.table, c.column, 1, c.fits), "");
        EXPECT_NE(too_wide_for_file_text(*c.table, c.column, 1, c.too_wide), "");
    }
    // What the file writes for them reads back, whatever they are.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf, 0.0, -0.0, 1e-300})
        EXPECT_EQ(too_wide_for_file_text(section_table, 3, 1, v), "") << v;
    // The section name is cut to its field and never too wide.
    EXPECT_EQ(too_wide_for_file_text(section_table, 2, 1, 1e300), "");
}

TEST(TooWideForFile, TheWordsNameTheTableRowColumnAndWhatTheFieldHolds) {
    EXPECT_EQ(too_wide_for_file_text(beam_spring_table, 2, 3, 1e9),
              "Value too wide for the model file: Springs EL, row 3, column cw [kN/m^2] - the "
              "field holds -99999999.99 to 999999999.99");
    EXPECT_EQ(too_wide_for_file_text(beam_table, 2, 20, 1e8),
              "Value too wide for the model file: Beams, row 20, column Length [mm] - the field "
              "holds -9999999.9 to 99999999.9");
    EXPECT_EQ(too_wide_for_file_text(support_table, 3, 2, 100),
              "Value too wide for the model file: Supports, row 2, column v - the field holds -9 "
              "to 99");
    EXPECT_EQ(too_wide_for_file_text(material_table, 3, 1, -10.0),
              "Value too wide for the model file: Materials, row 1, column Poisson - the field "
              "holds -9.999 to 99.999");
}

// A value that its field rounds into another meaning: one other than zero written as zero
// (a length of 0.04 mm as 0.0, qz = 0.004 kN/m as 0.00, which made LT infinite), or one that
// Solve takes written as one it refuses (a Poisson ratio of -0.9996 as -1.000).
TEST(ChangedInFile, AValueTheFieldRoundsIntoAnotherMeaningIsNamedWithWhatTheFieldKeeps) {
    struct Case {
        const TableInfo* table;
        int column;
        double value;
        const char* words;  // "" when the file keeps the value's meaning
    };
    const Case cases[] = {
        {&beam_table, 2, 0.04,
         "Value lost in the model file: Beams, row 4, column Length [mm] - the field keeps 1 "
         "decimal and would hold 0.0"},
        {&beam_table, 2, 1e-300,
         "Value lost in the model file: Beams, row 4, column Length [mm] - the field keeps 1 "
         "decimal and would hold 0.0"},
        {&beam_table, 2, -0.04,
         "Value lost in the model file: Beams, row 4, column Length [mm] - the field keeps 1 "
         "decimal and would hold 0.0"},
        {&beam_table, 2, 0.06,
         "Value changed by the model file: Beams, row 4, column Length [mm] - the field keeps 1 "
         "decimal and would hold 0.1"},
        {&beam_table, 2, 1000.04, ""},  // 1000.0, within one part in a thousand
        {&material_table, 2, 0.04,
         "Value lost in the model file: Materials, row 4, column E-Modul [MPa] - the field keeps 1 "
         "decimal and would hold 0.0"},
        {&beam_load_table, 3, 0.004,
         "Value lost in the model file: Loads EL, row 4, column qz [kN/m] - the field keeps 2 "
         "decimals and would hold 0.00"},
        {&beam_load_table, 3, -0.006,
         "Value changed by the model file: Loads EL, row 4, column qz [kN/m] - the field keeps 2 "
         "decimals and would hold -0.01"},
        {&node_spring_table, 7, 0.0004,
         "Value lost in the model file: Springs N, row 4, column Cwarp [kNm^3/rad] - the field "
         "keeps 3 decimals and would hold 0.000"},
        {&section_table, 9, 0.04,
         "Value lost in the model file: Sections, row 4, column r [mm] - the field keeps 1 decimal "
         "and would hold 0.0"},
        {&material_table, 3, -0.9996,
         "Value changed by the model file: Materials, row 4, column Poisson - the field keeps 3 "
         "decimals and would hold -1.000, which Solve refuses"},
        {&material_table, 3, -0.9994, ""},  // -0.999
        {&material_table, 3, -1.5, ""},     // refused by Solve as it stands, written as it is
        {&material_table, 3, 0.0004,
         "Value lost in the model file: Materials, row 4, column Poisson - the field keeps 3 "
         "decimals and would hold 0.000"},
        {&beam_table, 2, 0.0, ""},
        {&beam_table, 2, -0.0, ""},
        {&beam_table, 2, std::numeric_limits<double>::quiet_NaN(), ""},
        {&beam_table, 2, std::numeric_limits<double>::infinity(), ""},
        {&beam_table, 2, 1e8, ""},  // too wide: its own words
        {&beam_table, 3, 0.4, ""},  // integer fields write the cell's whole number
        {&support_table, 2, 0.4, ""},
        {&section_table, 2, 0.04, ""},  // the name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.table->grid) + " column " + std::to_string(c.column) + " " +
                     std::to_string(c.value));
        const std::string expected = c.words;
        EXPECT_EQ(changed_in_file_text(*c.table, c.column, 4, c.value), expected);
        // The check of a save and of a cell gives the words too wide first, then these.
        const std::string too_wide = too_wide_for_file_text(*c.table, c.column, 4, c.value);
        EXPECT_EQ(file_field_text(*c.table, c.column, 4, c.value),
                  too_wide.empty() ? expected : too_wide);
    }
}

// The cells show more decimals than the file keeps (qx and qz: 3 shown, 2 kept): qz = 0.005
// was saved as 0.01 (LT halved), 0.015 as 0.01, 0.125 as 0.12. Ordinary loads stay.
TEST(ChangedInFile, ALoadTheFieldChangesByMoreThanOnePartInAThousandIsNamed) {
    const struct {
        int column;
        double value;
        const char* holds;  // what the field would hold; "" when the value is kept
    } cases[] = {
        {3, 0.005, "0.01"},   {3, 0.015, "0.01"}, {3, 0.125, "0.12"},
        {2, -0.125, "-0.12"}, {2, 1.006, "1.01"}, {3, 12.5, ""},
        {3, 0.35, ""},        {2, -8.5, ""},      {3, 12.345, ""},  // 12.35: 4 parts in 10000
        {3, 4.999, ""},                                             // 5.00: 2 parts in 10000
        {3, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string column = c.column == 2 ? "qx" : "qz";
        const std::string expected =
            *c.holds == '\0'
                ? ""
                : "Value changed by the model file: Loads EL, row 1, column " + column +
                      " [kN/m] - the field keeps 2 decimals and would hold " + c.holds;
        EXPECT_EQ(changed_in_file_text(beam_load_table, c.column, 1, c.value), expected);
        EXPECT_EQ(file_field_text(beam_load_table, c.column, 1, c.value), expected);
    }
}

// Values at the precision of each fixed-point field of the layout, for every such field.
struct PrecisionCase {
    double steps;  // the value in steps of the field's last decimal
    bool kept;
};

// In steps of the field's last decimal: multiples are written as they are; a fraction of a
// step d changes a value of v steps by d / v, more than one part in a thousand for 0.4 of a
// step below 400 steps and not above.
const PrecisionCase precision_cases[] = {
    {7.0, true},    {-7.0, true},    {125.0, true},  {1000.4, true}, {-1000.4, true},
    {499.6, true},  {600.4, true},   {2.0001, true}, {1.5, false},   {-2.5, false},
    {100.6, false}, {-100.4, false}, {12.25, false}, {0.6, false},   {300.6, false},
};

// The words the field gives for a value it changes; they end in what the file would hold.
std::string changed_words(const TableInfo& table, const model_file::Field& field, int row,
                          double value) {
    std::string text = format_fixed_field(value, field.width, field.decimals);
    text.erase(0, text.find_first_not_of(' '));
    return "Value changed by the model file: " + cell_place(table, field.column, row) +
           " - the field keeps " + std::to_string(field.decimals) +
           (field.decimals == 1 ? " decimal" : " decimals") + " and would hold " + text;
}

TEST(ChangedInFile, EveryFixedFieldKeepsWhatItChangesByAtMostOnePartInAThousand) {
    int fields = 0;
    for (const model_file::Block& block : model_file::blocks)
        for (const model_file::Field& field : block.fields) {
            if (field.form != model_file::Form::fixed) continue;
            ++fields;
            const double step = std::pow(10.0, -field.decimals);
            for (const PrecisionCase& c : precision_cases) {
                const double value = c.steps * step;
                SCOPED_TRACE(std::string(block.keyword) + " column " +
                             std::to_string(field.column) + " value " + std::to_string(value));
                const std::string words =
                    changed_in_file_text(*block.table, field.column, 2, value);
                if (c.kept) {
                    EXPECT_EQ(words, "");
                } else {
                    EXPECT_EQ(words, changed_words(*block.table, field, 2, value));
                }
                EXPECT_EQ(file_field_text(*block.table, field.column, 2, value), words);
            }
        }
    EXPECT_EQ(fields, 30);
}

class SaveOfTooWideValues : public ModelFileTest {
  protected:
    SaveOfTooWideValues() {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("tarnovel_wide_test_" + std::to_string(random()));
        fs::create_directories(dir_);
        context_.save_file_name = (dir_ / "beam.inp").string();
    }
    ~SaveOfTooWideValues() override {
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    std::string file_text() const {
        std::ifstream in(dir_ / "beam.inp", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int files_in_dir() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir_), {}));
    }

    fs::path dir_;
    ModelFileContext context_;
};

// A spring along a beam of 1e9 kN/m^2 and a length of 1e8 mm made a file that could not be
// opened again; now the save stops at the first of them and the file stays as it was.
TEST_F(SaveOfTooWideValues, StopTheSaveWithTheirBoxAndLeaveTheFileAsItWas) {
    put_simple_model();
    fill_model_arrays(user, tables, model, fill_mode_draw);
    ASSERT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    const std::string before = file_text();
    put_row(beam_table, 3, {7, 1e8, 1, 1});  // sorting would move it
    put_row(beam_spring_table, 1, {1, 1e9, 0, 0, 0, 0, 0});
    user.boxes.clear();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text,
              "Value too wide for the model file: Beams, row 3, column Length [mm] - the field "
              "holds -9999999.9 to 99999999.9");
    EXPECT_EQ(user.boxes[0].caption, "Error");
    EXPECT_EQ(file_text(), before);
    EXPECT_EQ(files_in_dir(), 1);              // no temporary file left
    EXPECT_EQ(int_cell(beam_table, 1, 3), 7);  // nothing was sorted either

    // Mended, the next value too wide is named; mended too, the file is written and reads back.
    put_row(beam_table, 3, {7, 99999999.9, 1, 1});
    user.boxes.clear();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find("Springs EL, row 1, column cw [kN/m^2]"), std::string::npos);
    put_row(beam_spring_table, 1, {1, 999999999.99, 0, 0, 0, 0, 0});
    fill_model_arrays(user, tables, model, fill_mode_draw);  // as the system view would
    user.boxes.clear();
    EXPECT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    EXPECT_TRUE(open_text(file_text()));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(real_cell(beam_table, 2, 2), 99999999.9);
    EXPECT_EQ(real_cell(beam_spring_table, 2, 1), 999999999.99);
}

// A save that would change a value's meaning stops at it with its box, as for a value too
// wide, and the file stays as it was.
TEST_F(SaveOfTooWideValues, AValueChangedByTheFileStopsTheSaveAndLeavesTheFile) {
    put_simple_model();
    fill_model_arrays(user, tables, model, fill_mode_draw);
    ASSERT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    const std::string before = file_text();
    put_row(beam_load_table, 1, {1, 0.0, 0.004, 0.0});
    put_row(material_table, 1, {1, 210000.0, -0.9996, 235.0});
    user.boxes.clear();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    ASSERT_EQ(user.boxes.size(), 1u);  // file order: Materials before Loads EL
    EXPECT_EQ(user.boxes[0].text,
              "Value changed by the model file: Materials, row 1, column Poisson - the field "
              "keeps 3 decimals and would hold -1.000, which Solve refuses");
    EXPECT_EQ(user.boxes[0].caption, "Error");
    EXPECT_EQ(file_text(), before);
    EXPECT_EQ(files_in_dir(), 1);
    put_row(material_table, 1, {1, 210000.0, -0.999, 235.0});
    user.boxes.clear();
    EXPECT_FALSE(model_file_io(user, tables, model, file_mode_write, context_));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text,
              "Value lost in the model file: Loads EL, row 1, column qz [kN/m] - the field keeps "
              "2 decimals and would hold 0.00");
    EXPECT_EQ(file_text(), before);
    // Mended, the file is written and opens to the values on screen.
    put_row(beam_load_table, 1, {1, 0.0, 0.01, 0.0});
    user.boxes.clear();
    EXPECT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    EXPECT_TRUE(open_text(file_text()));
    EXPECT_EQ(real_cell(material_table, 3, 1), -0.999);
    EXPECT_EQ(real_cell(beam_load_table, 3, 1), 0.01);
}

// Only what a save writes is judged: a row without its first cell is never written, and an
// empty cell is written as its default.
TEST_F(SaveOfTooWideValues, RowsThatAreNotWrittenAreNotJudged) {
    put_simple_model();
    fill_model_arrays(user, tables, model, fill_mode_draw);
    put_row(beam_table, 5, {nan, 1e12, 5000, 5000});
    user.boxes.clear();
    EXPECT_TRUE(model_fits_file(user, tables));
    EXPECT_TRUE(user.boxes.empty());
    put_row(beam_table, 6, {6, nan, 5000, nan});
    EXPECT_FALSE(model_fits_file(user, tables));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find("Beams, row 6, column Section No."), std::string::npos);
}

// At Save, every fixed-point field of the layout: a value the field would change by more
// than one part in a thousand stops the save with the words of its cell and leaves the file
// byte for byte; a value it keeps is written and opens again within one part in a thousand.
TEST_F(SaveOfTooWideValues, EveryFieldAtItsPrecisionIsRefusedOrKeptAsItsCellIs) {
    put_simple_model();
    for (const TableInfo* table :
         {&node_spring_table, &beam_spring_table, &node_load_table, &beam_load_table})
        put_row(*table, 1, std::vector<double>(table->columns, 1.0));
    fill_model_arrays(user, tables, model, fill_mode_draw);
    ASSERT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    const std::string before = file_text();
    std::string last_written = before;
    for (const model_file::Block& block : model_file::blocks)
        for (const model_file::Field& field : block.fields) {
            if (field.form != model_file::Form::fixed) continue;
            const TableInfo& table = *block.table;
            const double old_value = real_cell(table, field.column, 1);
            const double step = std::pow(10.0, -field.decimals);
            for (const PrecisionCase& c : precision_cases) {
                const double value = c.steps * step;
                SCOPED_TRACE(std::string(block.keyword) + " column " +
                             std::to_string(field.column) + " value " + std::to_string(value));
                tables.put_double(table, field.column, 1, value);
                next_action();
                const bool written = model_file_io(user, tables, model, file_mode_write, context_);
                EXPECT_EQ(written, c.kept);
                if (!c.kept) {
                    ASSERT_EQ(user.boxes.size(), 1u);
                    EXPECT_EQ(user.boxes[0].text, changed_words(table, field, 1, value));
                    EXPECT_EQ(user.boxes[0].caption, "Error");
                    EXPECT_EQ(file_text(), last_written);
                    EXPECT_EQ(files_in_dir(), 1);
                } else {
                    last_written = file_text();
                    StandaloneTables other;
                    Model opened;
                    std::istringstream in(last_written);
                    ASSERT_TRUE(read_model_file(user, other.tables(), opened, in, "beam.inp"));
                    const double back = other.tables().get_double(table, field.column, 1);
                    EXPECT_LE(std::fabs(back - value), 1e-3 * std::fabs(value)) << back;
                }
            }
            tables.put_double(table, field.column, 1, old_value);
        }
    // Put back, the model saves to the file it was.
    next_action();
    EXPECT_TRUE(model_file_io(user, tables, model, file_mode_write, context_));
    EXPECT_EQ(file_text(), before);
}

}  // namespace
}  // namespace tarnovel::testing
