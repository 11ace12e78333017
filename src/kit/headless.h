// The headless presenter: records every message box, modal dialog and cursor change in
// order and answers from a script, so tests can drive and inspect the program.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit {

// A modal dialog as it stood when shown: its integer and double fields and check states.
struct ShownDialog {
    int id = 0;
    std::map<int, int> integers;
    std::map<int, double> reals;
    std::map<int, bool> checks;
    std::map<int, std::string> texts;
};

class HeadlessPresenter : public Presenter {
public:
    // The answer of the next message box; unscripted boxes are answered OK.
    void answer_next_box(Answer answer) { box_answers_.push_back(answer); }
    // What the next modal dialog does before it closes: edit its fields through the kit
    // (the dialog is current) and return the id of the button that closes it.
    using DialogScript = std::function<int(Kit&, int dialog_id)>;
    void answer_next_dialog(DialogScript script) { dialog_answers_.push_back(std::move(script)); }

    Answer message_box(const MessageBox& box) override;
    int show_modal(Kit& kit, int dialog_id) override;
    void set_cursor(Cursor cursor) override { cursors.push_back(cursor); }

    void clear_records();

    std::vector<MessageBox> boxes;
    std::vector<ShownDialog> dialogs;
    std::vector<Cursor> cursors;

private:
    std::deque<Answer> box_answers_;
    std::deque<DialogScript> dialog_answers_;
};

}  // namespace kit
