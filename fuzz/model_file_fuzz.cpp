// Feeds arbitrary bytes to the model-file reader as Open does (New, then the reader), then
// saves what was read. A crash, a sanitizer report or a count beyond its table is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/line_sink.h"
#include "model/io/model_file_reader.h"
#include "model/io/model_file_writer.h"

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
    new_model(kit, model);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const bool complete = read_model_file(kit, model, in, "fuzz.inp");
    // An incomplete read always says so; no count claims more rows than its table has.
    require(complete || !presenter.boxes.empty());
    for (const TableInfo& t : all_tables) {
        require(model.*(t.count) >= 0 && model.*(t.count) <= t.rows);
        kit.select_dialog(t.page);
        require(table_row_count(kit, t.grid) <= t.rows);
    }

    // Save what was read, as the user may do next, with the arrays as a drawing leaves them.
    fill_model_arrays(kit, model, fill_mode_draw);
    StringLineSink sink;
    require(write_model_file(kit, model, sink, "1.2020140621", LocalDate{2014, 6, 21}));
    require(sink.text.rfind("TARNOVEL\r\n", 0) == 0);
    return 0;
}
