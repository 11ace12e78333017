// Feeds arbitrary bytes to the model-file reader as Open does (New, then the reader), then
// saves what was read and reads the saved text back. A crash, a sanitizer report, a count
// beyond its table, a saved file that does not give back the tables it was written from
// (where every value fits its field), or one that Save would write and that does not open
// again completely, is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <sstream>

#include "analysis/mesh.h"
#include "fuzz_support.h"
#include "model/io/file_field_limits.h"
#include "model/io/line_sink.h"
#include "model/io/model_file_reader.h"
#include "model/io/model_file_writer.h"
#include "robustness/saved_file_check.h"
#include "ui/input_table_pages.h"

namespace {

// A second kit that reads the saved text, so that the first keeps the tables it wrote.
tarnovel::fuzzing::Workbench& rereading_bench() {
    static auto* bench = new tarnovel::fuzzing::Workbench;
    return *bench;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnovel;
    using fuzzing::require;
    fuzzing::Workbench& bench = fuzzing::workbench();
    bench.start_input();
    kit::Kit& kit = bench.kit;
    Model& model = bench.model;

    fuzzing::InputBuffer buffer(data, size);
    std::istream in(&buffer);
    const bool complete = read_model_file(kit, kit_input_tables(kit), model, in, "fuzz.inp");
    // An incomplete read always says so; no count claims more rows than its table has.
    require(complete || !bench.presenter.boxes.empty());
    for (const TableInfo& t : all_tables) {
        require(model.*(t.count) >= 0 && model.*(t.count) <= t.rows);
        kit.select_dialog(t.page);
        require(table_row_count(kit_input_tables(kit), t) <= t.rows);
    }

    // Save what was read, as the user may do next, with the arrays as a drawing leaves them.
    fill_model_arrays(kit, kit_input_tables(kit), model, fill_mode_draw);
    const bool save_writes = model_fits_file(kit, kit_input_tables(kit));
    StringLineSink sink;
    require(write_model_file(kit, kit_input_tables(kit), model, sink, "1.2020140621",
                             LocalDate{2014, 6, 21}));
    require(sink.text.rfind("TARNOVEL\r\n", 0) == 0);

    // Whatever was read, a file that Save lets through opens again to its end.
    if (save_writes) {
        fuzzing::Workbench& again = rereading_bench();
        again.start_input();
        std::istringstream saved(sink.text);
        require(read_model_file(again.kit, kit_input_tables(again.kit), again.model, saved,
                                "saved.inp"));
        again.finish_input();
    }

    if (complete) {
        fuzzing::Workbench& again = rereading_bench();
        std::istringstream saved(sink.text);
        const testing::Problems problems =
            testing::read_back_problems(kit, again.kit, again.presenter, saved);
        for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        require(problems.empty());
        again.finish_input();
    }
    bench.finish_input();
    return 0;
}
