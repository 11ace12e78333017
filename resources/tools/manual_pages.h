// The manual's pages: the document laid out on A4 pages, each heading kept on the page of
// what follows it, and the pages drawn into the PDF file with a footer.
#pragma once

#include <QPdfWriter>
#include <QString>
#include <vector>

#include "resources/tools/manual_document.h"

namespace tarnovel::tools {

// The text area of an A4 page in the writer's device pixels, and where it lies on the page.
struct PageFrame {
    double left = 0, top = 0, width = 0, height = 0;
    double pixels_per_point = 1.0;
    double page_height_points = 0;
};

PageFrame a4_page_frame(QPdfWriter& writer);

// Where a heading lands: its page (from 1) and its top in points from the page's top edge.
struct HeadingPlace {
    int page = 0;
    double top_points = 0;
};

// Lays the document out in pages of the frame. A heading that would stand last on a page,
// apart from what follows it, starts the next page instead. Returns the place of every
// numbered heading.
std::vector<HeadingPlace> paginate(ManualDocument& manual, QPdfWriter& writer,
                                   const PageFrame& frame);

// Draws every page, with a footer that holds the given text and "page_word N".
void print_pages(QTextDocument& document, QPdfWriter& writer, const PageFrame& frame,
                 const QString& footer, const QString& page_word);

}  // namespace tarnovel::tools
