// A dialog shown in a window of its own: modal (the caller waits in exec), or modeless and
// semi-modeless, whose push buttons and close box the program hears of as events.
#pragma once

#include <QDialog>
#include <functional>

#include "kit/kit.h"

namespace kit::qt {

class DialogView;

class DialogWindow : public QDialog {
    Q_OBJECT

  public:
    DialogWindow(Kit& kit, int dialog, QWidget* parent = nullptr);

    int dialog_id() const { return dialog_; }
    DialogView* view() const { return view_; }
    // The program closes the window; the user's close box only reports.
    void allow_close() { closing_ = true; }

    // The close box and Escape: the button id a dialog's cancel has.
    static constexpr int close_button = 2;
    std::function<void(int button)> on_close_box;

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    int dialog_;
    DialogView* view_;
    bool closing_ = false;
};

}  // namespace kit::qt
