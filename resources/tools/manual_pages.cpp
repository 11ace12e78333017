/*
 * Lays the manual's document out on A4 pages and draws them into a QPdfWriter. a4_page_frame must
 * come first: it sets the writer's page size and gives the text area in device pixels. The
 * document is one long column, and page n is the slice from n × frame height to (n + 1) × frame
 * height. paginate binds the layout to the writer, forces a page break before each heading left at
 * the foot of a page, and reports where each listed heading lands. print_pages draws each slice of
 * the column with a footer.
 */
#include "resources/tools/manual_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace tarnovel::tools {
namespace {

constexpr double margin_mm = 22.0;
constexpr double footer_gap_mm = 9.0;
// Each round moves at most one heading, so at most this many headings are moved.
constexpr int most_layout_rounds = 60;

double mm_to_pixels(double mm, int resolution) {
    return mm / 25.4 * resolution;
}

// Zero-based. Example: with a page height of 1000, y = 2500 is on page 2.
int page_of(double y, double page_height) {
    return static_cast<int>(std::floor(y / page_height));
}

// The first heading whose following block starts on a later page, or an invalid block.
QTextBlock stranded_heading(QTextDocument& doc, double page_height) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        const QTextBlock next = block.next();
        if (!next.isValid()) continue;
        const QRectF here = layout->blockBoundingRect(block);
        const QRectF there = layout->blockBoundingRect(next);
        // The +1 keeps a block that starts exactly on a page's top edge on that page.
        const int heading_page = page_of(here.top() + 1, page_height);
        // A next block that starts within 40 device pixels of the page's end also counts as being
        // on the later page.
        if (page_of(there.top() + 1, page_height) > heading_page ||
            page_of(there.top() + 40, page_height) > heading_page)
            return block;
    }
    return {};
}

}  // namespace

PageFrame a4_page_frame(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With zero margins the full page rectangle is the paper, and the text area is placed by hand.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const int resolution = writer.resolution();
    const QRect full = writer.pageLayout().fullRectPixels(resolution);
    PageFrame f;
    // Example at 1200 dpi: 22 mm is about 1039 pixels. The top margin is 19.8 mm, and 31 mm is
    // left at the bottom, with the footer drawn in the last 9 mm of that.
    f.left = mm_to_pixels(margin_mm, resolution);
    f.top = mm_to_pixels(margin_mm * 0.9, resolution);
    f.width = full.width() - 2 * f.left;
    f.height = full.height() - f.top - mm_to_pixels(margin_mm + footer_gap_mm, resolution);
    f.pixels_per_point = resolution / 72.0;
    f.page_height_points = writer.pageLayout().fullRectPoints().height();
    return f;
}

std::vector<HeadingPlace> paginate(ManualDocument& manual, QPdfWriter& writer,
                                   const PageFrame& frame) {
    QTextDocument& doc = *manual.document;
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setPageSize(QSizeF(frame.width, frame.height));
    // Changing a block's format reflows everything after it, so each round searches again from the
    // first block.
    for (int round = 0; round < most_layout_rounds; ++round) {
        QTextBlock block = stranded_heading(doc, frame.height);
        if (!block.isValid()) break;
        QTextBlockFormat f = block.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(f);
    }
    std::vector<HeadingPlace> places;
    for (const Heading& h : manual.headings) {
        // h.block was set by build_manual_document. The top is measured from the paper's edge,
        // including the top margin, and is converted to points.
        const QRectF rect = doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(h.block));
        const int page = page_of(rect.top() + 1, frame.height);
        const double top = frame.top + rect.top() - page * frame.height;
        places.push_back({page + 1, top / frame.pixels_per_point});
    }
    return places;
}

void print_pages(QTextDocument& doc, QPdfWriter& writer, const PageFrame& frame,
                 const QString& footer, const QString& page_word) {
    QPainter painter(&writer);
    const int pages = doc.pageCount();
    QFont footer_font("DejaVu Sans", 8);
    footer_font.setPointSizeF(8);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) writer.newPage();
        // The slice of the long column that belongs to this page; the translation moves it into
        // the page's text area.
        const QRectF area(0, page * frame.height, frame.width, frame.height);
        painter.save();
        painter.translate(frame.left, frame.top - page * frame.height);
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        // The footer rule lies 4 pt below the text area, with the text 3 pt below the rule.
        const double y = frame.top + frame.height + 4 * frame.pixels_per_point;
        painter.setPen(QPen(QColor(0xC5, 0xCC, 0xD6), 0.6 * frame.pixels_per_point));
        painter.drawLine(QPointF(frame.left, y), QPointF(frame.left + frame.width, y));
        painter.setFont(footer_font);
        painter.setPen(QColor(0x55, 0x60, 0x6E));
        const QRectF line(frame.left, y + 3 * frame.pixels_per_point, frame.width,
                          14 * frame.pixels_per_point);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, footer);
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                         page_word + " " + QString::number(page + 1));
    }
    painter.end();
}

}  // namespace tarnovel::tools
