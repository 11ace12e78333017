// The kit events that the user's actions raised and the program has not taken yet.
#pragma once

#include <cstddef>
#include <deque>

#include "kit/events.h"

namespace kit::qt {

// First in, first out. Repaints and resizes of one window that pile up while the program is
// busy collapse into one: drawing a pane again once shows the same as drawing it for each.
class EventQueue {
  public:
    void push(const Event& event);
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }
    // The oldest event; an event of no kind when the queue is empty.
    Event pop();
    void clear() { events_.clear(); }

  private:
    std::deque<Event> events_;
};

}  // namespace kit::qt
