#include "kit/qt/pane_widget.h"

#include <QResizeEvent>

#include "kit/qt/dialog_view.h"

namespace kit::qt {

PaneWidget::PaneWidget(Kit& kit, const Window& pane, QWidget* parent)
    : QWidget(parent), pane_(pane.id) {
    setAutoFillBackground(true);
    if (pane.dialog != 0 && kit.dialog(pane.dialog) != nullptr)
        view_ = new DialogView(kit, pane.dialog, this);
}

void PaneWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (view_ != nullptr) {
        view_->fit_pictures(event->size());
        view_->fit_height(event->size().height());
    }
    // The first layout of a pane is not a change the program needs to hear of.
    const QSize old = event->oldSize();
    if (!isVisible() || !old.isValid() || old.isEmpty() || old == event->size()) return;
    if (on_resized) on_resized(pane_);
}

}  // namespace kit::qt
