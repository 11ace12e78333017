#include "kit/qt/event_queue.h"

namespace kit::qt {
namespace {

bool is_repaint(int kind) {
    return kind == event_expose || kind == event_resize;
}

}  // namespace

void EventQueue::push(const Event& event) {
    if (is_repaint(event.kind)) {
        // Only the run of repaints at the end of the queue is searched: folding the new one
        // into a repaint older than a command would serve it before that command.
        for (auto it = events_.rbegin(); it != events_.rend() && is_repaint(it->kind); ++it)
            if (it->kind == event.kind && it->window == event.window) return;
    }
    events_.push_back(event);
}

Event EventQueue::pop() {
    if (events_.empty()) return {};
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

}  // namespace kit::qt
