#include "model/io/file_field_limits.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/fortran_format.h"
#include "model/io/fortran_output.h"
#include "model/io/model_file_layout.h"
#include "model/sound_values.h"

namespace tarnovel {
namespace {

using namespace model_file;

constexpr double relative_change_kept = 1e-3;

const Field* field_of(const TableInfo& table, int column) {
    for (const Block& block : blocks)
        if (block.table->grid == table.grid)
            for (const Field& field : block.fields)
                if (field.column == column && field.form != Form::text) return &field;
    return nullptr;
}

// An integer cell holds an int; anything beyond the range of long long cannot fit anyway.
long long as_integer(double value) {
    if (!(std::fabs(value) < 9.0e18)) return std::numeric_limits<long long>::max();
    return static_cast<long long>(value);
}

// The text the writer puts into the field; asterisks when the value does not fit.
std::string written(const Field& field, double value) {
    if (field.form == Form::integer) return format_integer_field(as_integer(value), field.width);
    return format_fixed_field(value, field.width, field.decimals);
}

// The smallest and the largest value the field holds, as the file writes them: one digit
// fewer for the minus sign.
std::string field_range(const Field& field) {
    if (field.form == Form::integer)
        return "-" + std::string(field.width - 1, '9') + " to " + std::string(field.width, '9');
    const std::string decimals = std::string(field.decimals, '9');
    const int before_point = field.width - field.decimals - 1;
    const std::string point = field.decimals > 0 ? "." : "";
    return "-" + std::string(before_point - 1, '9') + point + decimals + " to " +
           std::string(before_point, '9') + point + decimals;
}

// What the reader gives back for the text the writer puts into a field.
double read_back(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The cells show more decimals than some fields keep (qz: 3 shown, 2 kept): a load of
// 0.015 kN/m written as 0.01 would open as two thirds of itself. A value the field changes
// by more than one part in a thousand is no longer the value the user gave.
bool changed_by_rounding(double value, double back) {
    return std::fabs(back - value) > relative_change_kept * std::fabs(value);
}

std::string what_the_field_keeps(const Field& field, const std::string& text) {
    const std::string decimals =
        std::to_string(field.decimals) + (field.decimals == 1 ? " decimal" : " decimals");
    return " - the field keeps " + decimals + " and would hold " +
           text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::string too_wide_for_file_text(const TableInfo& table, int column, int row, double value) {
    const Field* field = field_of(table, column);
    if (field == nullptr || written(*field, value).find('*') == std::string::npos) return {};
    return "Value too wide for the model file: " + cell_place(table, column, row) +
           " - the field holds " + field_range(*field);
}

std::string changed_in_file_text(const TableInfo& table, int column, int row, double value) {
    const Field* field = field_of(table, column);
    // An integer field writes the cell's whole number as it is; NaN and the infinities are
    // written as words that read back as themselves.
    if (field == nullptr || field->form != Form::fixed || !std::isfinite(value)) return {};
    const std::string text = written(*field, value);
    if (text.find('*') != std::string::npos) return {};
    const double back = read_back(text);
    if (value != 0.0 && back == 0.0)
        return "Value lost in the model file: " + cell_place(table, column, row) +
               what_the_field_keeps(*field, text);
    if (meaningless_value_text(table, column, row, value).empty() &&
        !meaningless_value_text(table, column, row, back).empty())
        return "Value changed by the model file: " + cell_place(table, column, row) +
               what_the_field_keeps(*field, text) + ", which Solve refuses";
    if (changed_by_rounding(value, back))
        return "Value changed by the model file: " + cell_place(table, column, row) +
               what_the_field_keeps(*field, text);
    return {};
}

std::string file_field_text(const TableInfo& table, int column, int row, double value) {
    std::string why = too_wide_for_file_text(table, column, row, value);
    return why.empty() ? changed_in_file_text(table, column, row, value) : why;
}

bool model_fits_file(kit::UserPort& user, InputTables tables) {
    for (const Block& block : blocks) {
        const TableInfo& table = *block.table;
        for (int row = 1; row <= tables.row_capacity(table); ++row) {
            if (!tables.holds_data(table, 1, row)) continue;
            for (const Field& field : block.fields) {
                if (field.form == Form::text || !tables.holds_data(table, field.column, row))
                    continue;
                const double value = field.form == Form::integer
                                         ? tables.get_integer(table, field.column, row)
                                         : tables.get_double(table, field.column, row);
                const std::string why = file_field_text(table, field.column, row, value);
                if (why.empty()) continue;
                user.message_box(kit::Buttons::ok, kit::Icon::exclamation, 1, why, "Error");
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarnovel
