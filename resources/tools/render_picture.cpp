// tarnovel_render_picture SOURCE.svg OUT.png (DIALOG:FIELD | WIDTHxHEIGHT)
// Renders one picture of the program from its SVG source into a PNG file, at the size of the
// dialog field that shows it (twice the dialog scale) or at a size in pixels (the icons).
// Fails on any warning of the SVG renderer, so that a source never silently loses a part.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <optional>

#include "resources/tools/picture_size.h"
#include "resources/tools/svg_rendering.h"

namespace {

using tarnovel::tools::PixelSize;

std::optional<PixelSize> requested_size(const char* text) {
    int dialog = 0;
    int field = 0;
    char rest = 0;
    if (std::sscanf(text, "%d:%d%c", &dialog, &field, &rest) == 2)
        return tarnovel::tools::field_picture_size(dialog, field);
    return tarnovel::tools::parse_pixel_size(text);
}

int fail(const char* what, const char* name) {
    std::fprintf(stderr, "tarnovel_render_picture: %s: %s\n", what, name);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: tarnovel_render_picture SOURCE.svg OUT.png DIALOG:FIELD|WxH\n");
        return 2;
    }
    tarnovel::tools::prepare_headless_rendering();
    QGuiApplication application(argc, argv);
    const std::optional<PixelSize> size = requested_size(argv[3]);
    if (!size) return fail("no picture field or size", argv[3]);
    const QImage image =
        tarnovel::tools::render_svg(QString::fromLocal8Bit(argv[1]), size->width, size->height);
    if (image.isNull()) return fail("cannot read the picture source", argv[1]);
    if (tarnovel::tools::svg_warning_count() > 0) return fail("unsupported SVG content", argv[1]);
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) return fail("cannot write", argv[2]);
    return 0;
}
