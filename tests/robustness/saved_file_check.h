// A saved model file read back: the same eight tables as the program held when it wrote
// it, each number to the decimals of its field, empty cells as the values the file gives
// them, and the Beams, Materials and Sections numbered 1..n as every read leaves them.
// Every name comes back, without the blanks around it: one that free-format reading would
// not give back bare (a blank, tab, comma or slash inside, or a beginning like a quoted
// text, a separator or a repeat count) is written quoted. Only a line feed inside a name,
// which a file cannot hold, and a number too wide for its field need not survive; the file
// must then still read without harm.
#pragma once

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/headless.h"
#include "model/fill_model_arrays.h"
#include "model/io/model_file_layout.h"
#include "model/io/model_file_reader.h"
#include "model/text_fields.h"
#include "robustness/model_checks.h"
#include "ui/input_table_pages.h"

namespace tarnovel::testing {

namespace saved_file {

using model_file::Field;
using model_file::Form;

inline bool fits(const Field& field, double value) {
    if (field.form == Form::integer)
        return std::to_string(static_cast<long long>(value)).size() <=
               static_cast<std::size_t>(field.width);
    if (std::isnan(value)) return field.width >= 3;
    if (std::isinf(value)) return field.width >= (value < 0 ? 4 : 3);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", field.decimals, value);
    std::string text = buffer;
    // A leading "0" before the point may be left out to make room.
    if (text.size() > static_cast<std::size_t>(field.width)) {
        const std::size_t zero = text[0] == '-' ? 1 : 0;
        if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    }
    return text.size() <= static_cast<std::size_t>(field.width);
}

inline bool plain_name(const std::string& name) {
    return name.find('\n') == std::string::npos;
}

inline std::string stripped(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value the file gives a cell: the cell's number, or the field's value for an empty one.
inline double written_value(const kit::Grid& grid, const Field& field, int row) {
    const bool filled = field.column == 1 || grid.holds_data(field.column, row);
    if (!filled) return field.empty_value;
    return field.form == Form::integer ? grid.get_integer(field.column, row)
                                       : grid.get_double(field.column, row);
}

inline bool close_enough(const Field& field, double read, double written) {
    if (field.form == Form::integer) return read == written;
    if (!std::isfinite(written)) return same_number(read, written);
    const double half_step = 0.5 * std::pow(10.0, -field.decimals);
    return std::fabs(read - written) <= half_step * (1 + 1e-9) + 4e-16 * std::fabs(written);
}

// Whether every value of the written rows can be read back as it was.
inline bool representable(kit::Kit& kit) {
    for (const model_file::Block& block : model_file::blocks) {
        const kit::Grid& grid = *table_grid(kit, *block.table);
        const int n = table_row_count_of(grid);
        for (int row = 1; row <= n; ++row)
            for (const Field& field : block.fields) {
                if (field.form == Form::text) {
                    if (!plain_name(stripped(grid.get_text(field.column, row, 15)))) return false;
                } else if (!fits(field, written_value(grid, field, row))) {
                    return false;
                }
            }
    }
    return true;
}

inline void compare_block(Problems& problems, kit::Kit& program_kit, kit::Kit& read_kit,
                          const model_file::Block& block) {
    const kit::Grid& written = *table_grid(program_kit, *block.table);
    const kit::Grid& read = *table_grid(read_kit, *block.table);
    const int n = table_row_count_of(written);
    if (numbered_rows(read) != n) {
        problems.push_back(std::string(block.keyword) + ": " + std::to_string(n) +
                           " rows written, " + std::to_string(numbered_rows(read)) + " read");
        return;
    }
    for (int row = 1; row <= n; ++row) {
        for (const Field& field : block.fields) {
            std::ostringstream where;
            where << block.keyword << " row " << row << " column " << field.column << ": ";
            if (field.form == Form::text) {
                std::string name = stripped(written.get_text(field.column, row, 15));
                // A name of blanks and control bytes alone is a blank name.
                if (trimmed_length(name) == 0) name = model_file::blank_name;
                const std::string back = stripped(read.get_text(field.column, row, 15));
                if (back != name)
                    problems.push_back(where.str() + "'" + name + "' read as '" + back + "'");
                continue;
            }
            double expected = written_value(written, field, row);
            if (field.column == 1 && block.table->renumbered) expected = row;
            const double back = field.form == Form::integer ? read.get_integer(field.column, row)
                                                            : read.get_double(field.column, row);
            if (!read.holds_data(field.column, row) || !close_enough(field, back, expected)) {
                where << expected << " read as " << back;
                problems.push_back(where.str());
            }
        }
    }
}

}  // namespace saved_file

// Reads a saved file into `reader`, a kit with the input tables loaded whose presenter is
// `reader_presenter` (emptied first, as Open does), and compares it with the tables of
// `written`, the kit that saved it.
inline Problems read_back_problems(kit::Kit& written, kit::Kit& reader,
                                   const kit::HeadlessPresenter& reader_presenter,
                                   std::istream& saved) {
    Model model;
    new_model(kit_input_tables(reader), model);
    const std::size_t boxes_before = reader_presenter.boxes.size();
    const bool representable = saved_file::representable(written);
    const bool read = read_model_file(reader, kit_input_tables(reader), model, saved, "saved.inp");
    Problems problems = count_problems(model);
    if (!representable) return problems;
    if (!read) {
        problems.push_back("the saved file cannot be read back: " +
                           (reader_presenter.boxes.size() == boxes_before
                                ? std::string("no message")
                                : reader_presenter.boxes.back().text));
        return problems;
    }
    for (const model_file::Block& block : model_file::blocks)
        saved_file::compare_block(problems, written, reader, block);
    return problems;
}

// Reads `path` with a kit of its own and compares it with the tables the program saved.
inline Problems saved_file_problems(kit::Kit& program_kit, const std::filesystem::path& path) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit(presenter);
    load_input_tables(kit);
    std::ifstream in(path, std::ios::binary);
    return read_back_problems(program_kit, kit, presenter, in);
}

}  // namespace tarnovel::testing
