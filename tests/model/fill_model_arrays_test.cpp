// Filling the model arrays from the input tables in each mode, and emptying the model.
#include "model/fill_model_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace tarnovel::testing {
namespace {

// The seven section dimensions that follow the number and the name. Read and analysis fills reject
// the invalid set.
const std::vector<double> rolled = {180, 13.5, 373, 8.6, 180, 13.5, 21};
const std::vector<double> welded = {300, 20, 500, 10, 150, 12, 0};
const std::vector<double> invalid = {300, 0, 300, 10, 300, 0, 0};  // no flange thickness

class FillModelArraysTest : public HeadlessTest {
  protected:
    // Column 2 is first written as NAN and then overwritten with the name as text, so the
    // dimensions land in columns 3 to 9.
    void put_section(int row, int number, const std::string& name,
                     const std::vector<double>& dims) {
        std::vector<double> values = {double(number), NAN};
        values.insert(values.end(), dims.begin(), dims.end());
        put_row(section_table, row, values);
        tables.put_text(section_table, 2, row, name);
    }

    // A model with something in every table.
    void put_full_model() {
        put_row(beam_table, 1, {1, 6000, 1, 1});
        put_row(beam_table, 2, {2, 4000, 2, 1});
        put_row(beam_table, 3, {3, 2500.5, 1, 2});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        put_row(material_table, 2, {2, 200000, 0.25, 355});
        put_section(1, 1, "HEB400", rolled);
        put_section(2, 2, "WELDED", welded);
        put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        put_row(support_table, 2, {4, 0, 1, 1, 1, 0, 1, 7});
        put_row(node_spring_table, 1, {3, 10, 20, -50, 30, 40, 2});
        put_row(beam_spring_table, 1, {2, 100, 200, 150, 3, 4, -120});
        put_row(node_load_table, 1, {2, 2.5, 100, -200, 1.5});
        put_row(node_load_table, 2, {3, -1, 50, 0, 0});
        put_row(beam_load_table, 1, {1, 0.5, 12.5, -100});
    }

    // Every element of the rows beyond the count is 0.
    template <class M>
    void expect_zero_beyond(const M& data, int count, const char* name) {
        // Model arrays are indexed from 1, with row and column bounds given by the array type.
        for (int r = count + 1; r <= M::rows(); ++r)
            for (int c = 1; c <= M::columns(); ++c)
                EXPECT_EQ(data(r, c), 0) << name << " (" << r << ", " << c << ")";
    }

    // Shared after-fill rules. Every slot past a count is zero, column 3 of beam_refs is zero for
    // all 20 beams even if it was set before, and there is always one more point than beams.
    void expect_invariants() {
        const Model& m = model;
        for (int b = m.n_beams + 1; b <= 20; ++b) EXPECT_EQ(m.beam_lengths(b), 0.0);
        expect_zero_beyond(m.beam_refs, m.n_beams, "beam_refs");
        expect_zero_beyond(m.material_data, m.n_materials, "material_data");
        expect_zero_beyond(m.section_data, m.n_sections, "section_data");
        expect_zero_beyond(m.support_data, m.n_supports, "support_data");
        expect_zero_beyond(m.node_spring_data, m.n_node_springs, "node_spring_data");
        expect_zero_beyond(m.beam_spring_data, m.n_beam_springs, "beam_spring_data");
        expect_zero_beyond(m.node_load_data, m.n_node_loads, "node_load_data");
        expect_zero_beyond(m.beam_load_data, m.n_beam_loads, "beam_load_data");
        for (int b = 1; b <= 20; ++b) EXPECT_EQ(m.beam_refs(b, 3), 0) << "ndiv of " << b;
        EXPECT_EQ(m.n_points, m.n_beams + 1);
    }

