// corpus_timing FILE.inp... [--eps E1,E2,...]
// Times every buckling mode of every model file at several eps_T limits, so that two builds
// can be compared member by member. Each file is read under the headless kit as the program
// opens it and checked as a solve checks it; for each limit the mesh is made and the
// first-order analysis run as a solve does, then each mode is solved on the default (banded)
// path, repeated until 0.2 s or 200 runs have passed. One line per file, limit and mode:
//   FILE ELEMENTS MODE MS MU STATUS PATH
// with MS the fastest run in milliseconds, STATUS the analysis outcome (0 success) and PATH
// the eigen solution that gave the result. A limit that gives a mesh already timed for the
// file is passed over; a file that does not read or solve says so in a line of its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/buckling_analysis.h"
#include "analysis/first_order_analysis.h"
#include "analysis/member_rows.h"
#include "analysis/member_values.h"
#include "analysis/mesh.h"
#include "kit/headless.h"
#include "model/check_model.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"
#include "model/io/model_file_io.h"
#include "ui/input_table_pages.h"

namespace {

using namespace tarnovel;

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool read_failed(const std::vector<kit::MessageBox>& boxes) {
    for (const kit::MessageBox& b : boxes)
        if (b.text.rfind("Error when opening or reading file:", 0) == 0 ||
            b.text.rfind("Error Obsolete Data file:", 0) == 0)
            return true;
    return false;
}

const char* path_name(EigenPath path) {
    switch (path) {
        case EigenPath::banded:
            return "banded";
        case EigenPath::dense:
            return "dense";
        case EigenPath::none:
            break;
    }
    return "none";
}

// Reads the file and checks it as a solve does; false (and a line) when it cannot be solved.
bool read_and_check(kit::Kit& kit, kit::HeadlessPresenter& presenter, Model& model,
                    const std::string& file) {
    ModelFileContext context;
    context.open_file_name = file;
    model_file_io(kit, kit_input_tables(kit), model, file_mode_read, context);
    if (read_failed(presenter.boxes)) {
        std::printf("%s skipped: does not read\n", file.c_str());
        return false;
    }
    fill_model_arrays(kit, kit_input_tables(kit), model, fill_mode_analysis);
    bool error_flag = false;
    check_model(kit, kit_input_tables(kit), model, check_mode_solve, error_flag);
    if (!error_flag) check_member_rows(kit, model, error_flag);
    if (!error_flag) check_member_values(kit, model, error_flag);
    if (error_flag) std::printf("%s skipped: the solve's checks refuse it\n", file.c_str());
    return !error_flag;
}

// The fastest of repeated runs of one mode [ms], with the last run's factor and outcome.
void time_mode(kit::Kit& kit, Model& model, const BucklingModeRow& row,
               const std::vector<double>& end_forces, const std::string& file) {
    std::vector<double> forces = end_forces;
    if (row.normal_forces_only)  // the mode sees the normal forces only
        for (size_t f = 0; f < forces.size(); ++f)
            if (f % 3 != 0) forces[f] = 0.0;
    const int n_end_forces = 6 * model.n_elements;
    Eigen::MatrixXd modes = Eigen::MatrixXd::Zero(model.n_nodes, 10);
    double mu = 0.0, fastest = 1e300;
    AnalysisOutcome status = AnalysisOutcome::success;
    BucklingSolver solver;
    const double start = wall_seconds();
    for (int run = 0; run < 200 && wall_seconds() - start < 0.2; ++run) {
        solver = BucklingSolver();
        const double t = wall_seconds();
        buckling_analysis(kit, model, row.mode, n_end_forces, forces, mu, modes, status, solver);
        fastest = std::min(fastest, wall_seconds() - t);
    }
    std::printf("%s %d %s %.4f %.10e %d %s\n", file.c_str(), model.n_elements, row.name,
                1e3 * fastest, mu, static_cast<int>(status), path_name(solver.path));
    std::fflush(stdout);
}

void time_file(const std::string& file, const std::vector<double>& limits) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    Model model;
    load_input_tables(kit);
    if (!read_and_check(kit, presenter, model, file)) return;
    std::vector<int> meshes;
    for (double limit : limits) {
        model.eps_t_limit = limit;
        model.n_elements = count_elements(kit, model);
        model.n_nodes = model.n_elements + 1;
        if (std::find(meshes.begin(), meshes.end(), model.n_elements) != meshes.end()) continue;
        meshes.push_back(model.n_elements);
        std::vector<double> w, forces;
        if (first_order_analysis(kit, model, 6 * model.n_elements, w, forces) !=
            AnalysisOutcome::success) {
            std::printf("%s %d skipped: first-order analysis failed\n", file.c_str(),
                        model.n_elements);
            continue;
        }
        for (const BucklingModeRow& row : buckling_modes) time_mode(kit, model, row, forces, file);
    }
}

int usage() {
    std::fprintf(stderr, "usage: corpus_timing FILE.inp... [--eps E1,E2,...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::vector<double> limits = {0.5, 0.1, 0.05, 0.02, 0.01};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--eps") {
            files.push_back(arg);
            continue;
        }
        if (++i == argc) return usage();
        limits.clear();
        std::stringstream list(argv[i]);
        std::string item;
        while (std::getline(list, item, ',')) limits.push_back(std::strtod(item.c_str(), nullptr));
        if (limits.empty()) return usage();
    }
    if (files.empty()) return usage();
    set_floating_point_environment();
    for (const std::string& file : files) time_file(file, limits);
    return 0;
}
