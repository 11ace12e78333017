// What a random user types into a cell or a field: plausible values most of the time, and
// negative, huge, tiny, malformed and blank ones, text in number columns, and names that
// a section database may or may not hold.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/resource_definitions.h"
#include "robustness/user_files.h"

namespace tarnovel::testing {

inline std::string number_text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// Texts that are no number of any column, or numbers at the edges of what parses.
inline const std::vector<std::string> odd_texts = {
    "",           " ",           "abc",
    "1,5",        "1.5.2",       "--1",
    "+",          "e5",          "1e999",
    "-1e999",     "nan",         "inf",
    "-0",         "0x1A",        "3*2",
    "/",          "'",           "\"x\"",
    "1 2",        "\t7",         "9999999999999999999999",
    "2147483647", "-2147483648", "2147483648",
    "1e-320",     "1e308",       "-1e308",
    "*****",      "1d3",         "µ"};

// A number for a column that names a point, beam, section or material: mostly one that may
// exist, sometimes one that cannot.
inline std::string reference_text(Random& random) {
    const int k = pick(random, 100);
    if (k < 70) return std::to_string(1 + pick(random, 4));
    if (k < 80) return std::to_string(pick(random, 25));
    if (k < 88) return std::to_string(-pick(random, 30));
    if (k < 94) return pick_of(random, std::vector<std::string>{"21", "22", "100", "999", "1000"});
    return pick_of(random, odd_texts);
}

inline std::string real_text(Random& random) {
    const int k = pick(random, 100);
    if (k < 25) return number_text(1 + pick(random, 9000));
    if (k < 45) return number_text(pick(random, 400) / 4.0);
    if (k < 55) return number_text(-pick(random, 2000) / 8.0);
    if (k < 62) return "0";
    if (k < 70) return number_text(std::ldexp(1.0, pick(random, 2040) - 1020));
    if (k < 76) return number_text(-std::ldexp(1.0, pick(random, 2040) - 1020));
    if (k < 82) return number_text(pick(random, 100000) * 1e-3);
    if (k < 84) return "1" + std::string(pick(random, 500), '0');
    return pick_of(random, odd_texts);
}

inline std::string name_text(Random& random, const std::vector<std::string>& known) {
    const int k = pick(random, 100);
    if (k < 45 && !known.empty()) return pick_of(random, known);
    if (k < 55) return "";
    if (k < 65) return "  " + (known.empty() ? "IPE300" : pick_of(random, known)) + "  ";
    if (k < 75) return std::string(1 + pick(random, 40), static_cast<char>('A' + pick(random, 26)));
    if (k < 78) return std::string(2000 + pick(random, 3000), 'W');
    const std::vector<std::string> odd = {"HE 200 A", "a,b",    "x/y",    "'quoted", "\"HE 200\"",
                                          "2*IPE",    "ipe300", "NoName", "\x1b",    "Ä é",
                                          "123",      "-",      "*"};
    return pick_of(random, odd);
}

// A text for a grid cell of a column of this type.
// `flags`: the fixity columns of the Supports, mostly 0 (free) and 1 (fixed).
inline std::string cell_text(Random& random, const kit::ColumnSpec& column, int column_number,
                             bool flags, const std::vector<std::string>& known_names) {
    switch (column.type) {
        case kit::CellType::text:
            return name_text(random, known_names);
        case kit::CellType::integer:
            if (flags && chance(random, 70)) return std::to_string(pick(random, 2));
            return reference_text(random);
        case kit::CellType::real:
            return column_number == 1 ? reference_text(random) : real_text(random);
    }
    return "";
}

// A text for the "maximum eps_T" field or another number field of a dialog; mostly values
// that keep the meshes of a solve small.
inline std::string field_text_for(Random& random) {
    const int k = pick(random, 100);
    if (k < 60) return number_text(0.3 + pick(random, 80) / 100.0);
    if (k < 70) return number_text(pick(random, 30) / 100.0);
    return pick_of(random, odd_texts);
}

}  // namespace tarnovel::testing