    // Reports whether any computed value from sec_A through sec_zs is nonzero. This relies on
    // those column constants being ascending and contiguous.
    bool has_section_values(int isec) const {
        for (int c = sec_A; c <= sec_zs; ++c)
            if (model.section_data(isec, c) != 0.0) return true;
        return false;
    }
};

// Every fill mode on an empty model gives one point, zero everywhere else, and no box.
TEST_F(FillModelArraysTest, AnEmptyModelGivesZeroCountsAndArraysInEveryMode) {
    for (int mode : {fill_mode_draw, fill_mode_read, fill_mode_analysis}) {
        SCOPED_TRACE(mode);
        fill_model_arrays(user, tables, model, mode);
        EXPECT_EQ(model.n_beams, 0);
        EXPECT_EQ(model.n_points, 1);
        EXPECT_EQ(model.n_materials + model.n_sections + model.n_supports + model.n_node_springs +
                      model.n_beam_springs + model.n_node_loads + model.n_beam_loads,
                  0);
        expect_invariants();
        EXPECT_TRUE(user.boxes.empty());
    }
}

// Values are copied exactly as entered, so 2500.5 stays 2500.5. Beam table columns 3 and 4 become
// beam_refs columns 1 and 2. Material data drops the number. Supports, springs and loads keep the
// number in column 1.
TEST_F(FillModelArraysTest, CopiesEveryTableRowForRowInTheTablesUnits) {
    put_full_model();
    fill_model_arrays(user, tables, model, fill_mode_draw);
    const Model& m = model;
    EXPECT_EQ(m.n_beams, 3);
    EXPECT_EQ(m.n_points, 4);
    EXPECT_EQ(m.n_materials, 2);
    EXPECT_EQ(m.n_sections, 2);
    EXPECT_EQ(m.n_supports, 2);
    EXPECT_EQ(m.n_node_springs, 1);
    EXPECT_EQ(m.n_beam_springs, 1);
    EXPECT_EQ(m.n_node_loads, 2);
    EXPECT_EQ(m.n_beam_loads, 1);

    EXPECT_EQ(m.beam_lengths(1), 6000.0);
    EXPECT_EQ(m.beam_lengths(3), 2500.5);
    EXPECT_EQ(m.beam_refs(2, 1), 2);
    EXPECT_EQ(m.beam_refs(2, 2), 1);
    EXPECT_EQ(m.beam_refs(3, 1), 1);
    EXPECT_EQ(m.beam_refs(3, 2), 2);
    EXPECT_EQ(m.material_data(2, 1), 200000.0);
    EXPECT_EQ(m.material_data(2, 2), 0.25);
    EXPECT_EQ(m.material_data(2, 3), 355.0);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(m.section_data(1, c), rolled[c - 1]);
        EXPECT_EQ(m.section_data(2, c), welded[c - 1]);
    }
    const std::vector<int> support = {4, 0, 1, 1, 1, 0, 1, 7};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(m.support_data(2, c), support[c - 1]);
    const std::vector<double> spring = {3, 10, 20, -50, 30, 40, 2};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(m.node_spring_data(1, c), spring[c - 1]);
    const std::vector<double> beam_spring = {2, 100, 200, 150, 3, 4, -120};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(m.beam_spring_data(1, c), beam_spring[c - 1]);
    const std::vector<double> load = {2, 2.5, 100, -200, 1.5};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(m.node_load_data(1, c), load[c - 1]);
    EXPECT_EQ(m.node_load_data(2, 1), 3.0);
    const std::vector<double> beam_load = {1, 0.5, 12.5, -100};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.beam_load_data(1, c), beam_load[c - 1]);
    expect_invariants();
}

// Draw mode never evaluates sections, so the invalid one raises no box and all computed columns
// stay zero.
TEST_F(FillModelArraysTest, DrawModeComputesNoSectionValuesAndShowsNoBox) {
    put_full_model();
    put_section(2, 2, "BAD", invalid);
    fill_model_arrays(user, tables, model, fill_mode_draw);
    EXPECT_FALSE(has_section_values(1));
    EXPECT_FALSE(has_section_values(2));
    EXPECT_TRUE(user.boxes.empty());
    expect_invariants();
}

