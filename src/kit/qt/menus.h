// The menu bar and the toolbar of a window, from their resources. Both report the command id
// of what was chosen.
#pragma once

#include <QIcon>
#include <QImage>
#include <functional>

#include "kit/resource_definitions.h"

class QMenuBar;
class QToolBar;

namespace kit::qt {

using CommandSink = std::function<void(int command)>;

// Drop-down menus and items of the bar itself in the bar's order; each item shows its hint
// in the status bar while highlighted, and "&" marks its access key.
void build_menu_bar(QMenuBar& bar, const MenuSpec& spec, const CommandSink& command);

// A 16 x 16 image of the toolbar's strip, drawn from its characters and the palette;
// '.' and characters the palette lacks are transparent. A null image for a missing index.
QImage toolbar_image(const ToolbarSpec& spec, int image);

// The buttons in order, with separators; tooltips from the string table.
void build_tool_bar(QToolBar& bar, const ToolbarSpec& spec, const CommandSink& command);

}  // namespace kit::qt
