/*
 * Adds a bookmark outline to a finished PDF file without rewriting it. read_facts finds the last
 * trailer, its /Size, /Root and /Info, the catalog's dictionary and the page objects listed in the
 * first array of the page-tree dictionary. add_pdf_outline then appends an update: a copy of the
 * catalog under the same number with /Outlines added, an outline root numbered by the old /Size,
 * and one item per entry after it. A cross-reference section and a trailer follow, and the
 * trailer's /Prev points to the old cross-reference section, so readers take the new catalog.
 */
#include "resources/tools/pdf_outline.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace tarnovel::tools {
namespace {

// The object references the outline needs from the finished file.
struct PdfFacts {
    // Byte offset of the old cross-reference section, read after the last "startxref".
    qint64 previous_xref = -1;
    int size = 0;            // objects 0..size-1 exist
    int root = 0;            // the catalog
    int info = 0;            // 0 when there is none
    QByteArray catalog;      // the catalog's dictionary, without << and >>
    std::vector<int> pages;  // page objects in order
};

int reference_after(const QByteArray& text, const char* key) {
    // Example: "/Root 12 0 R" gives 12. Only references with generation 0 match, and no match
    // gives 0.
    const QRegularExpression re(QString(key) + "\\s+(\\d+)\\s+0\\s+R");
    const auto match = re.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The dictionary of object n: the text between its outermost << and >>.
QByteArray object_dictionary(const QByteArray& pdf, int n) {
    // The object header must start a line, so "15 0 obj" is never matched as "5 0 obj".
    const QRegularExpression re(QString("(^|[\\r\\n])%1 0 obj").arg(n));
    const auto match = re.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) return {};
    qsizetype at = pdf.indexOf("<<", match.capturedEnd());
    if (at < 0) return {};
    const qsizetype start = at + 2;
    // Nested "<<" raise the depth and ">>" lower it, so the scan stops at the ">>" that closes the
    // first "<<".
    int depth = 1;
    for (at = start; at + 1 < pdf.size() && depth > 0; ++at) {
        if (pdf[at] == '<' && pdf[at + 1] == '<')
            ++depth, ++at;
        else if (pdf[at] == '>' && pdf[at + 1] == '>')
            --depth, ++at;
    }
    return depth == 0 ? pdf.mid(start, at - 1 - start - 1) : QByteArray();
}

bool read_facts(const QByteArray& pdf, PdfFacts& f, QString& error) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (startxref < 0 || trailer < 0 || trailer > startxref) {
        error = "no trailer in the PDF file";
        return false;
    }
    f.previous_xref =
        pdf.mid(startxref + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    const QByteArray trailer_text = pdf.mid(trailer, startxref - trailer);
    const auto size =
        QRegularExpression("/Size\\s+(\\d+)").match(QString::fromLatin1(trailer_text));
    f.size = size.hasMatch() ? size.captured(1).toInt() : 0;
    f.root = reference_after(trailer_text, "/Root");
    f.info = reference_after(trailer_text, "/Info");
    f.catalog = object_dictionary(pdf, f.root);
    const int pages = reference_after(f.catalog, "/Pages");
    const QByteArray kids = object_dictionary(pdf, pages);
    const qsizetype open = kids.indexOf('[');
    const qsizetype close = kids.indexOf(']', open);
    // A missing /Size, /Root, catalog or page array each gives the same message.
    if (f.size <= 0 || f.root <= 0 || f.catalog.isEmpty() || open < 0 || close < 0) {
        error = "the PDF file is not laid out as expected";
        return false;
    }
    auto it = QRegularExpression("(\\d+)\\s+0\\s+R")
                  .globalMatch(QString::fromLatin1(kids.mid(open, close - open)));
    while (it.hasNext()) f.pages.push_back(it.next().captured(1).toInt());
    if (f.pages.empty()) {
        error = "no pages in the PDF file";
        return false;
    }
    return true;
}

// A text string of PDF in UTF-16 with its byte-order mark, as hexadecimal digits.
QByteArray pdf_text(const QString& text) {
    // Each UTF-16 code unit becomes four hex digits after the FEFF mark; for example, "Ä" gives
    // <FEFF00C4>.
    QByteArray bytes("FEFF");
    for (QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return "<" + bytes + ">";
}

QByteArray ref(int n) {
    return QByteArray::number(n) + " 0 R";
}

struct Node {
    int parent = -1;  // index of the parent entry, -1 for the outline's root
    std::vector<int> children;
};

}  // namespace

bool add_pdf_outline(const QString& path, const std::vector<OutlineEntry>& entries,
                     QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return false;
    }
    const QByteArray pdf = file.readAll();
    file.close();
    PdfFacts f;
    if (!read_facts(pdf, f, error)) return false;

