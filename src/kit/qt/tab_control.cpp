/*
 * Builds one tab for each page that the tab dialog's spec lists and keeps the tabs and the kit's
 * shown page in step in both directions. A page whose dialog is loaded gets a DialogView; any
 * other page gets an empty widget with its caption from the resource. page_ids_ has one entry per
 * tab, in tab order, while pages_ holds only the views. sync pushes the kit's shown page into the
 * tab bar and refreshes every view. user_changed_page sends the user's choice of tab to the kit,
 * and syncing_ keeps the first path from setting off the second.
 */
#include "kit/qt/tab_control.h"

#include <algorithm>

#include "kit/qt/dialog_view.h"

namespace kit::qt {

TabControl::TabControl(Kit& kit, int tab_dialog, QWidget* parent)
    : QTabWidget(parent), kit_(&kit), tab_dialog_(tab_dialog) {
    const Dialog* tabs = kit.dialog(tab_dialog);
    if (tabs == nullptr) return;
    for (int page : tabs->spec().pages) {
        const Dialog* d = kit.dialog(page);
        // An unloaded page still gets its caption from the resource; with neither, the tab's
        // caption is empty.
        const DialogSpec* spec = d ? &d->spec() : find_dialog_spec(page);
        auto* view = d ? new DialogView(kit, page) : nullptr;
        QWidget* widget = view ? static_cast<QWidget*>(view) : new QWidget;
        addTab(widget, QString::fromStdString(spec ? spec->caption : std::string{}));
        // Every page, empty or not, is noted here so that an index into page_ids_ is also the
        // tab's index.
        page_ids_.push_back(page);
        if (view == nullptr) continue;
        pages_.push_back(view);
        // The page's push buttons and tab changes travel up through the tab dialog's view.
        connect(view, &DialogView::button_pushed, this, &TabControl::button_pushed);
        connect(view, &DialogView::event_raised, this, &TabControl::event_raised);
    }
    // Connected only after all tabs are added, so the first tab becoming current during addTab is
    // not taken as a change made by the user.
    connect(this, &QTabWidget::currentChanged, this, &TabControl::user_changed_page);
    sync();
}

void TabControl::sync() {
    const Dialog* tabs = kit_->dialog(tab_dialog_);
    if (tabs != nullptr) {
        auto it = std::find(page_ids_.begin(), page_ids_.end(), tabs->shown_page());
        // When the shown page is not among the tabs, index equals the size and the iterator check
        // below skips it.
        const int index = static_cast<int>(it - page_ids_.begin());
        if (it != page_ids_.end() && index != currentIndex()) {
            // setCurrentIndex emits currentChanged; the flag makes user_changed_page ignore it, so
            // the kit is not told of a change it made itself.
            syncing_ = true;
            setCurrentIndex(index);
            syncing_ = false;
        }
    }
    for (DialogView* page : pages_) page->sync();
}

void TabControl::user_changed_page(int index) {
    // An index of -1 comes when no tab is left; it and any index past the pages are ignored.
    if (syncing_ || index < 0 || index >= static_cast<int>(page_ids_.size())) return;
    // What was typed on the page left counts before the program hears of the change.
    for (DialogView* page : pages_) page->commit_edits();
    const Event event = kit_->user_show_page(tab_dialog_, page_ids_[index]);
    // The kit's answer is passed on only when it carries an event.
    if (event.kind != event_none) emit event_raised(event);
}

}  // namespace kit::qt
