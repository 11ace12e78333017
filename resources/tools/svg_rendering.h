// Rendering of the pictures' SVG sources with Qt SVG.
#pragma once

#include <QImage>
#include <QString>

namespace tarnovel::tools {

// Forces the off-screen platform, so that the build tools never need a display, and
// counts every warning of the SVG renderer (an element or attribute it does not support).
void prepare_headless_rendering();
int svg_warning_count();

// The picture drawn into an image of the given size on a transparent background, keeping
// the source's aspect and centring it; a null image when the source cannot be read.
QImage render_svg(const QString& path, int width, int height);

// The height that keeps the source's aspect at the given width; 0 when it cannot be read.
int svg_height_for_width(const QString& path, int width);

}  // namespace tarnovel::tools
