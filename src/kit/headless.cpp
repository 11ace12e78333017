/*
 * Stands in for a display. Each request from the kit is appended to a public record vector, then
 * answered from the front of a queue the test filled, or by a fixed default when that queue is
 * empty. A modal dialog is recorded as it stood before its script edits it through the kit. Events
 * come from queued actions; once these run out, a limited number of made-up close requests follow.
 */
#include "kit/headless.h"

namespace kit {

Answer HeadlessPresenter::message_box(const MessageBox& box) {
    boxes.push_back(box);
    if (box_answers_.empty()) return Answer::ok;
    const Answer answer = box_answers_.front();
    box_answers_.pop_front();
    return answer;
}

int HeadlessPresenter::show_modal(Kit& kit, int dialog_id) {
    ShownDialog shown;
    shown.id = dialog_id;
    if (Dialog* d = kit.dialog(dialog_id)) {
        for (const FieldSpec& f : d->spec().fields) {
            const Field* field = d->field(f.id);
            // Only integer, real, check-box and text fields are recorded; fields of other kinds
            // are skipped.
            switch (f.kind) {
                case FieldKind::integer:
                    shown.integers[f.id] = field->integer;
                    break;
                case FieldKind::real:
                    shown.reals[f.id] = field->real;
                    break;
                case FieldKind::check_box:
                    shown.checks[f.id] = field->checked;
                    break;
                case FieldKind::text:
                    shown.texts[f.id] = field->text;
                    break;
                default:
                    break;
            }
        }
    }
    dialogs.push_back(shown);
    // Without a script, the dialog closes as if the button with id 1 were pressed.
    if (dialog_answers_.empty()) return 1;
    DialogScript script = std::move(dialog_answers_.front());
    dialog_answers_.pop_front();
    const int previous = kit.current_dialog_id();
    // The script runs with this dialog current, so its kit calls reach this dialog's fields. The
    // former current dialog is selected again afterwards.
    kit.select_dialog(dialog_id);
    const int button = script(kit, dialog_id);
    kit.select_dialog(previous);
    return button;
}

void HeadlessPresenter::push_event(Event event) {
    events_.push_back([event](Kit&) { return event; });
}

Event HeadlessPresenter::wait_event(Kit& kit) {
    while (!events_.empty()) {
        Action action = std::move(events_.front());
        events_.pop_front();
        const Event event = action(kit);
        // An action that reports no event is used up and skipped, but the changes it made to the
        // kit stay.
        if (event.kind == event_none) continue;
        events.push_back(event);
        return event;
    }
    // The script has run out: the user closes the main window, a few times at most.
    if (close_requests_left_ <= 0) throw ScriptExhausted();
    --close_requests_left_;
    int main_window = 0;
    // The close request goes to the last main window the loop meets, or to id 0 when there is
    // none.
    for (const auto& [id, w] : kit.windows())
        if (w.kind == WindowKind::main) main_window = id;
    const Event close{event_close_request, main_window, 0, 0};
    events.push_back(close);
    return close;
}

std::optional<std::string> HeadlessPresenter::select_file(Kit&, const FileRequest& request) {
    file_requests.push_back(request);
    if (file_answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(file_answers_.front());
    file_answers_.pop_front();
    return answer;
}

void HeadlessPresenter::dialog_shown(Kit&, int dialog, ShowMode mode) {
    shown.emplace_back(dialog, mode);
}

void HeadlessPresenter::clear_records() {
    // Only the records are emptied; queued answers, events, the screen size and the viewer flag
    // stay as they are.
    boxes.clear();
    dialogs.clear();
    cursors.clear();
    events.clear();
    file_requests.clear();
    documents.clear();
    pauses.clear();
    shown.clear();
}

}  // namespace kit
