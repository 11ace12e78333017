#include "model/io/model_file_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "model/check_model.h"
#include "model/fortran_format.h"
#include "model/input_tables.h"
#include "model/io/fortran_input.h"
#include "model/io/fortran_output.h"
#include "model/io/list_directed.h"
#include "model/io/model_file_layout.h"
#include "model/io/text_input.h"
#include "model/text_fields.h"

namespace tarnovel {
namespace {

using namespace model_file;

// What the reader gives back for a name field written bare, as the last value of its
// record behind a number and its blank; nothing when it gives back no text at all.
std::optional<std::string> read_back_bare(std::string_view field) {
    std::istringstream record("0 " + std::string(field) + "\r\n");
    TextInput in(record);
    std::array<ListItem, 2> items;
    items[0].kind = ListItemKind::real;
    items[1].kind = ListItemKind::text;
    if (read_list(in, items, field.size()) != ListStatus::ok || !items[1].given)
        return std::nullopt;
    return items[1].text;
}

// The name without the blanks that pad it or stand before it: the reader skips blanks
// before a value, and the table pads every name with them.
std::string_view name_of(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// A name written bare comes back as what the reader makes of it: up to its first blank,
// comma or slash, or as a quoted text or a repeat count k* when it begins like one. Such a
// name is written in apostrophes (a doubled one inside stands for one), and the file then
// gives it back whole. It is the last value of its record, so a quoted form longer than
// the field harms no column.
std::string section_name_field(InputTables tables, const TableInfo& table, const Field& field,
                               int row) {
    const std::string name = tables.get_text(table, field.column, row, field.width);
    if (trimmed_length(name) == 0) return format_text_field(blank_name, field.width);
    const std::string bare = format_text_field(name, field.width);
    const std::string_view whole = name_of(name);
    if (read_back_bare(bare) == whole) return bare;
    std::string quoted = "'";
    for (char c : whole) {
        if (c == '\'') quoted += c;
        quoted += c;
    }
    quoted += '\'';
    return format_text_field(quoted, std::max<int>(field.width, static_cast<int>(quoted.size())));
}

std::string number_field(InputTables tables, const TableInfo& table, const Field& field, int row,
                         bool first) {
    // The first cell of a counted row always holds data; the others may be empty.
    const bool filled = first || tables.holds_data(table, field.column, row);
    if (field.form == Form::integer) {
        const long long value = filled ? tables.get_integer(table, field.column, row)
                                       : static_cast<long long>(field.empty_value);
        return format_integer_field(value, field.width);
    }
    const double value = filled ? tables.get_double(table, field.column, row) : field.empty_value;
    return format_fixed_field(value, field.width, field.decimals);
}

// The record of row `row` of the block's table.
std::string record_of(InputTables tables, const Block& block, int row) {
    std::string record;
    const TableInfo& table = *block.table;
    for (std::size_t i = 0; i < block.fields.size(); ++i) {
        const Field& field = block.fields[i];
        if (i > 0) record += ' ';
        if (field.form == Form::text)
            record += section_name_field(tables, table, field, row);
        else
            record += number_field(tables, table, field, row, i == 0);
    }
    return record;
}

// The eps_T limit in exponent form with three significant digits, as the line has always
// been written, or with four where three would read back as another value (1.057 becomes
// 0.1057E+01, the ten characters of the line with no room for a sign): the file opens with
// the very limit it was saved with, so the mesh stays as it was.
std::string eps_t_line(double limit) {
    std::string line = format_exponent_field(limit, eps_field_width, eps_field_digits);
    double read = 0.0;
    if (parse_list_real(line.substr(line.find_first_not_of(' ')), read) && read == limit)
        return line;
    const std::string finer = format_exponent_field(limit, eps_field_width, eps_field_digits + 1);
    if (finer.find('*') == std::string::npos) return finer;
    return line;
}

bool write_header(LineSink& sink, std::string_view version_text, const LocalDate& date) {
    return sink.put_line("TARNOVEL") &&
           sink.put_line("Version  " + format_text_field(version_text.substr(0, 4), 4)) &&
           sink.put_line(date_text(date)) && sink.put_line("*");
}

bool write_block(InputTables tables, Model& model, LineSink& sink, const Block& block) {
    if (!sink.put_line(block.keyword)) return false;
    const int n = table_row_count(tables, *block.table);
    model.*(block.table->count) = n;
    if (!sink.put_line(format_integer_field(n, count_field_width))) return false;
    for (int row = 1; row <= n; ++row)
        if (!sink.put_line(record_of(tables, block, row))) return false;
    if (!block.eps_line_follows) return true;
    return sink.put_line(eps_t_line(model.eps_t_limit));
}

}  // namespace

bool write_model_file(kit::UserPort& user, InputTables tables, Model& model, LineSink& sink,
                      std::string_view version_text, const LocalDate& date) {
    if (!write_header(sink, version_text, date)) return false;
    bool error_flag = false;
    check_model(user, tables, model, check_mode_sort, error_flag);
    for (const Block& block : blocks)
        if (!write_block(tables, model, sink, block)) return false;
    return true;
}

}  // namespace tarnovel
