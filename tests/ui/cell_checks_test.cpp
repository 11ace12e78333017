// The input tables refuse, as they are typed, the values that Solve or Save would refuse,
// in the very words of their boxes.
#include "ui/cell_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "model/io/model_file_io.h"
#include "model/io/model_file_layout.h"
#include "resources/resource_ids.h"
#include "support/kit_fixture.h"
#include "support/program_fixture.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

namespace fs = std::filesystem;

class CellChecksTest : public SolveTestOn<KitTest> {
  protected:
    CellChecksTest() {
        set_cell_checks(kit);
        ipe300_and_steel();
        beams(2, 6000);
        support(1, 1, fork_fixed_u);
        support(2, 3, fork);
        add_beam_load(1, 1, 0, 10, 0);
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("tarnovel_cells_" + std::to_string(random()));
        fs::create_directories(dir_);
    }
    ~CellChecksTest() override {
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    kit::Grid& grid_of(const TableInfo& table) {
        kit.select_dialog(table.page);
        return *kit.grid(table.grid);
    }
    // The box that Save shows for the tables as they are, "" when it writes the file.
    std::string save_box() {
        fill_model_arrays(kit, tables, model, fill_mode_draw);
        next_action();
        ModelFileContext context;
        context.save_file_name = (dir_ / "beam.inp").string();
        model_file_io(kit, tables, model, file_mode_write, context);
        return presenter.boxes.empty() ? "" : presenter.boxes.back().text;
    }
    // The last box that Solve shows, "" when the results were shown.
    std::string solve_box() {
        next_action();
        view.shown.reset();
        if (solve()) return "";
        return presenter.boxes.empty() ? "<no box>" : presenter.boxes.back().text;
    }

    fs::path dir_;
};

std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

struct Refused {
    const TableInfo* table;
    int column, row;
    const char* typed;
    double value;
    bool at_solve;  // refused by Solve (else by Save)
};

TEST_F(CellChecksTest, ATypedValueIsRefusedInTheWordsOfTheBoxItWouldBring) {
    const Refused cases[] = {
        {&beam_table, 2, 2, "-6000", -6000, true},
        {&beam_table, 2, 1, "0", 0, true},
        {&material_table, 2, 1, "-210000", -210000, true},
        {&material_table, 3, 1, "-1", -1, true},
        {&section_table, 6, 1, "-7", -7, true},
        {&section_table, 4, 1, "-0.1", -0.1, true},
        {&beam_table, 2, 1, "1e8", 1e8, false},
        {&beam_spring_table, 2, 1, "1e9", 1e9, false},
        {&node_load_table, 4, 1, "-10000000", -1e7, false},
        {&beam_table, 3, 2, "1000", 1000, false},
        {&support_table, 3, 1, "100", 100, false},
        // Rounded by the file into another meaning; the Length cell named no reason of its
        // own for these ("must be a number greater than 0", "Value too wide").
        {&beam_table, 2, 1, "0.04", 0.04, false},
        {&beam_table, 2, 2, "1e-300", 1e-300, false},
        {&material_table, 3, 1, "-0.9996", -0.9996, false},
        {&beam_load_table, 3, 1, "0.004", 0.004, false},
        // Changed by the file by more than one part in a thousand: qx and qz show 3 decimals
        // and keep 2, Cwarp shows general form and keeps 3.
        {&beam_load_table, 3, 1, "0.005", 0.005, false},
        {&beam_load_table, 3, 1, "0.015", 0.015, false},
        {&beam_load_table, 3, 1, "0.125", 0.125, false},
        {&beam_load_table, 2, 1, "-0.125", -0.125, false},
        {&beam_load_table, 4, 1, "0.35", 0.35, false},
        {&node_spring_table, 7, 1, "0.0015", 0.0015, false},
        {&material_table, 3, 1, "0.3005", 0.3005, false},
        {&section_table, 6, 1, "7.15", 7.15, false},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(std::string(c.table->entity) + " " + c.typed);
        if (c.table == &beam_spring_table) put_row(beam_spring_table, 1, {1, 0, 0, 0, 0, 0, 0});
        if (c.table == &node_spring_table) put_row(node_spring_table, 1, {1, 0, 0, 0, 0, 0, 0});
        if (c.table == &node_load_table) put_row(node_load_table, 1, {2, 0, 0, 0, 0});
        kit::Grid& grid = grid_of(*c.table);
        const double before = grid.get_double(c.column, c.row);
        EXPECT_FALSE(grid.edit(c.column, c.row, c.typed));
        const std::string words = grid.refusal();
        EXPECT_EQ(grid.get_double(c.column, c.row), before);
        // The same value from a model file is taken, and Solve or Save names it alike.
        if (c.column == 3 && c.table == &beam_table)
            grid.put_integer(c.column, c.row, static_cast<int>(c.value));
        else if (c.table == &support_table)
            grid.put_integer(c.column, c.row, static_cast<int>(c.value));
        else
            grid.put_double(c.column, c.row, c.value);
        EXPECT_EQ(c.at_solve ? solve_box() : save_box(), words);
        grid.put_double(c.column, c.row, before);
        if (c.table == &beam_spring_table || c.table == &node_load_table ||
            c.table == &node_spring_table)
            grid.clear();
    }
    // Mended, the model solves and saves without a box.
    EXPECT_EQ(solve_box(), "");
    EXPECT_EQ(save_box(), "");
}

TEST_F(CellChecksTest, SoundValuesAndValuesThatFitAreTaken) {
    const struct {
        const TableInfo* table;
        int column;
        const char* typed;
    } cases[] = {
        {&beam_table, 2, "0.1"},
        {&beam_table, 2, "99999999.9"},
        {&beam_table, 2, "-"},  // not a number: the column's own refusal, no words
        {&material_table, 3, "-0.99"},
        {&material_table, 3, "0.5"},
        {&material_table, 4, "-235"},
        {&section_table, 9, "0"},
        {&section_table, 3, "9999.9"},
        {&beam_load_table, 4, "-999.9"},
        {&support_table, 2, "-9"},
        {&node_spring_table, 4, "-9999999.999"},
        // Ordinary loads, and values the file keeps within one part in a thousand.
        {&beam_load_table, 3, "12.5"},
        {&beam_load_table, 3, "0.35"},
        {&beam_load_table, 2, "12.345"},
        {&node_spring_table, 7, "1234.5678"},
        {&section_table, 6, "7.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table->entity) + " " + c.typed);
        kit::Grid& grid = grid_of(*c.table);
        const bool number = std::string(c.typed) != "-";
        EXPECT_EQ(grid.edit(c.column, 3, c.typed), number);
        EXPECT_EQ(grid.refusal(), "");
    }
}

// Every fixed-point field of the file, typed at a precision it does not keep: the cell
// refuses in the words of the box Save shows for the same value; at one it keeps (within
// one part in a thousand), the cell takes it.
TEST_F(CellChecksTest, EveryFieldOfTheFileRefusesWhatSaveWouldChange) {
    for (const model_file::Block& block : model_file::blocks)
        for (const model_file::Field& field : block.fields) {
            if (field.form != model_file::Form::fixed) continue;
            const TableInfo& table = *block.table;
            SCOPED_TRACE(std::string(block.keyword) + " column " + std::to_string(field.column));
            const double step = std::pow(10.0, -field.decimals);
            kit::Grid& grid = grid_of(table);
            // A row that Save writes, after those in use, where sorting leaves it.
            const int row = table_row_count(tables, table) + 1;
            grid.put_integer(1, row, 99);
            EXPECT_FALSE(grid.edit(field.column, row, number_text(100.6 * step)));
            const std::string words = grid.refusal();
            EXPECT_NE(words.find("Value changed by the model file: "), std::string::npos);
            EXPECT_FALSE(grid.holds_data(field.column, row));
            grid.put_double(field.column, row, 100.6 * step);
            EXPECT_EQ(save_box(), words);
            grid.clear_cell(field.column, row);
            EXPECT_TRUE(grid.edit(field.column, row, number_text(1000.4 * step)));
            EXPECT_EQ(grid.refusal(), "");
            grid.clear_cell(field.column, row);
            grid.clear_cell(1, row);
        }
    EXPECT_EQ(save_box(), "");
}

// The program's start gives the tables their checks.
class CellChecksAtStart : public ProgramRunTest {};

TEST_F(CellChecksAtStart, TheTablesOfTheRunningProgramRefuseWithTheirWords) {
    write_pictures();
    accept_terms();
    probe([](kit::Kit& k) {
        kit::Grid& grid = *k.dialog(beams_page_id)->grid(beams_grid_id);
        EXPECT_FALSE(grid.edit(2, 1, "-6000"));
        EXPECT_EQ(grid.refusal(),
                  "Meaningless value: Beams, row 1, column Length [mm] must be a number greater "
                  "than 0");
        kit::Grid& springs = *k.dialog(beam_springs_page_id)->grid(beam_springs_grid_id);
        EXPECT_FALSE(springs.edit(2, 3, "1e9"));
        EXPECT_EQ(springs.refusal(),
                  "Value too wide for the model file: Springs EL, row 3, column cw [kN/m^2] - the "
                  "field holds -99999999.99 to 999999999.99");
        EXPECT_TRUE(springs.edit(2, 3, "999999999.99"));
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace tarnovel::testing
