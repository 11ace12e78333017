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
// gives its default suffix. The dialog has asked about the name with that suffix; a rule of
// its own here made another name of it (".model" became ".model.inp").
bool has_dot(const std::filesystem::path& path) {
    return path.filename().string().find('.') != std::string::npos;
}

// The file a dialog's name stands for: trailing blanks are no part of a name (the program's
// names never end in one, and the user who types "keep.inp " means keep.inp), and a name
// without a dot gets the first filter's extension. Empty for a name of blanks only.
std::filesystem::path name_of_file(const std::string& chosen, int flags,
                                   const std::vector<FileFilter>& filters) {
    const std::size_t end = chosen.find_last_not_of(' ');
    if (end == std::string::npos) return {};
    std::filesystem::path path(chosen.substr(0, end + 1));
    if ((flags & file_add_extension) && !has_dot(path) && !filters.empty())
        path += extension_of(filters.front().pattern);
    return path;
}

// Whether writing the file would replace one that a save dialog with the question before
// replacing a file has not asked about.
bool replaces_unasked(int flags, const std::filesystem::path& path) {
    std::error_code error;
    return (flags & file_save) && (flags & file_confirm_overwrite) &&
           std::filesystem::exists(path, error);
}

// The question before a file is replaced, in the words of the Qt dialog's; true for Yes.
bool asked_to_replace(Kit& kit, const std::filesystem::path& path, const std::string& title) {
    const std::string text =
        path.filename().string() + " already exists.\nDo you want to replace it?";
    return kit.message_box(Buttons::yes_no, Icon::exclamation, 2, text, title) == Answer::yes;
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
    std::filesystem::path path;
    for (;;) {
        const std::optional<std::string> chosen = presenter_->select_file(*this, request);
        path = chosen ? name_of_file(*chosen, flags, request.filters) : std::filesystem::path();
        if (path.empty()) {
            last_file_answer_ = 0;
            return false;
        }
        // The dialog asked before replacing the file it named; a file of another name, the
        // one the dialog's name becomes here, is asked about now. No shows the dialog again.
        if (path.string() == *chosen || !replaces_unasked(flags, path) ||
            asked_to_replace(*this, path, title))
            break;
        request.initial_name = path.string();
    }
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
