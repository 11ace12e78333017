// A pane of a split window: it holds the view of its dialog, clipped to the pane, and tells
// when the user's resizing has changed its size.
#pragma once

#include <QWidget>
#include <functional>

#include "kit/kit.h"

namespace kit::qt {

class DialogView;

class PaneWidget : public QWidget {
  public:
    PaneWidget(Kit& kit, const Window& pane, QWidget* parent = nullptr);

    int pane_id() const { return pane_; }
    DialogView* view() const { return view_; }
    // The size the splitter gives the pane when there is room: the first pane of a split
    // takes its dialog's height or width.
    void set_size_hint(QSize hint) { hint_ = hint; }
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return QSize(1, 1); }

    std::function<void(int pane)> on_resized;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int pane_;
    DialogView* view_ = nullptr;
    QSize hint_{1, 1};
};

}  // namespace kit::qt
