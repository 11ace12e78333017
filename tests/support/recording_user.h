// A stand-in for the user of the model and the analysis: records the message boxes as the
// kit would show them (an informing box once per user action) and every cursor change in
// order, and answers each box with OK.
#pragma once

#include <string>
#include <vector>

#include "kit/user_port.h"

namespace tarnovel::testing {

class RecordingUser : public kit::UserPort {
  public:
    kit::Answer message_box(kit::Buttons buttons, kit::Icon icon, int default_button,
                            const std::string& text, const std::string& caption) override {
        const kit::MessageBox box{buttons, icon, default_button, text, caption};
        if (informed_.to_show(box)) boxes.push_back(box);
        return kit::Answer::ok;
    }
    void set_cursor(kit::Cursor cursor) override { cursors.push_back(cursor); }
    void clear_records() {
        boxes.clear();
        cursors.clear();
    }
    // A new user action: an informing box already shown may be shown again.
    void begin_action() { informed_.begin_action(); }

    std::vector<kit::MessageBox> boxes;
    std::vector<kit::Cursor> cursors;

  private:
    kit::InformedInAction informed_;
};

}  // namespace tarnovel::testing
