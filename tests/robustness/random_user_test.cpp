// A random user drives the whole program through the headless kit: every menu command and
// toolbar button, the panes' buttons, tab changes, repaints and resizes, edits of any cell
// of the eight tables, Open of valid and broken model files, Save and Save As, Read
// Database, Solve with the results dialog, Plot Section, Options, About and Help, with
// random answers to every box and file dialog. After every step: no crash or sanitizer
// report, every count within its table, the arrays a copy of the tables after a drawing,
// a saved file read back as the tables it was written from, every results dialog shown the
// numbers that the same tables give when solved twice more apart from the program, and no
// step longer than its bound. A fixed seed also has to have done enough of each.
//
// Each sequence comes from a seed and is printed with a line that replays it; when a solve
// fails, its tables are also written as a model file to the temporary folder. In CI eight
// fixed seeds run 20000 steps each, and one more through main_program itself; a step costs
// well under a millisecond, also under the sanitizers. On demand:
//   TARNOVEL_RANDOM_USER_STEPS=N     steps of every sequence (also of the fixed seeds)
//   TARNOVEL_RANDOM_USER_SEED=S      runs RandomUser.OnDemand from seed S ...
//   TARNOVEL_RANDOM_USER_RUNS=K      ... and the K - 1 seeds after it
//   TARNOVEL_RANDOM_USER_TRACE=1     prints every step as it starts
//   TARNOVEL_RANDOM_USER_STEP_SECONDS=T   the bound of one step (default 120)
// for example
//   TARNOVEL_RANDOM_USER_SEED=100 TARNOVEL_RANDOM_USER_RUNS=50 TARNOVEL_RANDOM_USER_STEPS=20000
//     build/tests/robustness_random_user_test --gtest_filter=RandomUser.OnDemand
#include "robustness/random_user.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "model/floating_point.h"
#include "ui/event_loop.h"
#include "ui/main_program.h"
#include "ui/results_dialog.h"
#include "ui/start_up.h"

namespace tarnovel::testing {
namespace {

constexpr int ci_steps = 20000;

long long environment_number(const char* name, long long otherwise) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return otherwise;
    return std::strtoll(text, nullptr, 10);
}

RunSettings settings_for(std::uint64_t seed) {
    RunSettings s;
    s.seed = seed;
    s.steps = static_cast<int>(environment_number("TARNOVEL_RANDOM_USER_STEPS", ci_steps));
    s.trace = environment_number("TARNOVEL_RANDOM_USER_TRACE", 0) != 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    s.replay =
        "TARNOVEL_RANDOM_USER_STEPS=" + std::to_string(s.steps) + " TARNOVEL_RANDOM_USER_TRACE=1";
    if (name == "RandomUser.OnDemand")
        s.replay += " TARNOVEL_RANDOM_USER_SEED=" + std::to_string(seed);
    s.replay += " robustness_random_user_test --gtest_filter=" + name;
    return s;
}

// The program's results dialog, with what it is shown checked by the user first.
class CheckedResults : public ResultsView {
  public:
    CheckedResults(RandomUser& user, ResultsView& dialog) : user_(user), dialog_(dialog) {}
    void show_results_dialog(const std::vector<double>& node_deflections,
                             const Eigen::MatrixXd& eigenmodes, const SectionForceCurves& curves,
                             const SolveResults& results) override {
        user_.check_results(SolveNumbers{node_deflections, eigenmodes, curves, results});
        dialog_.show_results_dialog(node_deflections, eigenmodes, curves, results);
    }

