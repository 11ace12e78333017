/*
 * Turns the manual's Markdown source into a styled QTextDocument ready for pagination.
 * read_front_matter splits the source at its first "---" line. build_manual_document then numbers
 * the body's headings and puts a title block and a contents table in front of the body. It parses
 * the whole text as GitHub Markdown, styles blocks, tables and the title block in that order, and
 * replaces each image with a picture rendered from its SVG source. Because the contents table
 * comes before the body, it is the document's first table, and fill_contents_pages later
 * overwrites its placeholder page numbers in heading order.
 */
#include "resources/tools/manual_document.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "resources/tools/svg_rendering.h"

namespace tarnovel::tools {
namespace {

const QColor ink(0x1F, 0x2A, 0x36);
const QColor muted(0x55, 0x60, 0x6E);
const QColor accent(0xC2, 0x5E, 0x00);
const QColor rule(0xC5, 0xCC, 0xD6);
const QColor header_fill(0xF1, 0xF3, 0xF6);
const QString body_family = "DejaVu Sans";
const QString code_family = "DejaVu Sans Mono";
// Written into every contents row so the table is laid out with room for a page number;
// fill_contents_pages replaces it once the pages are known.
const QString page_placeholder = "000";

// Pictures are drawn over this share of the text width; wide ones over more.
constexpr double picture_share = 0.62;
// Used for pictures whose width is more than 1.5 times their height.
constexpr double wide_picture_share = 0.82;
// The logo "welmlogo.png" always gets this share, whatever its shape.
constexpr double logo_share = 0.42;
// Pictures are embedded at this share of the PDF writer's resolution.
constexpr double picture_oversampling = 0.75;
// Example at 1200 dpi: pixels_per_point is 1200 / 72 ≈ 16.67, so a picture 4340 device pixels wide
// is given 4340 × 96 / (72 × 16.67) ≈ 347 as its image width.
constexpr double screen_dpi = 96.0;

// The body font. A letter spacing of a 64th of a device pixel, which cannot be seen, keeps
// the shaper from joining letters into ligatures such as "fi", so that every word of the
// manual can be found as typed when its text is searched or copied.
QFont body_font() {
    QFont font(body_family, 10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

// Leading whitespace is ignored, and the same test both opens and closes a code block.
bool is_fence(const QString& line) {
    return line.trimmed().startsWith("```");
}

// Numbers the chapter (#) and section (##) headings of the body and lists them.
QString number_headings(const QString& body, std::vector<Heading>& headings) {
    // Example: "# Intro" then "## Setup" become "# 1  Intro" and "## 1.1  Setup". A section before
    // any chapter is numbered "0.1". Lines inside code fences are left alone, and "###" lines are
    // not numbered or listed.
    QStringList lines = body.split('\n');
    bool in_code = false;
    int chapter = 0;
    int section = 0;
    for (QString& line : lines) {
        // The toggle comes before the skip, so the closing fence line itself is checked as a
        // heading; it starts with ``` and never matches.
        if (is_fence(line)) in_code = !in_code;
        if (in_code) continue;
        if (line.startsWith("# ")) {
            ++chapter;
            section = 0;
            const QString title = QString::number(chapter) + "  " + line.mid(2).trimmed();
            // The list keeps document order; style_blocks relies on that order to give each
            // heading its block number.
            headings.push_back({1, title});
            line = "# " + title;
        } else if (line.startsWith("## ")) {
            ++section;
            const QString title =
                QString("%1.%2  ").arg(chapter).arg(section) + line.mid(3).trimmed();
            headings.push_back({2, title});
            line = "## " + title;
        }
    }
    return lines.join('\n');
}

QString escaped_cell(QString text) {
    // A "|" in a heading would otherwise split its contents cell into two.
    return text.replace('|', "\\|");
}

// The title block and the table of contents, as Markdown put before the body.
QString front_markdown(const FrontMatter& front, const std::vector<Heading>& headings) {
    // Produces four paragraphs (logo, title, subtitle, version) and then the contents table;
    // style_title styles the first four blocks by position. A missing key gives an empty value.
    QString md = "![Tarnovel](welmlogo.png)\n\n";
    md += front.value("title") + "\n\n" + front.value("subtitle") + "\n\n" +
          front.value("version") + "\n\n";
    // The second column is right-aligned ("--:"). Chapters are shown in bold, and sections are
    // indented by an em space.
    md += "| " + front.value("contents") + " | " + front.value("page") + " |\n|---|--:|\n";
    for (const Heading& h : headings) {
        const QString title =
            h.level == 1 ? "**" + escaped_cell(h.title) + "**" : "\u2003" + escaped_cell(h.title);
        md += "| " + title + " | " + page_placeholder + " |\n";
    }
    return md + "\n";
}

QTextCharFormat font_format(double points, bool bold, const QColor& colour) {
    QTextCharFormat f;
    f.setFontFamilies({body_family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(colour);
    return f;
}

// BlockUnderCursor also takes in the separator before the block. For the document's first block,
// the selection is redone from the block's start to its end.
void merge_block_chars(QTextBlock block, const QTextCharFormat& format) {
    QTextCursor cursor(block);
    cursor.select(QTextCursor::BlockUnderCursor);
    if (block.position() == 0) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.mergeCharFormat(format);
    // The block's own character format is set as well as its text, so both carry the same font.
    cursor.setBlockCharFormat(format);
}

void style_heading(QTextBlock block, int level, double px) {
    QTextBlockFormat bf = block.blockFormat();
    // Both arrays are indexed by heading level 1 to 3; index 0 is never used, because style_blocks
    // passes only levels 1 to 3. Example: a level 2 heading at px 16.67 gets a top margin of 16 ×
    // 16.67 ≈ 267 device pixels and is set in 13.5 pt bold ink.
    const double before[] = {0, 0, 16, 11};
    const double size[] = {0, 19, 13.5, 11};
    bf.setTopMargin(before[level] * px);
    bf.setBottomMargin((level == 1 ? 12 : 5) * px);
    // Each chapter starts a new page.
    if (level == 1) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(bf);
    merge_block_chars(block, font_format(size[level], true, level == 1 ? accent : ink));
}

void style_paragraph(QTextBlock block, double px) {
    QTextBlockFormat bf = block.blockFormat();
    // The lines of a code block share a grey background and have no bottom margin, so the block
    // reads as one shaded area. Other paragraphs get 6 pt spacing and a line height of 118 %.
    if (bf.hasProperty(QTextFormat::BlockCodeFence)) {
        bf.setBackground(QColor(0xF5, 0xF6, 0xF8));
        bf.setLeftMargin(6 * px);
        bf.setBottomMargin(0);
    } else {
        bf.setBottomMargin(6 * px);
        bf.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    }
    QTextCursor(block).setBlockFormat(bf);
}

// Code spans and code blocks in the mono-spaced face; everything else in the body face.
void style_fragments(QTextBlock block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Image fragments are skipped so their image format keeps its name and size.
        if (!fragment.isValid() || fragment.charFormat().isImageFormat()) continue;
        QTextCursor cursor(const_cast<QTextDocument*>(block.document()));
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        // Markdown code spans and code blocks come out of the parser with a fixed-pitch font.
        // Other fragments change only their family, so heading sizes set later are kept.
        if (fragment.charFormat().fontFixedPitch()) {
            f.setFontFamilies({code_family});
            f.setFontPointSize(9);
        } else {
            f.setFontFamilies({body_family});
        }
        cursor.mergeCharFormat(f);
    }
}

void style_table(QTextTable* table, double px, bool contents) {
    QTextTableFormat tf = table->format();
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setCellSpacing(0);
    // The contents table has no border and tighter padding. Other tables get a thin rule-coloured
    // border, and their first row is a header row that is repeated on each page.
    tf.setCellPadding((contents ? 2.5 : 3.5) * px);
    tf.setBorder(contents ? 0 : 0.6 * px);
    tf.setBorderCollapse(true);
    tf.setBorderBrush(rule);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setHeaderRowCount(1);
    tf.setBottomMargin(8 * px);
    tf.setTopMargin(2 * px);
    if (contents)
        tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 88),
                                      QTextLength(QTextLength::PercentageLength, 12)});
    table->setFormat(tf);
    // Row 0 is the header row: white with 14 pt bold in the contents table, and header_fill with
    // bold text elsewhere.
    for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(0, c);
        QTextCharFormat f = cell.format();
        f.setBackground(contents ? QColor(Qt::white) : header_fill);
        cell.setFormat(f);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        if (contents) bold.setFontPointSize(14);
        cursor.mergeCharFormat(bold);
    }
}

QTextTable* first_table(QTextDocument& doc) {
    // Only direct children of the root frame are searched. The first one found is the contents
    // table, because front_markdown puts it before the body.
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    return nullptr;
}

void style_tables(QTextDocument& doc, double px) {
    QTextTable* contents = first_table(doc);
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            style_table(table, px, table == contents);
}

// The title block: the logo, the title, the subtitle and the version.
void style_title(QTextDocument& doc, double px) {
    // Runs after style_blocks, so it replaces the paragraph margins of the first four blocks.
    // Bottom margins are 18, 6, 6 and 28 pt. Block 0 is the logo and keeps its character format;
    // the title is 24 pt bold ink, the subtitle 13 pt muted, and the version 10.5 pt muted.
    const double sizes[] = {0, 24, 13, 10.5};
    QTextBlock block = doc.begin();
    for (int i = 0; i < 4 && block.isValid(); ++i, block = block.next()) {
        QTextBlockFormat bf = block.blockFormat();
        bf.setBottomMargin((i == 0 ? 18 : i == 3 ? 28 : 6) * px);
        QTextCursor(block).setBlockFormat(bf);
        if (i > 0) merge_block_chars(block, font_format(sizes[i], i == 1, i == 1 ? ink : muted));
    }
}

// Each picture's name, its source and the share of the text width it is drawn over.
bool add_pictures(QTextDocument& doc, const QString& pictures_dir, const ManualMeasures& m,
                  QString& error) {
    // Names already rendered, so each picture is drawn once even when it appears several times.
    // Every occurrence still gets its own size and block format.
    QSet<QString> added;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString name = image.name();
            // Only the last suffix is dropped: "a.b.png" is looked up as "a.b.svg" in
            // pictures_dir.
            const QString source = pictures_dir + "/" + QFileInfo(name).completeBaseName() + ".svg";
            // Asks for the SVG's height at width 1000. For example, 500 gives an aspect of 2.0,
            // which is more than 1.5, so the picture uses wide_picture_share. A result of 0 or
            // less means the source is missing or unreadable.
            const int probe = svg_height_for_width(source, 1000);
            if (probe <= 0) {
                error = "no picture source " + source + " for " + name;
                // Returning here leaves the document half changed; build_manual_document then
                // returns without keeping it.
                return false;
            }
            const double aspect = 1000.0 / probe;
            const double share = name == "welmlogo.png" ? logo_share
                                 : aspect > 1.5         ? wide_picture_share
                                                        : picture_share;
            const double width = m.text_width * share;
            const double height = width / aspect;
            if (!added.contains(name)) {
                // Example: a text width of 7000 pixels at share 0.62 gives a drawn width of 4340,
                // and the picture is rendered 3255 pixels wide.
                const int w = static_cast<int>(width * picture_oversampling);
                const QImage picture = render_svg(source, w, static_cast<int>(w / aspect));
                if (picture.isNull()) {
                    error = "cannot draw " + source;
                    return false;
                }
                // The resource is keyed by the name written in the Markdown, so the layout finds
                // it instead of loading a file.
                doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
                added.insert(name);
            }
            // The layout scales the size of an image from screen pixels to the device.
            const double to_screen = screen_dpi / (72.0 * m.pixels_per_point);
            image.setWidth(width * to_screen);
            image.setHeight(height * to_screen);
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
            QTextBlockFormat bf = block.blockFormat();
            // Block margins are in points converted to device pixels. The logo sits left, like the
            // title block, and other pictures are centred.
            bf.setAlignment(name == "welmlogo.png" ? Qt::AlignLeft : Qt::AlignHCenter);
            bf.setTopMargin(4 * m.pixels_per_point);
            bf.setBottomMargin(10 * m.pixels_per_point);
            QTextCursor(block).setBlockFormat(bf);
        }
    }
    return true;
}

