// What the tests of the staged data files share: the staging directory, running a tool and
// reading its output, and the text of a PDF document.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tarnovel::testing {

namespace fs = std::filesystem;

inline fs::path stage_dir() {
    return fs::path(TARNOVEL_STAGE_DIR);
}

// Runs a shell command; its standard output, and its exit status in `status`.
inline std::string command_output(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

inline std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Runs of blanks, tabs and line ends as one blank, so that a text found in a PDF does not
// depend on where its lines were broken.
inline std::string single_spaced(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        const bool is_blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (is_blank) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The text of a PDF document in the order it was written, single-spaced.
inline std::string pdf_text(const fs::path& pdf) {
    int status = 0;
    const std::string text = command_output(
        std::string(PDFTOTEXT_PATH) + " -raw -enc UTF-8 " + quoted(pdf) + " -", status);
    EXPECT_EQ(status, 0) << "pdftotext failed on " << pdf;
    return single_spaced(text);
}

// The number of pages of a PDF document, 0 when it cannot be read.
inline int pdf_pages(const fs::path& pdf) {
    int status = 0;
    const std::string info = command_output(std::string(PDFINFO_PATH) + " " + quoted(pdf), status);
    if (status != 0) return 0;
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

}  // namespace tarnovel::testing