// put_full_model rewrites the same rows on each pass. The expected values are checked to within
// 5e-4.
TEST_F(FillModelArraysTest, ReadAndAnalysisModesComputeTheSectionValues) {
    for (int mode : {fill_mode_read, fill_mode_analysis}) {
        SCOPED_TRACE(mode);
        put_full_model();
        fill_model_arrays(user, tables, model, mode);
        EXPECT_NEAR(model.section_data(1, sec_A), 8446.358, 5e-4);
        EXPECT_NEAR(model.section_data(2, sec_zs), 184.125, 5e-4);
        EXPECT_TRUE(user.boxes.empty());
        expect_invariants();
    }
}

// Once section 2 fails, section 3 gets no computed values and there is a single box. The section
// number appears right-justified in five characters.
TEST_F(FillModelArraysTest, TheFirstFailingSectionStopsTheSectionLoop) {
    for (int mode : {fill_mode_read, fill_mode_analysis}) {
        SCOPED_TRACE(mode);
        next_action();
        put_section(1, 1, "A", rolled);
        put_section(2, 2, "B", invalid);
        put_section(3, 3, "C", welded);
        fill_model_arrays(user, tables, model, mode);
        EXPECT_EQ(model.n_sections, 3);
        EXPECT_TRUE(has_section_values(1));
        EXPECT_FALSE(has_section_values(2));
        EXPECT_FALSE(has_section_values(3));  // valid, but after the failing one
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text, "Incorrect data section No.     2");
        EXPECT_EQ(model.section_data(3, sec_bo), 300.0);  // dimensions are still copied
        expect_invariants();
    }
}

// Sorting puts beam 2 before beam 7 and sinks the unnumbered row. The count stops at that row, so
// its length of 9999 never reaches the model.
TEST_F(FillModelArraysTest, RowsAreSortedAndRenumberedBeforeTheyAreCopied) {
    // Beams 7 and 2 in rows 1 and 3, row 2 without a beam number.
    put_row(beam_table, 1, {7, 7000, 1, 1});
    put_row(beam_table, 2, {NAN, 9999, 5, 5});
    put_row(beam_table, 3, {2, 2000, 3, 4});
    fill_model_arrays(user, tables, model, fill_mode_draw);
    expect_invariants();
    EXPECT_EQ(model.n_beams, 2);
    EXPECT_EQ(model.n_points, 3);
    EXPECT_EQ(model.beam_lengths(1), 2000.0);
    EXPECT_EQ(model.beam_refs(1, 1), 3);
    EXPECT_EQ(model.beam_refs(1, 2), 4);
    EXPECT_EQ(model.beam_lengths(2), 7000.0);
    EXPECT_EQ(model.beam_lengths(3), 0.0);  // the row without a number is never copied
    EXPECT_EQ(tables.get_integer(beam_table, 1, 1), 1);
    EXPECT_EQ(tables.get_integer(beam_table, 1, 2), 2);
    EXPECT_FALSE(tables.holds_data(beam_table, 1, 3));
    EXPECT_EQ(tables.get_double(beam_table, 2, 3), 9999.0);  // sorted below
}

// Emptying column 1 with an empty string removes a row from the count. The second fill must zero
// every array past the smaller counts and also the beam_refs column 3 value set here.
TEST_F(FillModelArraysTest, ARefillZeroesWhatTheTablesNoLongerHold) {
    put_full_model();
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    model.beam_refs(1, 3) = 9;  // as a mesh lookup leaves it
    // Remove beam 3, material 2, section 2 and every spring and load.
    tables.put_text(beam_table, 1, 3, "");
    tables.put_text(material_table, 1, 2, "");
    tables.put_text(section_table, 1, 2, "");
    for (const TableInfo* t :
         {&node_spring_table, &beam_spring_table, &node_load_table, &beam_load_table}) {
        tables.clear(*t);
    }
    fill_model_arrays(user, tables, model, fill_mode_draw);
    EXPECT_EQ(model.n_beams, 2);
    EXPECT_EQ(model.n_materials, 1);
    EXPECT_EQ(model.n_sections, 1);
    EXPECT_EQ(model.n_node_loads, 0);
    EXPECT_FALSE(has_section_values(1));  // draw mode clears the old values too
    expect_invariants();
}

