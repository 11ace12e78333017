// A random user at the headless kit: each time the program waits for an event, the user
// first checks what the last step left (counts, tables against arrays after a drawing, a
// saved file read back), then makes the next move of a sequence drawn from a seed. Message
// boxes, modal dialogs and file dialogs get random answers from the same seed. A failed
// check ends the run with the replay line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "kit/headless.h"
#include "resources/resource_ids.h"
#include "robustness/model_checks.h"
#include "robustness/saved_file_check.h"
#include "robustness/step_watchdog.h"
#include "robustness/tables_snapshot.h"
#include "robustness/user_moves.h"

namespace tarnovel::testing {

struct RunSettings {
    std::uint64_t seed = 1;
    int steps = 1000;
    bool trace = false;  // print every step as it starts
    std::string replay;  // how to run this sequence again
};

// Thrown from the user's wait once a check has failed, to end the run.
struct RunStopped {};

class RandomUser : public kit::HeadlessPresenter {
  public:
    // A step that shows more message boxes than this is taken for a loop that never ends.
    static constexpr int boxes_per_step = 2000;

    RandomUser(const RunSettings& settings, UserFiles& files, StepWatchdog& watchdog)
        : settings_(settings), files_(files), watchdog_(watchdog), random_(settings.seed) {}

    // A new run of the program on a new kit; `model` is the program's, nullptr when the run
    // cannot see it.
    void begin_session(const Model* model) {
        model_ = model;
        save_target_.clear();
        system_view_revision_.reset();
        closing_attempts_ = 0;
        results_were_shown_ = false;
        pending_save_.reset();
        ++sessions_;
    }
    // The program has returned: the step that ended it is checked like any other.
    void end_session(kit::Kit& kit) { finish_step(kit); }

    Random& random() { return random_; }
    bool budget_spent() const { return steps_done_ >= settings_.steps; }
    int steps_done() const { return steps_done_; }
    int sessions() const { return sessions_; }
    int solves_shown() const { return solves_shown_; }
    int files_compared() const { return files_compared_; }
    int solves_repeated() const { return solves_repeated_; }

    // The program's solve shows its results: the tables it solved, solved twice more apart
    // from the program, give the same numbers to the last bit.
    void check_results(const SolveNumbers& shown);

    // For a failure in a solve: the tables it solved, written to a file kept after the run.
    std::string failure_note() const;

    kit::Event wait_event(kit::Kit& kit) override;
    kit::Answer message_box(const kit::MessageBox& box) override;
    int show_modal(kit::Kit& kit, int dialog_id) override;
    std::optional<std::string> select_file(kit::Kit& kit, const kit::FileRequest& request) override;

  private:
    struct PendingSave {
        std::filesystem::path target;
        std::optional<std::string> before;  // the target's text before the step
    };

    void start_step(const std::string& what);
    void finish_step(kit::Kit& kit);
    void check_saved_file(kit::Kit& kit, Problems& problems);
    kit::Event closing_event(kit::Kit& kit);
    void fail(const std::string& what, const Problems& problems);
    void expect_save(const std::filesystem::path& target);

    const RunSettings settings_;
    UserFiles& files_;
    StepWatchdog& watchdog_;
    Random random_;
    const Model* model_ = nullptr;

