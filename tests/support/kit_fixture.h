// A headless kit with the eight input tables loaded on their pages, a fresh model and the
// program's floating-point environment: the starting point of the tests of the program's
// windows and commands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/headless.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/model.h"
#include "support/table_rows.h"
#include "ui/input_table_pages.h"

namespace tarnovel::testing {

class KitTest : public ::testing::Test {
  protected:
    // Puts a row of numbers into a table; a NaN leaves its cell empty.
    void put_row(const TableInfo& table, int row, const std::vector<double>& values) {
        put_table_row(tables, table, row, values);
    }

    // What the next user action shows: the records so far are dropped, and a box already
    // shown may be shown again.
    void next_action() {
        presenter.clear_records();
        kit.begin_action();
    }

    const std::vector<kit::MessageBox>& boxes() const { return presenter.boxes; }
    std::vector<std::string> box_texts() const { return texts_of(presenter.boxes); }

    bool floating_point_set = (set_floating_point_environment(), true);
    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
    bool tables_loaded = load_input_tables(kit);
    InputTables tables = kit_input_tables(kit);
    kit::UserPort& user = kit;  // the model's and the analysis's user is the kit
    Model model;
};

}  // namespace tarnovel::testing
