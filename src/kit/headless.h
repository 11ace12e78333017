// The headless presenter: records every message box, modal dialog, file dialog, document
// and cursor change in order and answers from a script, so tests can drive and inspect the
// whole program without a display.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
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

// Thrown by the headless wait when the program keeps waiting after its script has run out
// and a close request was not taken: a test fails instead of hanging.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted()
        : std::runtime_error("the event script ran out and the program still waits") {}
};

class HeadlessPresenter : public Presenter {
  public:
    // The answer of the next message box; unscripted boxes are answered OK.
    void answer_next_box(Answer answer) { box_answers_.push_back(answer); }
    // What the next modal dialog does before it closes: edit its fields through the kit
    // (the dialog is current) and return the id of the button that closes it.
    using DialogScript = std::function<int(Kit&, int dialog_id)>;
    void answer_next_dialog(DialogScript script) { dialog_answers_.push_back(std::move(script)); }
    // The next event the program's wait gets.
    void push_event(Event event);
    // A user's action: it may change the kit (edit a field, show a tab page) and returns the
    // event it reports (an event of no kind reports nothing and the wait goes on).
    using Action = std::function<Event(Kit&)>;
    void push_action(Action action) { events_.push_back(std::move(action)); }
    // The answer of the next file dialog: a path for OK, nothing for Cancel. Unscripted file
    // dialogs are cancelled. A path stands for a name the user has confirmed, the question
    // before replacing a file included.
    void answer_next_file_dialog(std::optional<std::string> path) {
        file_answers_.push_back(std::move(path));
    }
    void set_screen_size(int width, int height) { screen_ = {width, height}; }
    // How many waits after the script ran out answer a close request before the wait
    // throws ScriptExhausted.
    void set_close_requests_after_script(int n) { close_requests_left_ = n; }

    Answer message_box(const MessageBox& box) override;
    int show_modal(Kit& kit, int dialog_id) override;
    void set_cursor(Cursor cursor) override { cursors.push_back(cursor); }
    Event wait_event(Kit& kit) override;
    void pause(Kit&, int milliseconds) override { pauses.push_back(milliseconds); }
    ScreenSize screen_size() const override { return screen_; }
    std::optional<std::string> select_file(Kit& kit, const FileRequest& request) override;
    bool open_document(const std::string& path) override {
        documents.push_back(path);
        return viewer_available;
    }
    void dialog_shown(Kit&, int dialog, ShowMode mode) override;

    void clear_records();
    bool script_done() const { return events_.empty(); }

    std::vector<MessageBox> boxes;
    std::vector<ShownDialog> dialogs;  // modal dialogs
    std::vector<Cursor> cursors;
    std::vector<Event> events;  // every event the program was given, in order
    std::vector<FileRequest> file_requests;
    std::vector<std::string> documents;           // documents handed to the viewer
    bool viewer_available = true;                 // whether a viewer opens them
    std::vector<int> pauses;                      // milliseconds
    std::vector<std::pair<int, ShowMode>> shown;  // dialogs shown modeless or semi-modeless

  private:
    std::deque<Answer> box_answers_;
    std::deque<DialogScript> dialog_answers_;
    std::deque<Action> events_;
    std::deque<std::optional<std::string>> file_answers_;
    ScreenSize screen_{1920, 1080};
    int close_requests_left_ = 3;
};

}  // namespace kit
