/*
 * same_message compares the caption, text, icon and buttons of two boxes but not their default
 * button. InformedInAction notes each OK-only box shown since the last begin_action, and
 * AnsweredForModel notes those answered while the model's state string was unchanged. Both let
 * every other kind of box through and never note it.
 */
#include "kit/user_port.h"

#include <utility>

namespace kit {

bool same_message(const MessageBox& a, const MessageBox& b) {
    return a.buttons == b.buttons && a.icon == b.icon && a.text == b.text && a.caption == b.caption;
}

bool InformedInAction::to_show(const MessageBox& box) {
    // A question is always shown and is not noted.
    if (box.buttons != Buttons::ok) return true;
    for (const MessageBox& shown : shown_)
        if (same_message(shown, box)) return false;
    // The first showing of an informing box is noted; the same box later in the action returns
    // false.
    shown_.push_back(box);
    return true;
}

void AnsweredForModel::set_state(std::string state) {
    // Setting the same state again keeps the answers; only a different state clears them.
    if (state == state_) return;
    state_ = std::move(state);
    answered_.clear();
}

bool AnsweredForModel::answered(const MessageBox& box) const {
    if (box.buttons != Buttons::ok) return false;
    for (const MessageBox& seen : answered_)
        if (same_message(seen, box)) return true;
    return false;
}

void AnsweredForModel::remember(const MessageBox& box) {
    // The answered() check keeps one copy of each box in the list.
    if (box.buttons == Buttons::ok && !answered(box)) answered_.push_back(box);
}

}  // namespace kit
