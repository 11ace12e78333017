/*
 * Checks that EventQueue gives events back in the order they were pushed, and that it folds a
 * repeated resize or expose of one window into the earlier one while only such repaint events lie
 * between them. Commands, button presses and close requests are never folded, and one of them
 * between two repaints keeps both repaints. A table of cases drives one parameterised test that
 * pushes, drains and compares field by field. A second test covers popping from an empty queue.
 */
#include "kit/qt/event_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Window numbers for the events. The cases need pane_a and pane_b to differ so that folding can be
// seen to work per window.
constexpr int pane_a = 3, pane_b = 4, main_id = 2;

// Pops until empty, so the vector holds the events in pop order and the queue is left empty.
std::vector<Event> drain(EventQueue& queue) {
    std::vector<Event> events;
    while (!queue.empty()) events.push_back(queue.pop());
    return events;
}

// Compares kind, window and both values, which are all the fields the cases set.
bool same(const Event& a, const Event& b) {
    return a.kind == b.kind && a.window == b.window && a.value1 == b.value1 && a.value2 == b.value2;
}

// name becomes the suffix of each test's name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P. pushed goes in front to back, and expected is the whole drained
// sequence.
struct QueueCase {
    const char* name;
    std::vector<Event> pushed;
    std::vector<Event> expected;
};

class EventQueueCases : public ::testing::TestWithParam<QueueCase> {};

TEST_P(EventQueueCases, KeepsOrderAndFoldsRepaintsOfOneWindow) {
    EventQueue queue;
    for (const Event& e : GetParam().pushed) queue.push(e);
    const std::vector<Event> got = drain(queue);
    // Checked before the loop so that indexing expected with got's indices stays in range.
    ASSERT_EQ(got.size(), GetParam().expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(same(got[i], GetParam().expected[i])) << "event " << i;
}

// These differ only in window. In the interleaved case, resize_a, resize_b, resize_a, resize_b
// drains to resize_a, resize_b, which shows each window folds on its own.
const Event resize_a{event_resize, pane_a}, resize_b{event_resize, pane_b};
const Event expose_a{event_expose, pane_a};
const Event solve{event_command, main_id, command_solve},
    refresh{event_push_button, system_view_dialog_id, button_refresh};

INSTANTIATE_TEST_SUITE_P(
    Queue, EventQueueCases,
    ::testing::Values(
        QueueCase{"commands_never_fold", {solve, solve, refresh}, {solve, solve, refresh}},
        QueueCase{"resizes_of_one_pane_fold", {resize_a, resize_a, resize_a}, {resize_a}},
        QueueCase{"interleaved_panes_fold_each",
                  {resize_a, resize_b, resize_a, resize_b},
                  {resize_a, resize_b}},
        QueueCase{
            "expose_and_resize_stay_apart", {expose_a, resize_a, expose_a}, {expose_a, resize_a}},
        QueueCase{"a_command_between_keeps_both",
                  {resize_a, solve, resize_a},
                  {resize_a, solve, resize_a}},
        QueueCase{"close_request_kept",
                  {resize_a, Event{event_close_request, main_id}, resize_a},
                  {resize_a, Event{event_close_request, main_id}, resize_a}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

// Popping an empty queue gives an event of kind event_none rather than failing. After one push and
// one pop the queue is empty again, so the next pop also gives event_none.
TEST(EventQueue, PopOfAnEmptyQueueGivesNoEvent) {
    EventQueue queue;
    EXPECT_EQ(queue.pop().kind, event_none);
    queue.push(solve);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.pop().value1, command_solve);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.pop().kind, event_none);
}

}  // namespace
}  // namespace kit::qt
