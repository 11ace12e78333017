/*
 * Draws SVG sources with Qt SVG, off screen, and keeps a count of the renderer's warnings, which
 * svg_warning_count reads. prepare_headless_rendering has to run before the QGuiApplication is
 * made, because the platform variable is read when it starts.
 */
#include "resources/tools/svg_rendering.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tarnovel::tools {
namespace {

int svg_warnings = 0;

void count_svg_warnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool from_svg =
        context.category != nullptr && std::strncmp(context.category, "qt.svg", 6) == 0;
    // Any category that begins with "qt.svg" counts, except its debug and info messages. Every
    // message still goes to stderr.
    if (from_svg && type != QtDebugMsg && type != QtInfoMsg) ++svg_warnings;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

void prepare_headless_rendering() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(count_svg_warnings);
}

int svg_warning_count() {
    return svg_warnings;
}

QImage render_svg(const QString& path, int width, int height) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || width <= 0 || height <= 0) return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QSizeF source = renderer.viewBoxF().size();
    // The smaller ratio fits the picture whole. For example, a 100x50 viewBox drawn into 200x200
    // gives a scale of 2, a drawn size of 200x100 and a top offset of 50.
    const double scale = std::min(width / source.width(), height / source.height());
    const QSizeF drawn = source * scale;
    const QRectF target((width - drawn.width()) / 2, (height - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, target);
    painter.end();
    return image;
}

int svg_height_for_width(const QString& path, int width) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return 0;
    const QSizeF source = renderer.viewBoxF().size();
    // A zero width would divide by zero. For example, a 100x50 viewBox at width 300 gives a height
    // of 150.
    if (source.width() <= 0) return 0;
    return static_cast<int>(std::lround(width * source.height() / source.width()));
}

}  // namespace tarnovel::tools
