// Feeds arbitrary bytes to the section-database reader as "Read Database" does, for a
// Sections table whose rows name sections that a database may or may not hold.
#include <cstddef>
#include <cstdint>
#include <istream>

#include "fuzz_support.h"
#include "model/io/section_database.h"
#include "ui/input_table_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnovel;
    using fuzzing::require;
    fuzzing::Workbench& bench = fuzzing::workbench();
    bench.start_input();
    kit::Kit& kit = bench.kit;

    const char* names[] = {"IPE300", "  A", "HE 200 A", "", "ABCDEFGHIJKLMNO", "X"};
    kit.select_dialog(section_table.page);
    int row = 0;
    for (const char* name : names) {
        ++row;
        kit.grid_put_integer(section_table.grid, 1, row, row);
        kit.grid_put_text(section_table.grid, 2, row, name);
    }

    fuzzing::InputBuffer buffer(data, size);
    std::istream in(&buffer);
    read_section_database(kit, kit_input_tables(kit), bench.model, in);
    require(bench.model.n_sections == row);
    // One box at most per row: the name was either found or reported.
    require(bench.presenter.boxes.size() <= static_cast<std::size_t>(row));
    bench.finish_input();
    return 0;
}
