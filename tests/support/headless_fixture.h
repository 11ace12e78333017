// The eight input tables as data, a recording stand-in for the user, a fresh model and the
// program's floating-point environment: the starting point of every test that drives the
// model without windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/model.h"
#include "support/recording_user.h"
#include "support/table_rows.h"

namespace tarnovel::testing {

class HeadlessTest : public ::testing::Test {
  protected:
    HeadlessTest() { set_floating_point_environment(); }

    // Puts a row of numbers into a table; a NaN leaves its cell empty.
    void put_row(const TableInfo& table, int row, const std::vector<double>& values) {
        put_table_row(tables, table, row, values);
    }

    // What the next user action shows: the records so far are dropped, and a box already
    // shown may be shown again.
    void next_action() {
        user.clear_records();
        user.begin_action();
    }

    const std::vector<kit::MessageBox>& boxes() const { return user.boxes; }
    std::vector<std::string> box_texts() const { return texts_of(user.boxes); }

    RecordingUser user;
    StandaloneTables table_grids;
    InputTables tables = table_grids.tables();
    Model model;
};

}  // namespace tarnovel::testing