void style_blocks(QTextDocument& doc, std::vector<Heading>& headings, double px) {
    // Index into headings, filled in document order. Level 3 headings are styled but take no
    // entry, because number_headings lists only # and ## lines.
    size_t next_heading = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        style_fragments(block);
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= 3) {
            style_heading(block, level, px);
            if (level <= 2 && next_heading < headings.size())
                headings[next_heading++].block = block.blockNumber();
        } else {
            style_paragraph(block, px);
        }
    }
}

}  // namespace

QString FrontMatter::value(const QString& key) const {
    auto it = values.find(key);
    // An absent key gives an empty string.
    return it == values.end() ? QString() : it->second;
}

// Example: "title: Manual @VERSION@" with version "2" stores "Manual 2" under "title". Lines with
// no colon or a colon in the first column are skipped. Only the first colon splits, and a repeated
// key keeps its last value. With no "---" line, the whole source is the body, and its colon lines
// are read as front matter as well.
FrontMatter read_front_matter(const QString& source, const QString& version, QString& body) {
    FrontMatter front;
    const QStringList lines = source.split('\n');
    int i = 0;
    for (; i < lines.size() && lines[i].trimmed() != "---"; ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0) continue;
        QString value = lines[i].mid(colon + 1).trimmed();
        front.values[lines[i].left(colon).trimmed()] = value.replace("@VERSION@", version);
    }
    body = i < lines.size() ? lines.mid(i + 1).join('\n') : source;
    return front;
}

