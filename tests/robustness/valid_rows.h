// Whole rows of plausible values, as a user types a model from scratch, so that random
// runs reach solves that succeed and results dialogs to click in, and not only the model
// check's complaints.
#pragma once

#include <string>
#include <vector>

#include "model/input_tables.h"
#include "robustness/user_files.h"
#include "robustness/user_texts.h"

namespace tarnovel::testing {

inline std::vector<std::string> valid_row(Random& random, const TableInfo& table, int row,
                                          const std::vector<std::string>& names) {
    auto between = [&](int low, int high) {
        return std::to_string(low + pick(random, high - low + 1));
    };
    auto one_or_two = [&] { return chance(random, 75) ? std::string("1") : std::string("2"); };
    const std::string number = std::to_string(row);
    const std::string height = between(-150, 150);
    switch (table.page) {
        case beam_table.page:
            return {number, between(1000, 8000), one_or_two(), one_or_two()};
        case material_table.page:
            return {number, between(190000, 215000), "0.3", between(235, 460)};
        case section_table.page: {
            std::vector<std::string> cells = {number,
                                              names.empty() ? "IPE300" : pick_of(random, names),
                                              between(100, 300),
                                              between(8, 20),
                                              between(150, 500),
                                              between(5, 12),
                                              between(100, 300),
                                              between(8, 20),
                                              between(0, 20)};
            // A flange may be left out, the top or the bottom one.
            const int k = pick(random, 10);
            if (k == 0) cells[2] = cells[3] = "0";
            if (k == 1) cells[6] = cells[7] = "0";
            return cells;
        }
        case support_table.page: {
            std::vector<std::string> cells = {between(1, 3)};
            for (int i = 0; i < 7; ++i) cells.push_back(std::to_string(pick(random, 2)));
            return cells;
        }
        case node_spring_table.page:
            return {between(1, 3),  between(0, 500), between(0, 500), height,
                    between(0, 50), between(0, 50),  between(0, 5)};
        case beam_spring_table.page:
            return {one_or_two(),   between(0, 50),  between(0, 50), height,
                    between(0, 20), between(0, 500), height};
        case node_load_table.page:
            return {between(1, 3), between(-50, 0), between(-50, 50), height, between(-20, 20)};
        default:  // the beam loads
            return {one_or_two(), between(-5, 0), between(1, 20), height};
    }
}

}  // namespace tarnovel::testing
