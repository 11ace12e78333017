// File dialogs: the filter list, the extension rule and the current directory; documents
// handed to the desktop's viewer.
#include <filesystem>
#include <system_error>

#include "kit/kit.h"

namespace kit {
namespace {

// ".inp" of "*.inp"; "" for "*.*", "*" or a pattern without a plain extension.
std::string extension_of(const std::string& pattern) {
    const size_t dot = pattern.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string ext = pattern.substr(dot);
    if (ext.size() < 2 || ext.find_first_of("*?;") != std::string::npos) return {};
    return ext;
}

// Whether the file name holds a dot; one that does gets no extension, as the Qt dialog
// gives its default suffix. The dialog asks about the name with that suffix, so a rule of
// its own here would write a file the dialog did not ask about (".model" became
// ".model.inp").
bool has_dot(const std::filesystem::path& path) {
    return path.filename().string().find('.') != std::string::npos;
}

}  // namespace

std::vector<FileFilter> parse_file_filters(const std::string& list) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = list.find('|'); bar != std::string::npos; bar = list.find('|', start)) {
        parts.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

bool Kit::select_file(const std::string& filter_list, int flags, std::string& name,
                      const std::string& title) {
    FileRequest request{parse_file_filters(filter_list), flags, name, title};
    std::error_code error;
    const std::filesystem::path before = std::filesystem::current_path(error);
    std::optional<std::string> chosen = presenter_->select_file(*this, request);
    if (!chosen || chosen->empty()) {
        last_file_answer_ = 0;
        return false;
    }
    // The name is taken as the dialog gave it, blanks included: a save dialog asks about
    // that very file before it is replaced, so the file written must be that one.
    std::filesystem::path path(*chosen);
    if ((flags & file_add_extension) && !has_dot(path) && !request.filters.empty())
        path += extension_of(request.filters.front().pattern);
    name = path.string();
    last_file_answer_ = 1;
    if (flags & file_keep_directory)
        std::filesystem::current_path(std::filesystem::absolute(path, error).parent_path(), error);
    else if (!before.empty())
        std::filesystem::current_path(before, error);
    return true;
}

bool Kit::open_document(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return presenter_->open_document(path);
}

}  // namespace kit
