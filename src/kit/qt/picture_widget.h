// A picture field: shows the display list of its kit surface, scaled to its current size.
#pragma once

#include <QWidget>

#include "kit/kit.h"
#include "kit/qt/surface_painter.h"

namespace kit::qt {

class PictureWidget : public QWidget {
  public:
    PictureWidget(Kit& kit, int dialog, int field, QWidget* parent = nullptr);

    // Repaints when the program has drawn since the last look.
    void sync();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Surface* surface() const;

    Kit* kit_;
    int dialog_, field_;
    // What the last look saw: a reloaded dialog has a new surface whose count starts again.
    const Surface* seen_surface_ = nullptr;
    int seen_revision_ = -1;
    ImageCache images_;
};

}  // namespace kit::qt
