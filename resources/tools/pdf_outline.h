// The outline (bookmarks) of a PDF file: the chapters and sections of the manual, which the
// PDF writer of Qt does not make. It is added to the finished file as an incremental update,
// so the file written by Qt stays as it is, byte for byte, in front of the update.
#pragma once

#include <QString>
#include <vector>

namespace tarnovel::tools {

struct OutlineEntry {
    int level = 1;  // 1 chapter, 2 section (under the chapter before it)
    QString title;
    int page = 1;    // from 1
    double top = 0;  // PDF user space, from the page's bottom edge
};

// Appends the outline to the PDF file and makes viewers open it with the outline shown.
// False, with a message, when the file is not laid out as the writer of Qt lays it out.
bool add_pdf_outline(const QString& path, const std::vector<OutlineEntry>& entries, QString& error);

}  // namespace tarnovel::tools
