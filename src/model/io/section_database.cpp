#include "model/io/section_database.h"

#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "model/input_tables.h"
#include "model/io/list_directed.h"
#include "model/io/text_input.h"
#include "model/text_fields.h"

namespace tarnovel {
namespace {

constexpr int name_length = 15;
constexpr int title_width = 80;

// The text without its leading and trailing blanks (bytes of 32 or less); "" when blank.
std::string stripped(std::string_view text) {
    int first = 1, last = 0, length = 0;
    trim_bounds(text, first, last, length);
    return length > 0 ? std::string(text.substr(first - 1, length)) : std::string();
}

// Reads the count after the title line; 0 when there is none.
int record_count(TextInput& in) {
    std::string title;
    if (!in.read_line(title, title_width)) return 0;
    ListItem count;
    count.kind = ListItemKind::integer;
    if (read_list(in, std::span(&count, 1), name_length) != ListStatus::ok || !count.given)
        return 0;
    return count.integer;
}

void put_dimensions(InputTables tables, int row, const SectionDimensions& d) {
    for (int c = 0; c < 7; ++c)
        if (d.given[c]) tables.put_double(section_table, c + 3, row, d.values[c]);
}

}  // namespace

std::optional<SectionDimensions> find_section(std::istream& database, std::string_view name) {
    database.clear();
    database.seekg(0);
    if (!database) return std::nullopt;
    TextInput in(database);
    const int n = record_count(in);
    // Each record takes at least one line, so the end of the text ends any count.
    for (int j = 1; j <= n; ++j) {
        std::array<ListItem, 8> items;
        items[0].kind = ListItemKind::text;
        for (int i = 1; i < 8; ++i) items[i].kind = ListItemKind::real;
        if (read_list(in, items, name_length) != ListStatus::ok) return std::nullopt;
        if (stripped(items[0].text) != name) continue;
        SectionDimensions d;
        for (int i = 0; i < 7; ++i) {
            d.values[i] = items[i + 1].real;
            d.given[i] = items[i + 1].given;
            // NaN, Inf or a number beyond the range is no plate dimension: the row keeps
            // its values and gets the box of a name the database does not hold.
            if (d.given[i] && !std::isfinite(d.values[i])) return std::nullopt;
        }
        return d;
    }
    return std::nullopt;
}

void read_section_database(kit::UserPort& user, InputTables tables, Model& model,
                           std::istream& database) {
    model.n_sections = table_row_count(tables, section_table);
    for (int row = 1; row <= model.n_sections; ++row) {
        const std::string name = stripped(tables.get_text(section_table, 2, row, name_length));
        if (const auto found = find_section(database, name)) {
            put_dimensions(tables, row, *found);
        } else {
            user.message_box(kit::Buttons::ok, kit::Icon::exclamation, 1,
                             "None Standard Section " + name, "Information");
        }
    }
}

void read_section_database(kit::UserPort& user, InputTables tables, Model& model,
                           const std::filesystem::path& start_dir) {
    const std::filesystem::path path = start_dir / section_database_file_name;
    std::error_code error;
    std::ifstream database;
    // Only a regular file: a directory of that name, a device or a pipe is no database.
    if (std::filesystem::is_regular_file(path, error)) database.open(path, std::ios::binary);
    if (!database.is_open()) {
        user.message_box(kit::Buttons::ok, kit::Icon::stop, 1,
                         "Error when opening file PROFILE_MM.DAT", "Error");
        return;
    }
    read_section_database(user, tables, model, database);
}

}  // namespace tarnovel