    int steps_done_ = 0;
    int sessions_ = 0;
    int solves_shown_ = 0;
    int files_compared_ = 0;
    int solves_repeated_ = 0;
    bool in_step_ = false;
    std::string step_what_;
    int step_boxes_ = 0;
    int file_error_boxes_ = 0;
    // The system view's revision when last looked at; nothing before the first look of a
    // session, whose tables the user may have edited before the first drawing.
    std::optional<int> system_view_revision_;
    int closing_attempts_ = 0;
    bool results_were_shown_ = false;
    // As the program keeps it: the file last opened completely or last saved as, whichever
    // came later, which Save writes without asking; "" when Save asks for the name.
    std::string save_target_;
    std::string step_file_;       // the file the step's file dialog chose, to open or save
    bool step_opens_ = false;     // the step's file dialog chose a file to open
    bool step_saves_as_ = false;  // ... or a file to save to
    std::optional<PendingSave> pending_save_;
    std::string solved_tables_;                 // the tables of the last solve, as a model file
    std::unique_ptr<TablesCopy> solve_tables_;  // ... and as a copy to solve again
};

// --- Implementation

inline std::optional<std::string> text_of_file(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return file_text(path);
}

// The name the kit gives a chosen file: one typed without an extension gets ".inp".
// The file a Save As dialog's answer names, as the kit takes it: without trailing blanks,
// and with ".inp" when the file name holds no dot.
inline std::string chosen_name(const std::string& answer) {
    const std::string name = answer.substr(0, answer.find_last_not_of(' ') + 1);
    return std::filesystem::path(name).filename().string().find('.') != std::string::npos
               ? name
               : name + ".inp";
}

inline void RandomUser::fail(const std::string& what, const Problems& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    ADD_FAILURE() << "After step " << steps_done_ << " (" << step_what_ << "): " << what << text
                  << "\nReplay: " << settings_.replay << failure_note();
    throw RunStopped{};
}

inline std::string RandomUser::failure_note() const {
    if (step_what_.rfind("command " + std::to_string(command_solve), 0) != 0 ||
        solved_tables_.empty())
        return "";
    const fs::path path =
        fs::temp_directory_path() / ("tarnovel_random_user_" + std::to_string(settings_.seed) +
                                     "_step" + std::to_string(steps_done_) + ".inp");
    write_text(path, solved_tables_);
    return "\nThe tables of this solve: " + path.string();
}

inline void RandomUser::check_results(const SolveNumbers& shown) {
    if (!solve_tables_) return;
    const std::unique_ptr<TablesCopy> tables = std::move(solve_tables_);
    const std::optional<SolveNumbers> again = tables->solve();
    if (!again) fail("the same tables solved again show no results", {});
    Problems problems = solve_differences(shown, *again);
    if (!problems.empty()) fail("the same tables solved again give other numbers", problems);
    problems = solve_differences(*again, *tables->solve());
    if (!problems.empty()) fail("a second solve of the same tables gives other numbers", problems);
    ++solves_repeated_;
}

inline void RandomUser::start_step(const std::string& what) {
    step_what_ = what;
    step_boxes_ = 0;
    file_error_boxes_ = 0;
    step_file_.clear();
    step_opens_ = false;
    step_saves_as_ = false;
    in_step_ = true;
    ++steps_done_;
    if (settings_.trace) std::fprintf(stderr, "step %d: %s\n", steps_done_, what.c_str());
    watchdog_.start_step(steps_done_, what);
}

inline void RandomUser::finish_step(kit::Kit& kit) {
    if (!in_step_) return;
    in_step_ = false;
    watchdog_.end_step();
    clear_records();  // the records of a long run would only grow
    if (model_ != nullptr) {
        const Problems counts = count_problems(*model_);
        if (!counts.empty()) fail("a count lies outside its table", counts);
        const int revision = surface_revision(kit, system_view_dialog_id, system_view_field);
        const bool drawn = system_view_revision_ && revision != *system_view_revision_;
        system_view_revision_ = revision;
        if (drawn) {
            const Problems copy = table_array_problems(kit, *model_);
            if (!copy.empty()) fail("after a drawing the arrays are no copy of the tables", copy);
        }
    }
    if (step_opens_ || step_saves_as_) save_target_ = file_error_boxes_ == 0 ? step_file_ : "";
    Problems saved;
    check_saved_file(kit, saved);
    if (!saved.empty()) fail("the saved file differs from the tables", saved);
}

inline void RandomUser::check_saved_file(kit::Kit& kit, Problems& problems) {
    if (!pending_save_) return;
    const PendingSave save = *pending_save_;
    pending_save_.reset();
    const std::optional<std::string> now = text_of_file(save.target);
    if (file_error_boxes_ > 0) {
        if (now != save.before) problems.push_back("a failed save changed " + save.target.string());
        return;
    }
    if (!now) {
        problems.push_back("nothing was written to " + save.target.string());
        return;
    }
    files_.remember_saved(save.target);
    ++files_compared_;
    problems = saved_file_problems(kit, save.target);
}

inline void RandomUser::expect_save(const std::filesystem::path& target) {
    pending_save_ = PendingSave{target, text_of_file(target)};
}

inline kit::Event RandomUser::closing_event(kit::Kit& kit) {
    if (++closing_attempts_ > 20) fail("the program does not end when asked to", {});
    const int waiting = waiting_dialog(kit);
    const kit::Event event = waiting != 0
                                 ? kit::Event{kit::event_push_button, waiting, 2, 0}
                                 : kit::Event{kit::event_close_request, main_window(kit), 0, 0};
    start_step("closing: event " + std::to_string(event.kind) + " to " +
               std::to_string(event.window));
    --steps_done_;  // closing is not part of the budget
    return event;
}

inline kit::Event RandomUser::wait_event(kit::Kit& kit) {
    finish_step(kit);
    const bool results_shown = waiting_dialog(kit) == results_dialog_id;
    if (results_shown && !results_were_shown_) ++solves_shown_;
    results_were_shown_ = results_shown;
    for (;;) {
        if (budget_spent()) return closing_event(kit);
        UserContext context{kit, random_, files_, model_};
        Move move = next_move(context);
        if (move.event.kind == kit::event_command && waiting_dialog(kit) == 0) {
            // Save writes the file last opened or saved as without a dialog; after New it asks.
            if (move.event.value1 == command_save && !save_target_.empty())
                expect_save(save_target_);
            if (move.event.value1 == command_new) save_target_.clear();
            if (move.event.value1 == solve_command) {
                const double limit =
                    model_ != nullptr ? model_->eps_t_limit
                                      : kit.dialog(system_view_dialog_id)->field(eps_t_field)->real;
                solved_tables_ = tables_as_model_file(kit, limit);
                solve_tables_ = std::make_unique<TablesCopy>(kit, limit);
            }
        }
        start_step(move.what);
        if (move.event.kind != kit::event_none) return move.event;
        finish_step(kit);
    }
}

inline kit::Answer RandomUser::message_box(const kit::MessageBox& box) {
    if (++step_boxes_ > boxes_per_step) fail("message boxes without end", {box.text});
    // The boxes after which a file read is incomplete or a file save did not happen.
    for (const char* failure :
         {"Error when opening or reading file:", "Error Obsolete Data file:",
          "Value too wide for the model file:", "Value lost in the model file:",
          "Value changed by the model file:"})
        if (box.text.rfind(failure, 0) == 0) ++file_error_boxes_;
    if (settings_.trace)
        std::fprintf(stderr, "  box %s: %s\n", box.caption.c_str(), box.text.c_str());
    using kit::Answer;
    switch (box.buttons) {
        case kit::Buttons::ok:
            answer_next_box(Answer::ok);
            break;
        case kit::Buttons::ok_cancel:
            answer_next_box(chance(random_, 50) ? Answer::ok : Answer::cancel);
            break;
        case kit::Buttons::yes_no:
            answer_next_box(chance(random_, 50) ? Answer::yes : Answer::no);
            break;
        case kit::Buttons::yes_no_cancel:
            answer_next_box(
                pick_of(random_, std::vector<Answer>{Answer::yes, Answer::no, Answer::cancel}));
            break;
        case kit::Buttons::retry_cancel:
            answer_next_box(chance(random_, 50) ? Answer::retry : Answer::cancel);
            break;
    }
    return HeadlessPresenter::message_box(box);
}

// A modal dialog closes by one of its buttons, by another id, or by its close box (0).
inline int RandomUser::show_modal(kit::Kit& kit, int dialog_id) {
    const int button = pick_of(random_, std::vector<int>{1, 1, 2, 0, 77});
    answer_next_dialog([button](kit::Kit&, int) { return button; });
    return HeadlessPresenter::show_modal(kit, dialog_id);
}

inline std::optional<std::string> RandomUser::select_file(kit::Kit& kit,
                                                          const kit::FileRequest& request) {
    const bool save = (request.flags & kit::file_save) != 0;
    // A dialog shown again in the same step (after No to the question before a file is
    // replaced): the answer before it wrote nothing.
    if (save && step_saves_as_) {
        pending_save_.reset();
        step_saves_as_ = false;
        step_file_.clear();
    }
    std::optional<std::string> answer =
        save ? files_.save_answer(random_) : files_.open_answer(random_);
    if (answer) {
        step_file_ = chosen_name(*answer);
        if (save) {
            expect_save(step_file_);
            step_saves_as_ = true;
        } else {
            step_opens_ = true;
        }
    }
    answer_next_file_dialog(answer);
    return HeadlessPresenter::select_file(kit, request);
}

}  // namespace tarnovel::testing
