// Values too wide for their field of the model file: refused before anything is written,
// in words that name the cell and what the field holds.
#include "model/io/file_field_limits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model/io/model_file_io.h"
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
        {&beam_table, 2, 0.06, ""},  // 0.1
        {&material_table, 2, 0.04,
         "Value lost in the model file: Materials, row 4, column E-Modul [MPa] - the field keeps 1 "
         "decimal and would hold 0.0"},
        {&beam_load_table, 3, 0.004,
         "Value lost in the model file: Loads EL, row 4, column qz [kN/m] - the field keeps 2 "
         "decimals and would hold 0.00"},
        {&beam_load_table, 3, -0.006, ""},  // -0.01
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

}  // namespace
}  // namespace tarnovel::testing
