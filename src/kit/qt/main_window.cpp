/*
 * Builds a QMainWindow from the kit's window description and keeps it matching the kit. The
 * constructor sets window flags, menu bar, toolbars, central widget and size, and sync then copies
 * the title and status texts. Status parts are labels that are created again whenever the list of
 * widths changes and sized again on every resize. Each part is either a fixed share of the window
 * width or, for a negative width, a stretching part. Close requests are refused and passed to
 * on_close_request until allow_close is called.
 */
#include "kit/qt/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "kit/qt/pane_layout.h"

namespace kit::qt {
namespace {

constexpr int status_scale = 10000;  // part widths are given on 0..9999 of the window's width

void centre_on_screen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(free.center());
    // A window larger than the free area would be centred past its top or left edge, so the
    // position is held at that edge.
    window.move(frame.topLeft().x() < free.left() ? free.left() : frame.topLeft().x(),
                frame.topLeft().y() < free.top() ? free.top() : frame.topLeft().y());
}

}  // namespace

MainWindow::MainWindow(const Window& window, const CommandSink& command) : id_(window.id) {
    setWindowTitle(QString::fromStdString(window.title));
    if (!(window.flags & window_maximise)) setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (!(window.flags & window_minimise)) setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    if (const MenuSpec* menu = find_menu_spec(window.menu))
        build_menu_bar(*menuBar(), *menu, command);
    for (int id : window.toolbars)
        if (const ToolbarSpec* spec = find_toolbar_spec(id)) {
            QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
            bar->setMovable(false);
            bar->setFloatable(false);
            build_tool_bar(*bar, *spec, command);
        }
    if (window.flags & window_status_bar) statusBar()->setSizeGripEnabled(true);
    setCentralWidget(new QWidget);
    // The inside of the window is what the program asked for; the menu bar lies above it.
    const int menu_height = menuBar()->actions().isEmpty() ? 0 : menuBar()->sizeHint().height();
    resize(window.width > 0 ? window.width : 640,
           (window.height > 0 ? window.height : 480) + menu_height);
    centre_on_screen(*this);
    sync(window);
}

void MainWindow::sync(const Window& window) {
    const QString title = QString::fromStdString(window.title);
    if (windowTitle() != title) setWindowTitle(title);
    // Comparing the widths avoids creating the labels again on every sync.
    if (window.status_widths != status_widths_) set_status_parts(window.status_widths);
    for (size_t i = 0; i < status_parts_.size(); ++i) {
        const QString text =
            QString::fromStdString(i < window.status_texts.size() ? window.status_texts[i] : "");
        if (status_parts_[i]->text() != text) status_parts_[i]->setText(text);
    }
}

bool MainWindow::rebuild_panes(Kit& kit, const Window& window, std::vector<PaneWidget*>& panes) {
    const std::string signature = pane_signature(kit, window.id);
    // An unchanged signature keeps the existing panes and leaves `panes` untouched.
    if (signature == panes_) return false;
    panes_ = signature;
    setCentralWidget(build_panes(kit, window, panes));  // the old panes are deleted with it
    return true;
}

QLabel* MainWindow::status_part(int index) const {
    return index >= 0 && index < static_cast<int>(status_parts_.size()) ? status_parts_[index]
                                                                        : nullptr;
}

void MainWindow::set_status_parts(const std::vector<int>& widths) {
    for (QLabel* part : status_parts_) {
        statusBar()->removeWidget(part);
        delete part;
    }
    status_parts_.clear();
    status_widths_ = widths;
    for (int width : widths) {
        auto* part = new QLabel;
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        part->setTextFormat(Qt::PlainText);
        // Normal (not permanent) widgets: a menu item's hint covers the whole bar.
        statusBar()->addWidget(part, width < 0 ? 1 : 0);
        status_parts_.push_back(part);
    }
    lay_out_status_parts();
}

void MainWindow::lay_out_status_parts() {
    for (size_t i = 0; i < status_parts_.size(); ++i) {
        const int share = status_widths_[i];
        if (share < 0) {
            status_parts_[i]->setMinimumWidth(0);
            status_parts_[i]->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            // Shares above status_scale are capped at the full width; multiplying first keeps
            // precision: an 800-pixel window and share 2500 give 800 * 2500 / 10000 = 200 pixels.
            status_parts_[i]->setFixedWidth(width() * std::min(share, status_scale) / status_scale);
        }
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Fixed part widths are shares of the window width, so they are worked out again after each
    // resize.
    lay_out_status_parts();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once allow_close has been called, the window closes without asking the program again.
    if (closing_) {
        event->accept();
        return;
    }
    // The program decides whether the window closes; it hears of the wish as an event.
    event->ignore();
    if (on_close_request) on_close_request();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Only leaving the minimised state calls on_restored; other state changes, such as maximising,
    // do not.
    if ((old & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized) && on_restored)
        on_restored();
}

}  // namespace kit::qt
