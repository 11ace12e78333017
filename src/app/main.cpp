// Tarnovel: elastic critical load factors of a straight steel member.
#include <cstdio>

#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/floating_point.h"
#include "model/input_tables.h"

int main() {
    tarnovel::set_floating_point_environment();
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    tarnovel::Model model;
    if (!tarnovel::load_input_tables(kit)) {
        std::fprintf(stderr, "tarnovel: the input tables could not be loaded\n");
        return 1;
    }
    tarnovel::fill_model_arrays(kit, model, tarnovel::fill_mode_draw);
    std::printf("Program Tarnovel 1.20: the windows are not built yet.\n");
    return 0;
}
