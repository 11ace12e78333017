// The manual as a styled text document: its Markdown source with numbered chapter and
// section headings, a title block and a table of contents in front, laid out with the
// manual's fonts and spacing, and the program's pictures drawn from their SVG sources.
#pragma once

#include <QString>
#include <QTextDocument>
#include <map>
#include <memory>
#include <vector>

namespace tarnovel::tools {

// The words of the manual that are not in its body, from the "key: value" lines before the
// "---" line at the top of the source; "@VERSION@" in a value stands for the version.
struct FrontMatter {
    std::map<QString, QString> values;
    QString value(const QString& key) const;
};

// Splits a source into its front matter and its Markdown body.
FrontMatter read_front_matter(const QString& source, const QString& version, QString& body);

// A heading of the body: level 1 (a chapter, which starts a page) or 2 (a section), its
// title with its number, and its block in the document once it is built.
struct Heading {
    int level = 0;
    QString title;
    int block = -1;
};

struct ManualDocument {
    std::unique_ptr<QTextDocument> document;
    std::vector<Heading> headings;
};

// Measures of the layout: device pixels of the PDF writer per typographic point, and the
// width of the text column in device pixels.
struct ManualMeasures {
    double pixels_per_point = 1.0;
    double text_width = 0.0;
};

// Builds the document. Pictures named "NAME.png" in the body are drawn from "NAME.svg" in
// the pictures directory; a missing or unreadable one makes the build fail with a message.
bool build_manual_document(const FrontMatter& front, const QString& body,
                           const QString& pictures_dir, const ManualMeasures& measures,
                           ManualDocument& manual, QString& error);

// Writes the page number of each heading into the table of contents; the numbers stand
// right-aligned in cells of fixed width, so the layout keeps its height.
void fill_contents_pages(ManualDocument& manual, const std::vector<int>& heading_pages);

}  // namespace tarnovel::tools
