#include "model/io/model_file_reader.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "model/eps_t_limit.h"
#include "model/fill_model_arrays.h"
#include "model/io/fortran_input.h"
#include "model/io/fortran_output.h"
#include "model/io/list_directed.h"
#include "model/io/model_file_layout.h"
#include "model/io/model_file_messages.h"
#include "model/io/text_input.h"

namespace tarnovel {
namespace {

using namespace model_file;

constexpr std::size_t max_fields = 9;

// The version number compared in single precision with 1.1, as the program always has.
bool is_previous_version(double version) {
    if (std::isnan(version)) return false;
    if (std::fabs(version) > FLT_MAX) return version < 0;
    return static_cast<float>(version) < 1.1f;
}

void to_capitals(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

bool matches_keyword(const std::string& line, std::string_view keyword) {
    const std::size_t end = line.find_last_not_of(' ');
    const std::string_view text =
        end == std::string::npos ? std::string_view{} : std::string_view(line).substr(0, end + 1);
    return text == keyword;
}

ListItemKind item_kind(Form form) {
    switch (form) {
        case Form::integer:
            return ListItemKind::integer;
        case Form::fixed:
            return ListItemKind::real;
        case Form::text:
            return ListItemKind::text;
    }
    return ListItemKind::real;
}

class ModelFileReader {
  public:
    ModelFileReader(kit::UserPort& user, InputTables tables, Model& model, std::istream& in,
                    std::string_view file_name, const EpsTLimitRead& eps_t_limit_read)
        : user_(user),
          tables_(tables),
          model_(model),
          in_(in),
          file_name_(file_name),
          eps_t_limit_read_(eps_t_limit_read) {}

    bool read();

  private:
    void read_header();
    bool read_block(const Block& block);
    bool read_count(const Block& block, int& count);
    bool read_record(const Block& block, int row);
    bool read_eps_t();
    bool fail() {
        msg_file_error(user_, file_name_);
        return false;
    }

    kit::UserPort& user_;
    InputTables tables_;
    Model& model_;
    TextInput in_;
    std::string_view file_name_;
    const EpsTLimitRead& eps_t_limit_read_;
    // Lines read here keep the previous line's text when the file has ended.
    std::string line_buffer_ = std::string(line_width, ' ');
};

// Lines 1 to 4; none of them is examined but the version in characters 10-13 of line 2.
// The end of the file here is no failure: the first keyword test fails instead.
void ModelFileReader::read_header() {
    in_.read_line(line_buffer_, line_width);
    std::string line;
    if (in_.read_line(line, 13)) {
        line_buffer_ = format_text_field(line.substr(0, 9), line_width);
        double version = 0.0;
        // A version that is no number is not one this program wrote: warn as for an old one.
        if (!parse_fixed_field(line.substr(9, 4), 1, version) || is_previous_version(version))
            msg_previous_version(user_, file_name_);
    }
    in_.read_line(line_buffer_, line_width);
    in_.read_line(line_buffer_, line_width);
}

// The integer in the first five characters of the count line; at the end of the file the
// count keeps its value.
bool ModelFileReader::read_count(const Block& block, int& count) {
    count = model_.*(block.table->count);
    std::string field;
    if (in_.read_line(field, count_read_width) && !parse_integer_field(field, count)) return false;
    // The count never claims more rows than the table has, nor fewer than none.
    model_.*(block.table->count) = std::clamp(count, 0, block.table->rows);
    return true;
}

// One record in free format into row `row` of the block's table; a value the record does
// not give (a null value, or one left out by a slash) leaves its cell empty.
bool ModelFileReader::read_record(const Block& block, int row) {
    std::array<ListItem, max_fields> items;
    const std::size_t n = std::min(block.fields.size(), max_fields);
    for (std::size_t i = 0; i < n; ++i) items[i].kind = item_kind(block.fields[i].form);
    if (read_list(in_, std::span(items.data(), n), name_length) != ListStatus::ok) return false;
    const TableInfo& table = *block.table;
    for (std::size_t i = 0; i < n; ++i) {
        const Field& field = block.fields[i];
        if (!items[i].given) continue;
        switch (field.form) {
            case Form::integer:
                tables_.put_integer(table, field.column, row, items[i].integer);
                break;
            case Form::fixed:
                tables_.put_double(table, field.column, row, items[i].real);
                break;
            case Form::text:
                tables_.put_text(table, field.column, row,
                                 format_text_field(items[i].text, name_length));
                break;
        }
    }
    return true;
}

// The value after the beam records; a file of a version without it has "*SECTIONS" there.
bool ModelFileReader::read_eps_t() {
    ListItem item;
    item.kind = ListItemKind::real;
    const ListStatus status = read_list(in_, std::span(&item, 1), name_length);
    if (status == ListStatus::end_of_file) return true;
    if (status == ListStatus::error) {
        msg_obsolete_file(user_, file_name_);
        return false;
    }
    // The field shows only values from 0.01 to 1.1: one outside would be solved with while
    // the field showed another, so it is brought into that range first.
    if (item.given) model_.eps_t_limit = eps_t_limit_in_field_range(item.real);
    if (eps_t_limit_read_) eps_t_limit_read_(model_.eps_t_limit);
    return true;
}

bool ModelFileReader::read_block(const Block& block) {
    in_.read_line(line_buffer_, line_width);
    to_capitals(line_buffer_);
    if (!matches_keyword(line_buffer_, block.keyword)) return fail();
    int count = 0;
    if (!read_count(block, count)) return fail();
    tables_.clear(*block.table);
    const int rows = block.table->rows;
    for (int row = 1; row <= std::min(count, rows); ++row)
        if (!read_record(block, row)) return fail();
    // The records beyond the table's rows would be lost unseen, and a Save would then write
    // the shortened model over the file: the reading ends here, with what fits on screen.
    if (count > rows) {
        msg_too_many_records(user_, block.keyword, rows, file_name_);
        return false;
    }
    return !block.eps_line_follows || read_eps_t();
}

bool ModelFileReader::read() {
    read_header();
    for (const Block& block : blocks)
        if (!read_block(block)) return false;
    fill_model_arrays(user_, tables_, model_, fill_mode_read);
    return true;
}

}  // namespace

bool read_model_file(kit::UserPort& user, InputTables tables, Model& model, std::istream& in,
                     std::string_view file_name, const EpsTLimitRead& eps_t_limit_read) {
    return ModelFileReader(user, tables, model, in, file_name, eps_t_limit_read).read();
}

}  // namespace tarnovel
