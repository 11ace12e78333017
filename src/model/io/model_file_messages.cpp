/*
 * Builds the model file's message boxes: each joins a fixed text, a carriage return and the file
 * name with its trailing blanks cut, and shows it with an OK button, the exclamation icon and the
 * given caption.
 */
#include "model/io/model_file_messages.h"

namespace tarnovel {
namespace {

void file_box(kit::UserPort& user, const std::string& text, std::string_view file_name,
              const char* caption) {
    user.message_box(kit::Buttons::ok, kit::Icon::exclamation, 1,
                     text + '\r' + trimmed_file_name(file_name), caption);
}

}  // namespace

std::string trimmed_file_name(std::string_view name) {
    // An empty or all-blank name gives npos and so an empty result; "a.dat  " gives end 4 and so
    // "a.dat".
    const std::size_t end = name.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{}
                                                     : name.substr(0, end + 1));
}

void msg_file_error(kit::UserPort& user, std::string_view file_name) {
    file_box(user, "Error when opening or reading file:", file_name, "Error");
}

void msg_previous_version(kit::UserPort& user, std::string_view file_name) {
    file_box(user, "Warning previous version data file:", file_name, "Warning");
}

void msg_obsolete_file(kit::UserPort& user, std::string_view file_name) {
    file_box(user, "Error Obsolete Data file:", file_name, "Error");
}

void msg_too_many_records(kit::UserPort& user, std::string_view keyword, int rows,
                          std::string_view file_name) {
    // The keyword is the one from the block layout, not the line read from the file.
    file_box(user,
             "Error block " + std::string(keyword) + " has more records than its table's " +
                 std::to_string(rows) + " rows in file:",
             file_name, "Error");
}

}  // namespace tarnovel
