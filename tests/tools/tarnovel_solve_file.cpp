// tarnovel_solve_file FILE [--write OUT]
// Reads a model file under the headless kit (every box answered OK), optionally writes the
// tables to OUT as Save As would, solves, and prints the results as `name = value` lines
// and every message box as `box: CAPTION: TEXT`. Exit status 0 when the results dialog
// would have opened, 1 when the file could not be read or the solve failed, 2 for wrong
// usage. A test tool: it drives the model and the analysis as the windows do.
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/mesh.h"
#include "analysis/solve_model.h"
#include "kit/headless.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/model_file_io.h"
#include "ui/input_table_pages.h"

namespace {

using namespace tarnovel;

// The two values the results dialog takes itself while it fills its fields.
class PrintingView : public ResultsView {
  public:
    PrintingView(kit::Kit& kit, Model& model) : kit_(kit), model_(model) {}

    void show_results_dialog(const std::vector<double>&, const Eigen::MatrixXd&,
                             const SectionForceCurves&, const SolveResults& r) override {
        shown = true;
        lines.push_back(line("mu_LT", r.mu_LT));
        lines.push_back(line("mu_T", r.mu_T));
        lines.push_back(line("mu_BKy", r.mu_BKy));
        lines.push_back(line("mu_BKz", r.mu_BKz));
        lines.push_back(line("total_length", total_length(model_)));
        lines.push_back(line("max_eps", max_element_eps(kit_, model_)));
        lines.push_back(line("w_min", r.w_min));
        lines.push_back(line("w_max", r.w_max));
        lines.push_back(line("Nx_min", r.Nx_min));
        lines.push_back(line("Nx_max", r.Nx_max));
        lines.push_back(line("Vz_min", r.Vz_min));
        lines.push_back(line("Vz_max", r.Vz_max));
        lines.push_back(line("My_min", r.My_min));
        lines.push_back(line("My_max", r.My_max));
        lines.push_back("n_elements = " + std::to_string(model_.n_elements));
    }

    bool shown = false;
    std::vector<std::string> lines;

  private:
    static std::string line(const char* name, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", value);
        return std::string(name) + " = " + text;
    }
    kit::Kit& kit_;
    Model& model_;
};

std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// A read that could not take the file says so with one of these boxes.
bool read_failed(const std::vector<kit::MessageBox>& boxes) {
    for (const kit::MessageBox& b : boxes)
        if (b.text.rfind("Error when opening or reading file:", 0) == 0 ||
            b.text.rfind("Error Obsolete Data file:", 0) == 0)
            return true;
    return false;
}

int usage() {
    std::fprintf(stderr, "usage: tarnovel_solve_file FILE [--write OUT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file, out;
    if (argc == 2) {
        file = argv[1];
    } else if (argc == 4 && std::string(argv[2]) == "--write") {
        file = argv[1];
        out = argv[3];
    } else {
        return usage();
    }
    set_floating_point_environment();
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    Model model;
    load_input_tables(kit);

    ModelFileContext context;
    context.open_file_name = file;
    model_file_io(kit, kit_input_tables(kit), model, file_mode_read, context);
    bool ok = !read_failed(presenter.boxes);
    PrintingView view(kit, model);
    if (ok && !out.empty()) {
        context.save_file_name = out;
        model_file_io(kit, kit_input_tables(kit), model, file_mode_write, context);
    }
    if (ok) {
        solve_model(kit, kit_input_tables(kit), model, view);
        ok = view.shown;
    }
    for (const std::string& l : view.lines) std::printf("%s\n", l.c_str());
    for (const kit::MessageBox& b : presenter.boxes)
        std::printf("box: %s: %s\n", b.caption.c_str(), one_line(b.text).c_str());
    return ok ? 0 : 1;
}