// A fill touches only the table-derived data and leaves eps_t_limit and the element and node
// counts as they were.
TEST_F(FillModelArraysTest, AFillLeavesTheMeshSettingAndElementCountsAlone) {
    model.eps_t_limit = 0.3;
    model.n_elements = 12;
    model.n_nodes = 13;
    put_full_model();
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    EXPECT_EQ(model.eps_t_limit, 0.3);
    EXPECT_EQ(model.n_elements, 12);
    EXPECT_EQ(model.n_nodes, 13);
}

TEST_F(FillModelArraysTest, NewModelEmptiesEverything) {
    put_full_model();
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    model.eps_t_limit = 0.2;
    model.n_elements = 30;
    model.n_nodes = 31;
    model.beam_refs(2, 3) = 11;
    new_model(tables, model);
    EXPECT_EQ(model.eps_t_limit, 0.5);
    // Uses pointers to members to check all eleven count fields in one loop.
    for (int Model::*count :
         {&Model::n_beams, &Model::n_points, &Model::n_sections, &Model::n_materials,
          &Model::n_supports, &Model::n_node_springs, &Model::n_beam_springs, &Model::n_node_loads,
          &Model::n_beam_loads, &Model::n_elements, &Model::n_nodes})
        EXPECT_EQ(model.*count, 0);
    // A count of 0 makes each check cover every row of the array.
    expect_zero_beyond(model.beam_refs, 0, "beam_refs");
    expect_zero_beyond(model.material_data, 0, "material_data");
    expect_zero_beyond(model.section_data, 0, "section_data");
    expect_zero_beyond(model.support_data, 0, "support_data");
    expect_zero_beyond(model.node_spring_data, 0, "node_spring_data");
    expect_zero_beyond(model.beam_spring_data, 0, "beam_spring_data");
    expect_zero_beyond(model.node_load_data, 0, "node_load_data");
    expect_zero_beyond(model.beam_load_data, 0, "beam_load_data");
    for (int b = 1; b <= 20; ++b) EXPECT_EQ(model.beam_lengths(b), 0.0);
    for (const TableInfo& t : all_tables) {
        SCOPED_TRACE(t.entity);
        for (int r = 1; r <= t.rows; ++r)
            for (int c = 1; c <= t.columns; ++c) EXPECT_FALSE(tables.holds_data(t, c, r));
    }
    EXPECT_TRUE(user.boxes.empty());
}

// References are not range-checked. Section 0, material 21, support point 99 and load point -2 are
// kept as they are, and a NAN section reference reads as 0.
TEST_F(FillModelArraysTest, ReferencesAreCopiedAsTheyStand) {
    put_row(beam_table, 1, {1, 1000, 0, 21});  // section 0, material 21
    put_row(beam_table, 2, {2, 1000, NAN, -4});
    put_row(support_table, 1, {99, 1, 1, 1, 1, 1, 1, 1});
    put_row(node_load_table, 1, {-2, 1, 1, 1, 1});
    fill_model_arrays(user, tables, model, fill_mode_analysis);
    EXPECT_EQ(model.beam_refs(1, 1), 0);
    EXPECT_EQ(model.beam_refs(1, 2), 21);
    EXPECT_EQ(model.beam_refs(2, 1), 0);
    EXPECT_EQ(model.beam_refs(2, 2), -4);
    EXPECT_EQ(model.support_data(1, 1), 99);
    EXPECT_EQ(model.node_load_data(1, 1), -2.0);
    EXPECT_TRUE(user.boxes.empty());  // no sections, so no section check runs
}

}  // namespace
}  // namespace tarnovel::testing
