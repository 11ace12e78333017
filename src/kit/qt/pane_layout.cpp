/*
 * Turns a kit window's tree of splits into nested QSplitters with a PaneWidget for each pane, and
 * writes the same tree out as a text signature. build_area and build_split recurse into each
 * other, adding every PaneWidget they make to the caller's vector, first part before second. Each
 * split's first part is then given a size hint from its dialog. describe walks the tree on its
 * own: window 3 with split style 2 and panes 4 and 5 showing dialogs 7 and 9 gives
 * "[3:0:2[4:7:0][5:9:0]]".
 */
#include "kit/qt/pane_layout.h"

#include <QSplitter>

#include "kit/qt/dialog_view.h"
#include "kit/qt/pane_widget.h"

namespace kit::qt {
namespace {

constexpr int max_depth = 8;  // splits of splits; the kit's windows cannot loop, but be sure

QWidget* build_area(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes, int depth);

// The first pane of a split takes its dialog's extent along the split; everything else
// takes what is left, so its hint is as small as can be.
void set_hints(QWidget* first, QWidget* second, SplitStyle style) {
    // The second part's hint is 1x1, so it asks for nothing and takes whatever space is left.
    if (auto* pane = dynamic_cast<PaneWidget*>(second)) pane->set_size_hint(QSize(1, 1));
    auto* pane = dynamic_cast<PaneWidget*>(first);
    if (pane == nullptr) return;
    // A pane without a view asks for 1x1 along the split as well.
    const QSize size = pane->view() ? pane->view()->dialog_size() : QSize(1, 1);
    // Only the extent along the split counts. A 400x250 dialog gives a hint of 1x250 when stacked
    // and 400x1 when side by side.
    pane->set_size_hint(style == split_stacked ? QSize(1, size.height()) : QSize(size.width(), 1));
}

QWidget* build_split(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes, int depth) {
    const auto style = static_cast<SplitStyle>(window.split_style);
    auto* splitter = new QSplitter(style == split_stacked ? Qt::Vertical : Qt::Horizontal);
    // Neither part can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    QWidget* parts[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Window* pane = kit.window(window.panes[i]);
        // A pane id the kit does not know gets a blank widget, so the splitter still has two parts
        // and the stretch settings below apply to the right ones.
        parts[i] = pane ? build_area(kit, *pane, panes, depth + 1) : new QWidget;
        splitter->addWidget(parts[i]);
    }
    set_hints(parts[0], parts[1], style);
    // With stretch 0 and 1, space the window gains or loses on resize goes to the second part, and
    // the first keeps its size.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

QWidget* build_area(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes, int depth) {
    // A non-zero split_style means a split. At max_depth the window is built as if it were not
    // split.
    if (window.split_style != 0 && depth < max_depth) return build_split(kit, window, panes, depth);
    // Neither a split nor a pane: a blank widget, and nothing is added to `panes`.
    if (window.kind != WindowKind::pane) return new QWidget;
    auto* pane = new PaneWidget(kit, window);
    panes.push_back(pane);
    return pane;
}

void describe(const Kit& kit, int id, std::string& text, int depth) {
    const Window* w = kit.window(id);
    // Unknown ids add nothing to the text, and recursion stops past max_depth.
    if (w == nullptr || depth > max_depth) return;
    text += "[" + std::to_string(w->id) + ":" + std::to_string(w->dialog) + ":" +
            std::to_string(w->split_style);
    // Only a split lists its panes, so pane ids stored on an unsplit window do not change the
    // signature.
    if (w->split_style != 0)
        for (int pane : w->panes) describe(kit, pane, text, depth + 1);
    text += "]";
}

}  // namespace

QWidget* build_panes(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes) {
    return build_area(kit, window, panes, 0);
}

std::string pane_signature(const Kit& kit, int window) {
    std::string text;
    describe(kit, window, text, 0);
    return text;
}

}  // namespace kit::qt
