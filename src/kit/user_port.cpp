#include "kit/user_port.h"

namespace kit {

bool same_message(const MessageBox& a, const MessageBox& b) {
    return a.buttons == b.buttons && a.icon == b.icon && a.text == b.text && a.caption == b.caption;
}

bool InformedInAction::to_show(const MessageBox& box) {
    if (box.buttons != Buttons::ok) return true;
    for (const MessageBox& shown : shown_)
        if (same_message(shown, box)) return false;
    shown_.push_back(box);
    return true;
}

}  // namespace kit
