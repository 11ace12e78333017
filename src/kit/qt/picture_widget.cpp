/*
 * Paints a picture field from its kit surface, scaled to the widget's size and framed when the
 * field asks for it. sync compares the surface pointer and revision with those last seen, and
 * schedules a repaint and drops cached images only when either has changed.
 */
#include "kit/qt/picture_widget.h"

#include <QPainter>

namespace kit::qt {

PictureWidget::PictureWidget(Kit& kit, int dialog, int field, QWidget* parent)
    : QWidget(parent), kit_(&kit), dialog_(dialog), field_(field) {
    // Qt skips erasing the widget before painting; paintEvent fills the whole rect first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const Surface* PictureWidget::surface() const {
    return kit_->surface(dialog_, field_);
}

void PictureWidget::sync() {
    const Surface* s = surface();
    // A missing surface counts as revision -1, the same as the starting values, so a field with no
    // surface at start triggers no repaint.
    const int revision = s ? s->revision : -1;
    if (s == seen_surface_ && revision == seen_revision_) return;
    seen_surface_ = s;
    seen_revision_ = revision;
    // A picture loaded again may be a new file under the old name.
    images_.clear();
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), surface_background());
    const Surface* s = surface();
    if (s != nullptr) paint_surface(painter, *s, QSizeF(size()), images_);
    const Dialog* d = kit_->dialog(dialog_);
    const Field* f = d ? d->field(field_) : nullptr;
    if (f != nullptr && f->spec->framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the 1-pixel frame's right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace kit::qt
