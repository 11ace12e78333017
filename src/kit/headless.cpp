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
            switch (f.kind) {
                case FieldKind::integer: shown.integers[f.id] = field->integer; break;
                case FieldKind::real: shown.reals[f.id] = field->real; break;
                case FieldKind::check_box: shown.checks[f.id] = field->checked; break;
                case FieldKind::text: shown.texts[f.id] = field->text; break;
                default: break;
            }
        }
    }
    dialogs.push_back(shown);
    if (dialog_answers_.empty()) return 1;
    DialogScript script = std::move(dialog_answers_.front());
    dialog_answers_.pop_front();
    const int previous = kit.current_dialog_id();
    kit.select_dialog(dialog_id);
    const int button = script(kit, dialog_id);
    kit.select_dialog(previous);
    return button;
}

void HeadlessPresenter::clear_records() {
    boxes.clear();
    dialogs.clear();
    cursors.clear();
}

}  // namespace kit
