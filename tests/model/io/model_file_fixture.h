// The input tables without windows, and helpers that write the tables as a model file
// into a string and read a model file from a string, as Save and Open do.
#pragma once

#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/mesh.h"
#include "model/fill_model_arrays.h"
#include "model/io/fortran_output.h"
#include "model/io/line_sink.h"
#include "model/io/local_date.h"
#include "model/io/model_file_reader.h"
#include "model/io/model_file_writer.h"
#include "support/headless_fixture.h"

namespace tarnovel::testing {

inline constexpr LocalDate midsummer_2014{2014, 6, 21};

class ModelFileTest : public HeadlessTest {
  protected:
    // The tables as Save writes them, lines joined with CR LF. A fixed version by default, so
    // that the expected texts do not follow the build's version.
    std::string write_to_string(std::string_view version = "1.2020140621") {
        StringLineSink sink;
        EXPECT_TRUE(write_model_file(user, tables, model, sink, version, midsummer_2014));
        return sink.text;
    }

    // Open: New, then the reader.
    bool open_text(const std::string& text) {
        new_model(tables, model);
        return read_text(text);
    }

    // The reader alone, on whatever the tables and the model hold.
    bool read_text(const std::string& text) {
        std::istringstream in(text);
        return read_model_file(user, tables, model, in, "model.inp",
                               [this](double limit) { eps_t_limits_read.push_back(limit); });
    }
    // The eps_T limits the reader gave for the "maximum eps_T" field, in order.
    std::vector<double> eps_t_limits_read;

    int int_cell(const TableInfo& table, int column, int row) {
        return tables.get_integer(table, column, row);
    }
    double real_cell(const TableInfo& table, int column, int row) {
        return tables.get_double(table, column, row);
    }
    std::string text_cell(const TableInfo& table, int column, int row) {
        return tables.get_text(table, column, row, 15);
    }
    bool filled(const TableInfo& table, int column, int row) {
        return tables.holds_data(table, column, row);
    }
    int rows_in_use(const TableInfo& table) { return table_row_count(tables, table); }
    void put_name(int row, const std::string& name) {
        tables.put_text(section_table, 2, row, name);
    }

    // A valid one-beam model: IPE300 in steel, 6 m, pinned at both ends.
    void put_simple_model() {
        put_row(beam_table, 1, {1, 6000.0, 1, 1});
        put_row(section_table, 1, {1, nan, 150.0, 10.7, 278.6, 7.1, 150.0, 10.7, 15.0});
        put_name(1, "IPE300");
        put_row(material_table, 1, {1, 210000.0, 0.3, 235.0});
        put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        put_row(support_table, 2, {2, 0, 1, 1, 1, 0, 0, 0});
    }

    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }

    static std::string join_crlf(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        return text;
    }

    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tarnovel::testing
