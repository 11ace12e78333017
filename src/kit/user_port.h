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

// Redraws that the user did not ask for as a command (a repaint, a resize, the view drawn
// again once a dialog has closed) repeat the checks of a model the user has not changed: an
// informing box already answered for the model as it stands is not shown again by them.
// The model is known by its state, what the input tables hold, so that an edit, New or Open
// brings every box back once.
class AnsweredForModel {
  public:
    // The model as it stands; a state other than the last one forgets every answer.
    void set_state(std::string state);
    // Whether this informing box has been answered for the state.
    bool answered(const MessageBox& box) const;
    // Notes an informing box shown; questions are never passed over, so they are not noted.
    void remember(const MessageBox& box);

  private:
    std::string state_;
    std::vector<MessageBox> answered_;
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