bool build_manual_document(const FrontMatter& front, const QString& body,
                           const QString& pictures_dir, const ManualMeasures& measures,
                           ManualDocument& manual, QString& error) {
    // Headings are numbered before the front Markdown is made, because the contents table lists
    // the numbered titles.
    manual.headings.clear();
    const QString numbered = number_headings(body, manual.headings);
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(body_font());
    doc->setMarkdown(front_markdown(front, manual.headings) + numbered,
                     QTextDocument::MarkdownDialectGitHub);
    // With no margin, the document's width is exactly the text column set by paginate.
    doc->setDocumentMargin(0);
    const double px = measures.pixels_per_point;
    style_blocks(*doc, manual.headings, px);
    style_tables(*doc, px);
    style_title(*doc, px);
    if (!add_pictures(*doc, pictures_dir, measures, error)) return false;
    // A heading with block -1 matched no level 1 or 2 block while styling.
    for (const Heading& h : manual.headings)
        if (h.block < 0) {
            error = "heading not found in the document: " + h.title;
            return false;
        }
    // The document is handed over only on success; on failure it is freed when doc goes out of
    // scope.
    manual.document = std::move(doc);
    return true;
}

void fill_contents_pages(ManualDocument& manual, const std::vector<int>& heading_pages) {
    QTextTable* contents = first_table(*manual.document);
    if (contents == nullptr) return;
    for (size_t i = 0; i < heading_pages.size(); ++i) {
        // Row 0 is the header, so the page of heading i goes in row i + 1. Page numbers beyond the
        // table's rows are ignored.
        const int row = static_cast<int>(i) + 1;
        if (row >= contents->rows()) break;
        QTextTableCell cell = contents->cellAt(row, 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(heading_pages[i]));
    }
}

}  // namespace tarnovel::tools
