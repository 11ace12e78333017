// Feeds arbitrary bytes to the section-database reader as "Read Database" does, for a
// Sections table whose rows name sections that a database may or may not hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kit/headless.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/section_database.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnovel;
    set_floating_point_environment();
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    require(load_input_tables(kit));
    Model model;

    const char* names[] = {"IPE300", "  A", "HE 200 A", "", "ABCDEFGHIJKLMNO", "X"};
    kit.select_dialog(section_table.page);
    int row = 0;
    for (const char* name : names) {
        ++row;
        kit.grid_put_integer(section_table.grid, 1, row, row);
        kit.grid_put_text(section_table.grid, 2, row, name);
    }

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    read_section_database(kit, model, in);
    require(model.n_sections == row);
    // One box at most per row: the name was either found or reported.
    require(presenter.boxes.size() <= static_cast<std::size_t>(row));
    require(kit.current_dialog_id() == tab_dialog_id);
    return 0;
}
