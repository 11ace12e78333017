// A tab control: one tab for each page dialog, in the order of the tab dialog's resource.
#pragma once

#include <QTabWidget>
#include <vector>

#include "kit/kit.h"

namespace kit::qt {

class DialogView;

class TabControl : public QTabWidget {
    Q_OBJECT

  public:
    TabControl(Kit& kit, int tab_dialog, QWidget* parent = nullptr);
    // Removing the pages while the control goes is no user's change of page.
    ~TabControl() override { blockSignals(true); }

    const std::vector<DialogView*>& pages() const { return pages_; }
    // Shows the page the kit holds as shown, and the pages' values.
    void sync();

  signals:
    void button_pushed(int dialog, int button);
    void event_raised(const kit::Event& event);

  private:
    void user_changed_page(int index);

    Kit* kit_;
    int tab_dialog_;
    std::vector<int> page_ids_;
    std::vector<DialogView*> pages_;
    bool syncing_ = false;
};

}  // namespace kit::qt
