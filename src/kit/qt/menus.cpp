/*
 * Builds Qt menus and toolbar buttons from the kit's resource specs. Each action calls the command
 * sink with its command id when triggered. Menu items are matched to their drop-down by caption,
 * and a bar caption without items becomes an action on the bar itself. Toolbar icons are painted
 * from rows of characters and a palette.
 */
#include "kit/qt/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

namespace kit::qt {
namespace {

constexpr int image_side = 16;

QAction* make_action(QObject* parent, const MenuItemSpec& item, const CommandSink& command) {
    auto* action = new QAction(QString::fromStdString(item.caption), parent);
    action->setStatusTip(QString::fromStdString(item.hint));
    const int id = item.command;
    // The sink and the id are captured by value; the parent is the connection's context, so the
    // connection ends with the menu or bar.
    QObject::connect(action, &QAction::triggered, parent, [command, id] { command(id); });
    return action;
}

void fill_menu(QMenu& menu, const MenuSpec& spec, const std::string& caption,
               const CommandSink& command) {
    for (const MenuItemSpec& item : spec.items) {
        // Items of other menus are skipped, and an empty caption stands for a separator.
        if (item.menu != caption) continue;
        if (item.caption.empty())
            menu.addSeparator();
        else
            menu.addAction(make_action(&menu, item, command));
    }
}

}  // namespace

void build_menu_bar(QMenuBar& bar, const MenuSpec& spec, const CommandSink& command) {
    for (const std::string& caption : spec.menus) {
        // A caption that any item names becomes a drop-down; otherwise every item with no menu and
        // this caption is added to the bar, one action per item.
        const bool drop_down =
            std::any_of(spec.items.begin(), spec.items.end(),
                        [&](const MenuItemSpec& i) { return i.menu == caption; });
        if (drop_down) {
            QMenu* menu = bar.addMenu(QString::fromStdString(caption));
            fill_menu(*menu, spec, caption, command);
            continue;
        }
        for (const MenuItemSpec& item : spec.items)
            if (item.menu.empty() && item.caption == caption)
                bar.addAction(make_action(&bar, item, command));
    }
}

QImage toolbar_image(const ToolbarSpec& spec, int index) {
    if (index < 0 || index >= static_cast<int>(spec.images.size())) return {};
    QImage image(image_side, image_side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const std::vector<std::string>& rows = spec.images[index];
    // Rows and characters beyond 16 are ignored, short rows leave the rest transparent, and the
    // first palette entry with the character wins.
    for (int y = 0; y < std::min<int>(image_side, rows.size()); ++y)
        for (int x = 0; x < std::min<int>(image_side, rows[y].size()); ++x)
            for (const auto& [key, colour] : spec.palette)
                if (key == rows[y][x] && key != '.') {
                    image.setPixelColor(x, y, QColor(colour.r, colour.g, colour.b));
                    break;
                }
    return image;
}

void build_tool_bar(QToolBar& bar, const ToolbarSpec& spec, const CommandSink& command) {
    bar.setIconSize(QSize(image_side, image_side));
    for (const ToolButtonSpec& button : spec.buttons) {
        // Command 0 marks a separator.
        if (button.command == 0) {
            bar.addSeparator();
            continue;
        }
        const QString tip = QString::fromStdString(find_string(button.command));
        QAction* action =
            bar.addAction(QIcon(QPixmap::fromImage(toolbar_image(spec, button.image))), tip);
        action->setToolTip(tip);
        const int id = button.command;
        QObject::connect(action, &QAction::triggered, &bar, [command, id] { command(id); });
    }
}

}  // namespace kit::qt