  private:
    RandomUser& user_;
    ResultsView& dialog_;
};

// One session: the program from its start-up to its end. Through main_program itself, or
// through the two halves that main_program runs, so that the checks can see the model.
void run_session(RandomUser& user, bool through_main_program) {
    kit::Kit kit(user);
    if (through_main_program) {
        user.begin_session(nullptr);
        EXPECT_EQ(main_program(kit), 0);
        user.end_session(kit);
        return;
    }
    set_floating_point_environment();
    Program program(kit);
    ResultsDialog results(program);
    CheckedResults checked(user, results);
    program.results_view = &checked;
    user.begin_session(&program.model);
    if (start_program(program)) {
        EXPECT_EQ(run_event_loop(program), 0);
    }
    user.end_session(kit);
}

// What a sequence did.
struct Tally {
    int steps = 0, sessions = 0, results_dialogs = 0, saved_files = 0, solves_repeated = 0;
};

// Runs sessions until the sequence has made all its steps; Exit and a refused terms of use
// end a session, and the user starts the program again.
Tally run_random_user(const RunSettings& settings, bool through_main_program) {
    std::printf("Random user, seed %llu, %d steps. Replay: %s\n",
                static_cast<unsigned long long>(settings.seed), settings.steps,
                settings.replay.c_str());
    std::fflush(stdout);
    const fs::path previous = fs::current_path();
    UserFiles files;
    StepWatchdog watchdog(
        std::chrono::seconds(environment_number("TARNOVEL_RANDOM_USER_STEP_SECONDS", 120)),
        settings.replay);
    RandomUser user(settings, files, watchdog);
    try {
        while (!user.budget_spent()) {
            // Start-up takes the start directory from the current one, which the file
            // dialogs of the last session may have moved.
            fs::current_path(files.start_dir(user.random()));
            run_session(user, through_main_program);
        }
    } catch (const RunStopped&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << "Step " << user.steps_done() << " threw: " << e.what()
                      << "\nReplay: " << settings.replay << user.failure_note();
    }
    std::error_code error;
    fs::current_path(previous, error);
    std::printf(
        "%d steps in %d sessions, %d results dialogs (%d solved again), %d saved files read "
        "back\n",
        user.steps_done(), user.sessions(), user.solves_shown(), user.solves_repeated(),
        user.files_compared());
    return Tally{user.steps_done(), user.sessions(), user.solves_shown(), user.files_compared(),
                 user.solves_repeated()};
}

// A fixed seed's sequence of the CI length does a good deal of everything: its fewest
// sessions, results dialogs, solves checked against a solve of their own and saved files
// read back are 79, 46, 46 and 241. A change that stopped every solve or save, or that made
// the program end at once, would leave the checks above nothing to look at.
void expect_enough_done(const Tally& t, const RunSettings& settings, bool through_main_program) {
    if (settings.steps != ci_steps) return;
    EXPECT_EQ(t.steps, ci_steps);
    EXPECT_GE(t.sessions, 40);
    EXPECT_GE(t.results_dialogs, 25);
    EXPECT_GE(t.saved_files, 120);
    // main_program makes its own results dialog, which the user cannot look behind.
    if (!through_main_program) {
        EXPECT_GE(t.solves_repeated, 25);
    }
}

class RandomUserRun : public ::testing::TestWithParam<int> {};

TEST_P(RandomUserRun, KeepsEveryCheckAtEveryStep) {
    const RunSettings settings = settings_for(static_cast<std::uint64_t>(GetParam()));
    expect_enough_done(run_random_user(settings, false), settings, false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserRun, ::testing::Range(1, 9));

// main_program itself, which hides the model: every check but the arrays.
TEST(RandomUser, ThroughMainProgram) {
    const RunSettings settings = settings_for(1000);
    expect_enough_done(run_random_user(settings, true), settings, true);
}

TEST(RandomUser, OnDemand) {
    const long long first = environment_number("TARNOVEL_RANDOM_USER_SEED", -1);
    if (first < 0) GTEST_SKIP() << "set TARNOVEL_RANDOM_USER_SEED to run";
    const long long runs = environment_number("TARNOVEL_RANDOM_USER_RUNS", 1);
    for (long long seed = first; seed < first + runs && !HasFailure(); ++seed)
        run_random_user(settings_for(static_cast<std::uint64_t>(seed)), false);
}

}  // namespace
}  // namespace tarnovel::testing
