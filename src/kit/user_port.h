// What the model and the analysis need of the user: a message box and the cursor. The kit
// implements it with its presenter; tests use a recording stand-in.
#pragma once

#include <string>
#include <vector>

namespace kit {

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class Icon { none, information, question, exclamation, stop };
enum class Answer { ok, cancel, yes, no, retry };
enum class Cursor { arrow, hourglass };

struct MessageBox {
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
    int default_button = 1;  // 1-based among the buttons
    std::string text;
    std::string caption;
};

// Two boxes say the same thing: the same caption, text, icon and buttons.
bool same_message(const MessageBox& a, const MessageBox& b);

// A box that only informs (OK alone) is shown once per user action: a check repeated inside
// one command must not bury the user in identical boxes. Questions are always shown. The
// kit keeps one of these and starts a new action at every event wait.
class InformedInAction {
  public:
    // Whether the box is to be shown; false for an informing box already shown in this
    // action, which is then answered OK without being shown.
    bool to_show(const MessageBox& box);
    void begin_action() { shown_.clear(); }

  private:
    std::vector<MessageBox> shown_;
};

class UserPort {
  public:
    virtual ~UserPort() = default;
    // A modal message box; returns the user's answer.
    virtual Answer message_box(Buttons buttons, Icon icon, int default_button,
                               const std::string& text, const std::string& caption) = 0;
    virtual void set_cursor(Cursor cursor) = 0;
};

}  // namespace kit
