// tarnovel_render_manual SOURCE.md OUT.pdf PICTURES_DIR VERSION
// Makes one help document of the program: the Markdown source, with its front matter (the
// title, the words of the contents and the footer) and the pictures drawn from their SVG
// sources, laid out on A4 pages into a PDF file whose text can be selected and searched,
// with the chapters and sections as the PDF's outline.
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>

#include "resources/tools/manual_document.h"
#include "resources/tools/manual_pages.h"
#include "resources/tools/pdf_outline.h"
#include "resources/tools/svg_rendering.h"

namespace {

using namespace tarnovel::tools;

constexpr int pdf_resolution = 300;

int fail(const QString& what) {
    std::fprintf(stderr, "tarnovel_render_manual: %s\n", qPrintable(what));
    return 1;
}

bool read_text(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    text.remove('\r');
    return true;
}

// Lays the document out twice: the page numbers of the contents are known after the first
// layout, and writing them in changes no height.
std::vector<OutlineEntry> write_pdf(ManualDocument& manual, const FrontMatter& front,
                                    QPdfWriter& writer, const PageFrame& frame) {
    std::vector<HeadingPlace> places = paginate(manual, writer, frame);
    std::vector<int> pages;
    for (const HeadingPlace& p : places) pages.push_back(p.page);
    fill_contents_pages(manual, pages);
    places = paginate(manual, writer, frame);
    print_pages(*manual.document, writer, frame, front.value("footer"), front.value("page"));
    std::vector<OutlineEntry> outline;
    for (size_t i = 0; i < places.size(); ++i)
        outline.push_back({manual.headings[i].level, manual.headings[i].title, places[i].page,
                           frame.page_height_points - places[i].top_points});
    return outline;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: tarnovel_render_manual SOURCE.md OUT.pdf PICTURES_DIR VERSION\n");
        return 2;
    }
    prepare_headless_rendering();
    QGuiApplication application(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QString source;
    if (!read_text(QString::fromLocal8Bit(argv[1]), source))
        return fail(QString("cannot read ") + argv[1]);
    QString body;
    const FrontMatter front = read_front_matter(source, QString::fromLocal8Bit(argv[4]), body);

    std::vector<OutlineEntry> outline;
    {
        QPdfWriter writer(out);
        writer.setResolution(pdf_resolution);
        writer.setTitle(front.value("title"));
        writer.setCreator("Tarnovel");
        const PageFrame frame = a4_page_frame(writer);
        ManualDocument manual;
        QString error;
        if (!build_manual_document(front, body, QString::fromLocal8Bit(argv[3]),
                                   {frame.pixels_per_point, frame.width}, manual, error))
            return fail(error);
        outline = write_pdf(manual, front, writer, frame);
    }
    QString error;
    if (svg_warning_count() > 0) return fail("unsupported SVG content in a picture");
    if (!add_pdf_outline(out, outline, error)) return fail(error);
    return 0;
}