    // The tree: sections under the chapter before them.
    const int n = static_cast<int>(entries.size());
    std::vector<Node> nodes(n);
    std::vector<int> top;
    int chapter = -1;
    // A section with a chapter before it goes under that chapter. Anything else is a top-level
    // entry and becomes the parent of the sections that follow it; for example, levels 2, 2, 1 put
    // entry 1 under entry 0.
    for (int i = 0; i < n; ++i) {
        if (entries[i].level > 1 && chapter >= 0) {
            nodes[i].parent = chapter;
            nodes[chapter].children.push_back(i);
        } else {
            chapter = i;
            top.push_back(i);
        }
    }
    // New objects take numbers from the old /Size up. Example: with /Size 40 and 3 entries, the
    // outline is 40, the entries are 41 to 43, and the new /Size is 44.
    const int outline = f.size;
    auto object_of = [&](int i) { return outline + 1 + i; };
    auto siblings = [&](int i) -> const std::vector<int>& {
        return nodes[i].parent < 0 ? top : nodes[nodes[i].parent].children;
    };

    // The leading newline keeps the first new object off the old file's last line.
    QByteArray update = "\n";
    std::vector<std::pair<int, qint64>> offsets;
    auto add_object = [&](int number, const QByteArray& dictionary) {
        // Offsets count from the start of the file, since the update is appended to the old bytes.
        offsets.push_back({number, pdf.size() + update.size()});
        update += QByteArray::number(number) + " 0 obj\n<<" + dictionary + ">>\nendobj\n";
    };
    add_object(f.root, f.catalog + "\n/Outlines " + ref(outline) + "\n/PageMode /UseOutlines\n");
    // /Count is the total number of items, so all items start open.
    QByteArray root = "\n/Type /Outlines\n/Count " + QByteArray::number(n) + "\n";
    if (!top.empty())
        root += "/First " + ref(object_of(top.front())) + "\n/Last " + ref(object_of(top.back())) +
                "\n";
    add_object(outline, root);
    for (int i = 0; i < n; ++i) {
        const OutlineEntry& e = entries[i];
        // Page numbers start at 1 and are clamped into the file's page range.
        const int page = f.pages[std::clamp(e.page, 1, static_cast<int>(f.pages.size())) - 1];
        QByteArray d = "\n/Title " + pdf_text(e.title) + "\n/Parent " +
                       ref(nodes[i].parent < 0 ? outline : object_of(nodes[i].parent)) +
                       "\n/Dest [" + ref(page) + " /XYZ 0 " + QByteArray::number(e.top, 'f', 1) +
                       " null]\n";
        const std::vector<int>& row = siblings(i);
        const auto at = std::find(row.begin(), row.end(), i) - row.begin();
        if (at > 0) d += "/Prev " + ref(object_of(row[at - 1])) + "\n";
        if (at + 1 < static_cast<qsizetype>(row.size()))
            d += "/Next " + ref(object_of(row[at + 1])) + "\n";
        if (!nodes[i].children.empty())
            d += "/First " + ref(object_of(nodes[i].children.front())) + "\n/Last " +
                 ref(object_of(nodes[i].children.back())) + "\n/Count " +
                 QByteArray::number(static_cast<int>(nodes[i].children.size())) + "\n";
        add_object(object_of(i), d);
    }

    // The cross-reference section of the update: the catalog, then the outline's objects.
    const qint64 xref = pdf.size() + update.size();
    // Two subsections: the catalog alone, then the outline and its n items, whose numbers are
    // consecutive because they were added in that order after the catalog.
    update += "xref\n" + QByteArray::number(f.root) + " 1\n";
    // Each entry is a 10-digit offset, generation 00000 and "n", ended by " \n" to make 20 bytes.
    update += QByteArray::number(offsets[0].second).rightJustified(10, '0') + " 00000 n \n";
    update += QByteArray::number(outline) + " " + QByteArray::number(n + 1) + "\n";
    for (size_t k = 1; k < offsets.size(); ++k)
        update += QByteArray::number(offsets[k].second).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(outline + n + 1) + "\n/Root " +
              ref(f.root) + "\n";
    if (f.info > 0) update += "/Info " + ref(f.info) + "\n";
    update += "/Prev " + QByteArray::number(f.previous_xref) + "\n>>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";

    // Append mode writes after the original bytes, leaving them as they are.
    if (!file.open(QIODevice::Append) || file.write(update) != update.size()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tarnovel::tools
