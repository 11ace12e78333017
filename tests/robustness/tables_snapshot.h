// The program's eight tables as a model file, so that a solve that failed in a random run
// can be looked at on its own (tarnovel_solve_file). The tables are copied into a kit of
// their own and written there: the program's kit is not touched, not even sorted.
#pragma once

#include <string>

#include "analysis/mesh.h"
#include "kit/headless.h"
#include "model/input_tables.h"
#include "model/io/fortran_output.h"
#include "model/io/line_sink.h"
#include "model/io/model_file_writer.h"
#include "robustness/model_checks.h"
#include "ui/input_table_pages.h"
#include "version.h"

namespace tarnovel::testing {

inline std::string tables_as_model_file(kit::Kit& program_kit, double eps_t_limit) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    load_input_tables(kit);
    for (const TableInfo& t : all_tables) {
        const kit::Grid* from = table_grid(program_kit, t);
        kit::Grid* to = kit.dialog(t.page) == nullptr ? nullptr : kit.dialog(t.page)->grid(t.grid);
        if (from != nullptr && to != nullptr) *to = *from;
    }
    Model model;
    StringLineSink sink;
    write_model_file(kit, kit_input_tables(kit), model, sink, version_text, LocalDate{2014, 6, 21},
                     [&] { return max_element_eps(kit, model); });
    // The eps line carries the program's limit, which Open takes back, not the mesh's eps.
    std::string& text = sink.text;
    const std::size_t sections = text.find("\r\n*SECTIONS\r\n");
    if (sections == std::string::npos) return text;
    const std::size_t eps_line = text.rfind("\r\n", sections - 1);
    if (eps_line == std::string::npos) return text;
    text.replace(eps_line + 2, sections - eps_line - 2, format_exponent_field(eps_t_limit, 10, 3));
    return text;
}

}  // namespace tarnovel::testing
