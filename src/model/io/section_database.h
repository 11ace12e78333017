// The section database "Profile_mm.dat": named cross-sections with their plate dimensions
// bo, to, hw, tw, bu, tu, r [mm]. "Read Database" fills the dimensions of every Sections
// row whose name the database holds.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <string_view>

#include "kit/user_port.h"
#include "model/input_tables.h"
#include "model/model.h"

namespace tarnovel {

constexpr std::string_view section_database_file_name = "Profile_mm.dat";

// The dimensions of a database record; a value that a slash left out is not given.
struct SectionDimensions {
    std::array<double, 7> values{};
    std::array<bool, 7> given{};
};

// Searches the database text from its start: the title line, the count n, then n records
// of a name and seven numbers. The first record whose name, cut to 15 characters and with
// its leading and trailing blanks stripped, equals `name` (case counts) is the match. A
// record that cannot be read, or the end of the text, ends the search without a match; a
// match with a value that is not a finite number (NaN, Inf, beyond the range) is none.
std::optional<SectionDimensions> find_section(std::istream& database, std::string_view name);

// For each row in use of the Sections table (the leading rows whose "Sec. No." holds
// data; the table is not sorted), looks up its "Profil" name without its leading and
// trailing blanks and puts the seven dimensions into columns 3-9; a name the database does
// not hold gets the box "None Standard Section " + name. Sets n_sections.
void read_section_database(kit::UserPort& user, InputTables tables, Model& model,
                           std::istream& database);

// Opens start_dir/Profile_mm.dat and reads it as above; when it cannot be opened, the box
// "Error when opening file PROFILE_MM.DAT" and nothing changes.
void read_section_database(kit::UserPort& user, InputTables tables, Model& model,
                           const std::filesystem::path& start_dir);

}  // namespace tarnovel
