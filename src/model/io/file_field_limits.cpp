#include "model/io/file_field_limits.h"

#include <cmath>
#include <limits>

#include "model/fortran_format.h"
#include "model/io/fortran_output.h"
#include "model/io/model_file_layout.h"

namespace tarnovel {
namespace {

using namespace model_file;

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

}  // namespace

std::string too_wide_for_file_text(const TableInfo& table, int column, int row, double value) {
    const Field* field = field_of(table, column);
    if (field == nullptr || written(*field, value).find('*') == std::string::npos) return {};
    return "Value too wide for the model file: " + cell_place(table, column, row) +
           " - the field holds " + field_range(*field);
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
                const std::string why = too_wide_for_file_text(table, field.column, row, value);
                if (why.empty()) continue;
                user.message_box(kit::Buttons::ok, kit::Icon::exclamation, 1, why, "Error");
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarnovel
