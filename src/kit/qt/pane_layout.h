// The panes of a split window as nested splitters.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit::qt {

class PaneWidget;

// The widget that fills the window's inside: a splitter per split, a PaneWidget per pane.
// The panes made are added to `panes`.
QWidget* build_panes(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes);

// What the panes of a window are, as text: when it changes, the panes are built again.
std::string pane_signature(const Kit& kit, int window);

}  // namespace kit::qt
