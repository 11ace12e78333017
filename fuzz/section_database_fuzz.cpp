// Feeds arbitrary bytes to the section-database reader as "Read Database" does, for a
// Sections table whose rows name sections that a database may or may not hold. Every row
// comes out one of two ways: the database holds its name, and exactly the values that the
// record gives replace the row's dimensions, each a finite number; or it does not, and the
// row gets its box, in row order, and keeps every cell.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "model/io/section_database.h"
#include "ui/input_table_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnovel;
    using fuzzing::require;
    fuzzing::Workbench& bench = fuzzing::workbench();
    bench.start_input();
    kit::Kit& kit = bench.kit;

    // As typed, and as the reader looks them up (without leading and trailing blanks).
    const char* names[] = {"IPE300", "  A", "HE 200 A", "", "ABCDEFGHIJKLMNO", "X"};
    const char* stripped[] = {"IPE300", "A", "HE 200 A", "", "ABCDEFGHIJKLMNO", "X"};
    constexpr int rows = 6;
    // Dimensions the rows hold before the read, none of them a database's.
    const auto before = [](int row, int column) { return -1000.0 * row - column - 0.25; };
    kit.select_dialog(section_table.page);
    for (int row = 1; row <= rows; ++row) {
        kit.grid_put_integer(section_table.grid, 1, row, row);
        kit.grid_put_text(section_table.grid, 2, row, names[row - 1]);
        for (int column = 3; column <= 9; ++column)
            kit.grid_put_double(section_table.grid, column, row, before(row, column));
    }

    const InputTables tables = kit_input_tables(kit);
    std::vector<std::string> typed;
    for (int row = 1; row <= rows; ++row)
        typed.push_back(tables.get_text(section_table, 2, row, 15));

    fuzzing::InputBuffer buffer(data, size);
    std::istream in(&buffer);
    read_section_database(kit, tables, bench.model, in);
    require(bench.model.n_sections == rows);

    // What the database holds for each name, from the record search alone.
    std::vector<std::string> expected_boxes;
    for (int row = 1; row <= rows; ++row) {
        const std::optional<SectionDimensions> found = find_section(in, stripped[row - 1]);
        if (!found)
            expected_boxes.push_back(std::string("None Standard Section ") + stripped[row - 1]);
        // Column 1 and the name stay as they were.
        require(kit.grid_get_integer(section_table.grid, 1, row) == row);
        require(tables.get_text(section_table, 2, row, 15) == typed[row - 1]);
        for (int column = 3; column <= 9; ++column) {
            const double value = tables.get_double(section_table, column, row);
            const size_t k = static_cast<size_t>(column - 3);
            if (found && found->given[k]) {
                require(std::isfinite(found->values[k]));
                require(value == found->values[k]);
            } else {
                require(value == before(row, column));
            }
        }
    }
    // One box for each row whose name the database does not hold, in row order, and no other.
    const std::vector<kit::MessageBox>& boxes = bench.presenter.boxes;
    require(boxes.size() == expected_boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        require(boxes[i].text == expected_boxes[i]);
        require(boxes[i].caption == "Information");
    }
    bench.finish_input();
    return 0;
}
