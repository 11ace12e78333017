// The event loop: which commands, buttons and events redraw the system view, Refresh,
// repaints of the panes, tab changes, Solve, Exit and the close request.
#include "ui/event_loop.h"

#include <cmath>
#include <limits>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"
#include "ui/system_view.h"

namespace tarnovel::testing {
namespace {

// The field shows three decimals; a limit with more was solved with while the field showed
// another value, and the model file could not give it back. The limit is the value shown.
TEST(RefreshedEpsTLimit, AtLeastOneHundredthToTheThreeDecimalsShown) {
    // The cases fix the rule: zero, a negative, NaN or minus infinity gives 0.01; anything else is
    // rounded to three decimals with no upper bound, so 5.0 and infinity pass through, 0.01234
    // gives 0.012, 1.0567 gives 1.057 and 0.0125001 gives 0.013.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double field, limit;
    };
    const Case cases[] = {{0.0, 0.01},        {0.01, 0.01}, {0.0100001, 0.01}, {0.3, 0.3},
                          {-2.0, 0.01},       {nan, 0.01},  {1.1, 1.1},        {5.0, 5.0},
                          {inf, inf},         {-inf, 0.01}, {0.01234, 0.012},  {1.0567, 1.057},
                          {0.0125001, 0.013}, {0.2999, 0.3}};
    // EXPECT_EQ compares doubles exactly, so the rounded result must be the very double the
    // literal names, e.g. 1.057 and not a neighbour; no expected limit is NaN, so every comparison
    // can hold.
    for (const Case& c : cases)
        EXPECT_EQ(refreshed_eps_t_limit(c.field), c.limit) << "field value " << c.field;
}

// A started program with a model opened from the start directory.
class LoopTest : public ProgramRunTest {
  public:
    // Pictures and terms come first, then the model is copied into the start directory and opened;
    // model_path keeps that copy so a later Open or a check of the file's bytes finds it.
    void start_with_model() {
        write_pictures();
        accept_terms();
        model_path = copy_model("single_span_udl.inp", "beam.inp");
        open_model(model_path);
    }
    fs::path model_path;
};

// script runs after the view is marked; redrawn says whether the mark must be gone afterwards, and
// name labels the failure.
struct RedrawCase {
    const char* name;
    std::function<void(LoopTest&)> script;
    bool redrawn;
};

// Gives gtest the case's name in place of a byte dump of the struct with its std::function.
void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.name;
}

class RedrawTest : public LoopTest, public ::testing::WithParamInterface<RedrawCase> {};

// The view is marked only after the model's own Open has drawn it, so only the script's events can
// clear the mark.
TEST_P(RedrawTest, RedrawsTheSystemViewOnlyWhereItShould) {
    start_with_model();
    mark_view();
    GetParam().script(*this);
    expect_redrawn(GetParam().redrawn, GetParam().name);
    EXPECT_EQ(run(), 0);
}

// Commands, buttons, repaints and the tab change above New must leave the view as marked; New and
// the cases after it must draw it again.
const RedrawCase redraw_cases[] = {
    {"Sort Numbers", [](LoopTest& t) { t.command(command_sort_numbers); }, false},
    {"Compress Numbers", [](LoopTest& t) { t.command(command_compress_numbers); }, false},
    {"Model Status", [](LoopTest& t) { t.command(command_model_status); }, false},
    {"Model Check", [](LoopTest& t) { t.command(command_model_check); }, false},
    {"Read Database", [](LoopTest& t) { t.button(button_read_database); }, false},
    {"Options",
     [](LoopTest& t) {
         // Options is closed with its Cancel, so only the dialog's coming and going is tested.
         t.command(command_options);
         t.button(options_cancel_button);
     },
     false},
    {"Help", [](LoopTest& t) { t.command(command_help); }, false},
    {"About", [](LoopTest& t) { t.command(command_about); }, false},
    {"Save", [](LoopTest& t) { t.command(command_save); }, false},
    {"Save As",
     [](LoopTest& t) {
         // The answer is set before the command, because Save As asks for the file while the
         // command runs.
         t.presenter.answer_next_file_dialog(t.in_dir("other.inp"));
         t.command(command_save_as);
     },
     false},
    {"Save As cancelled",
     [](LoopTest& t) {
         // std::nullopt answers the file dialog with Cancel.
         t.presenter.answer_next_file_dialog(std::nullopt);
         t.command(command_save_as);
     },
     false},
    {"Open cancelled",
     [](LoopTest& t) {
         t.presenter.answer_next_file_dialog(std::nullopt);
         t.command(command_open);
     },
     false},
    {"unknown commands",
     [](LoopTest& t) {
         // Numbers beside and between the program's commands that name none of them.
         for (int id : {40000, 40013, 40050, 40100, 40102, 0, -1}) t.command(id);
     },
     false},
    {"unknown buttons",
     [](LoopTest& t) {
         // No pane button: OK and Cancel of the dialogs, a free number just below the pane
         // buttons, and two grids.
         for (int id : {1, 2, 1015, sections_grid_id, beams_grid_id}) t.button(id);
     },
     false},
    {"other event kinds",
     [](LoopTest& t) {
         // Each listed kind carries the Solve and Refresh ids in its fields, so a loop that looked
         // at the ids without the kind would solve or refresh and redraw.
         for (int kind : {0, 1, 4, 5, 6, 10, 12}) t.push({kind, 0, command_solve, button_refresh});
     },
     false},
    {"repaint of the main window", [](LoopTest& t) { t.repaint_main_window(); }, false},
    {"resize of the main window", [](LoopTest& t) { t.repaint_main_window(8); }, false},
    {"repaint of the picture pane", [](LoopTest& t) { t.repaint_pane(picture_pane_dialog_id); },
     false},
    {"tab change", [](LoopTest& t) { t.show_page(sections_page_id); }, false},
    {"New", [](LoopTest& t) { t.command(command_new); }, true},
    {"Open", [](LoopTest& t) { t.open_model(t.model_path); }, true},
    {"Refresh", [](LoopTest& t) { t.button(button_refresh); }, true},
    {"Plot Section, after its Cancel",
     [](LoopTest& t) {
         // The view is drawn again once the plot is cancelled.
         t.button(button_plot_section);
         t.button(plot_cancel_button);
     },
     true},
    {"Solve, then Cancel of the results",
     [](LoopTest& t) {
         // The results dialog stays until its Cancel, which this push gives; the redraw follows
         // it.
         t.command(command_solve);
         t.push({kit::event_push_button, results_dialog_id, results_cancel_button, 0});
     },
     true},
    {"Solve of an empty model",
     [](LoopTest& t) {
         // New leaves no beams, so Solve only shows the model check, yet the view is still drawn
         // again.
         t.command(command_new);
         t.command(command_solve);
     },
     true},
    {"repaint of the system pane", [](LoopTest& t) { t.repaint_pane(system_view_dialog_id); },
     true},
    {"resize of the system pane", [](LoopTest& t) { t.repaint_pane(system_view_dialog_id, 8); },
     true},
    {"repaint of the tab pane", [](LoopTest& t) { t.repaint_pane(tab_dialog_id); }, true},
    {"resize of the tab pane", [](LoopTest& t) { t.repaint_pane(tab_dialog_id, 8); }, true},
};

INSTANTIATE_TEST_SUITE_P(Events, RedrawTest, ::testing::ValuesIn(redraw_cases));

// typed goes into the eps_T field before Refresh; shown is the text the field must hold after it.
struct RefreshCase {
    const char* before;  // what made another dialog current first
    std::function<void(LoopTest&)> script;
    std::string typed;
    std::string shown;
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.before << " then '" << c.typed << "'";
}

class RefreshTest : public LoopTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTest, TakesTheFieldAtLeastOneHundredthAndShowsItWithThreeDecimals) {
    start_with_model();
    GetParam().script(*this);
    edit_field(system_view_dialog_id, eps_t_field, GetParam().typed);
    button(button_refresh);
    // Refresh makes the system view the current dialog again, whatever the before script made
    // current.
    probe([](kit::Kit& k) { EXPECT_EQ(k.current_dialog_id(), system_view_dialog_id); });
    probe([this](kit::Kit& k) {
        EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, GetParam().shown);
    });
    // The setting lasts: a later repaint draws with it.
    repaint_pane(tab_dialog_id);
    probe([this](kit::Kit& k) {
        EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, GetParam().shown);
    });
    EXPECT_EQ(run(), 0);
}

// Each of the four preludes is paired with an empty field, which must show 0.010, and with 0.3,
// which must show 0.300: eight cases.
std::vector<RefreshCase> refresh_cases() {
    const std::pair<const char*, std::function<void(LoopTest&)>> before[] = {
        {"nothing", [](LoopTest&) {}},
        {"a tab change", [](LoopTest& t) { t.show_page(sections_page_id); }},
        {"Read Database", [](LoopTest& t) { t.button(button_read_database); }},
        {"About", [](LoopTest& t) { t.command(command_about); }},
    };
    std::vector<RefreshCase> cases;
    for (const auto& [name, script] : before) {
        cases.push_back({name, script, "", "0.010"});
        cases.push_back({name, script, "0.3", "0.300"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fields, RefreshTest, ::testing::ValuesIn(refresh_cases()));

// The parameter is the event kind of the repaint: an expose or a resize.
class PicturePaneRepaintTest : public LoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(PicturePaneRepaintTest, LoadsTheSystemPictureWithoutTheLogos) {
    start_with_model();
    show_page(sections_page_id);
    // The logos' revisions after the tab change; equal values after the repaint show they were not
    // loaded again.
    int logo_revisions[2] = {};
    probe([&, this](kit::Kit& k) {
        // The tab change has put the sections picture in the pane, so the repaint's switch to
        // system.png is visible.
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, page_picture_field), in_dir("section.png"));
        logo_revisions[0] = surface_revision(k, picture_pane_dialog_id, first_logo_field);
        logo_revisions[1] = surface_revision(k, picture_pane_dialog_id, second_logo_field);
    });
    repaint_pane(picture_pane_dialog_id, GetParam());
    probe([&, this](kit::Kit& k) {
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, page_picture_field), in_dir("system.png"));
        EXPECT_EQ(surface_revision(k, picture_pane_dialog_id, first_logo_field), logo_revisions[0])
            << "first logo reloaded";
        EXPECT_EQ(surface_revision(k, picture_pane_dialog_id, second_logo_field), logo_revisions[1])
            << "second logo reloaded";
    });
    EXPECT_EQ(run(), 0);
}

INSTANTIATE_TEST_SUITE_P(RepaintAndResize, PicturePaneRepaintTest,
                         ::testing::Values(kit::event_expose, kit::event_resize));

TEST_F(LoopTest, TabChangeShowsThePagePictureAndTheLogos) {
    struct Case {
        int page;
        const char* picture;
    };
    const Case cases[] = {
        {materials_page_id, "material.png"},    {sections_page_id, "section.png"},
        {supports_page_id, "support.png"},      {node_springs_page_id, "spring_p.png"},
        {beam_springs_page_id, "spring_e.png"}, {node_loads_page_id, "load_p.png"},
        {beam_loads_page_id, "load_e.png"},     {beams_page_id, "system.png"}};
    start_with_model();
    // The first logo's revision before each change; the probes run inside run().
    std::vector<int> logo_revisions(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A copy, since the probes capture it by value and run later inside run(), after this loop
        // has ended.
        const Case c = cases[i];
        probe([&logo_revisions, i](kit::Kit& k) {
            logo_revisions[i] = surface_revision(k, picture_pane_dialog_id, first_logo_field);
            // Emptying the second logo's items means that finding welmlogo.png afterwards proves
            // the tab change loaded it.
            k.dialog(picture_pane_dialog_id)->surface(second_logo_field)->items.clear();
        });
        show_page(c.page);
        probe([&logo_revisions, i, c, this](kit::Kit& k) {
            EXPECT_EQ(last_image(k, picture_pane_dialog_id, page_picture_field), in_dir(c.picture))
                << c.page;
            // A higher revision of the first logo shows it was drawn again on each change; the
            // last case returns to the beams page and system.png.
            EXPECT_GT(surface_revision(k, picture_pane_dialog_id, first_logo_field),
                      logo_revisions[i])
                << c.page;
            EXPECT_EQ(last_image(k, picture_pane_dialog_id, second_logo_field),
                      in_dir("welmlogo.png"))
                << c.page;
        });
    }
    EXPECT_EQ(run(), 0);
}

TEST_F(LoopTest, SolveShowsTheResultsDialogUntilCancelAndTheLoopGoesOn) {
    start_with_model();
    command(command_solve);
    probe([](kit::Kit& k) {
        ASSERT_TRUE(k.is_loaded(results_dialog_id));
        // The results dialog is placed at x 116.
        EXPECT_EQ(k.dialog(results_dialog_id)->shown_x,
                  std::optional<int>(116));  // near the left edge
    });
    push({kit::event_push_button, results_dialog_id, results_cancel_button, 0});
    probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(results_dialog_id)); });
    // Exit ends the loop, so the act queued next never runs and went_on stays false.
    command(command_exit);  // reaches the loop again: the program ends
    bool went_on = false;
    act([&](kit::Kit&) {
        went_on = true;
        return kit::Event{};
    });
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(went_on);
    // The message reads the first box only when the expectation fails, that is, only when a box
    // exists.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
    ASSERT_FALSE(presenter.shown.empty());
    // The results were shown semi-modeless, the last dialog shown before Exit.
    EXPECT_EQ(presenter.shown.back(), std::make_pair(results_dialog_id, kit::show_semi_modeless));
}

TEST_F(LoopTest, AWarnedSectionShowsItsBoxOnceInEachUserAction) {
    // Twenty beams of 10 elements on a section with an unusual fillet: every computation of
    // ndiv repeats the section check, thousands of times in one solve.
    write_pictures();
    accept_terms();
    const std::string warning = "Ratio tflange/tw out of Limits - Section No.   1  ";
    std::vector<size_t> boxes;  // shown so far, at each look
    // Each look records, at its place in the replay, how many boxes have been shown so far.
    const auto look = [&] { probe([&](kit::Kit&) { boxes.push_back(presenter.boxes.size()); }); };
    open_model(copy_model("warned_twenty_beams.inp", "warned.inp"));
    look();
    // Solve repeats the section check many times, yet adds one box.
    command(command_solve);
    std::string lt_factor;
    probe([&](kit::Kit& k) {
        ASSERT_TRUE(k.is_loaded(results_dialog_id));
        lt_factor = k.dialog(results_dialog_id)->field(field_mu_LT)->text;
    });
    look();
    // Refresh draws the plots again: a new action
    push({kit::event_push_button, results_dialog_id, results_refresh_button, 0});
    look();
    // The second Refresh is another action and adds a fourth box.
    push({kit::event_push_button, results_dialog_id, results_refresh_button, 0});
    look();
    // Cancel, then the view is drawn again: a redraw of the model whose warning the user
    // has answered, which does not ask again
    push({kit::event_push_button, results_dialog_id, results_cancel_button, 0});
    // After Cancel the count stays at four, as the expected vector below requires.
    look();
    EXPECT_EQ(run(), 0);
    // The Open (reading and drawing), the solve up to the results and each Refresh: one box
    // each.
    EXPECT_EQ(boxes, (std::vector<size_t>{1, 2, 3, 4, 4}));
    // Every box is the same section warning; no other box appeared.
    for (const kit::MessageBox& box : presenter.boxes) EXPECT_EQ(box.text, warning);
    // The factor as the solve of the same file outside the program gives it (0.0540270...).
    EXPECT_NE(lt_factor.find("0.54027E-01"), std::string::npos) << lt_factor;
}

TEST_F(LoopTest, SolveOfAnEmptyModelShowsTheCheckAndNoResults) {
    write_pictures();
    accept_terms();
    command(command_solve);
    EXPECT_EQ(run(), 0);
    // The check's box is shown for the empty model.
    ASSERT_FALSE(presenter.boxes.empty());
    // No shown dialog is the results dialog: the solve stopped at the check.
    for (const auto& [dialog, mode] : presenter.shown) EXPECT_NE(dialog, results_dialog_id);
}

struct EndCase {
    const char* name;
    kit::Event event;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class EndTest : public LoopTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, EndsAtOnceWithStatusZeroWithoutAQuestion) {
    start_with_model();
    // An unsaved change.
    probe([](kit::Kit& k) {
        // A value is put into a cell of the beams table on its page, leaving the model changed but
        // not saved.
        k.select_dialog(beams_page_id);
        k.grid_put_double(beams_grid_id, 2, 1, 1234.0);
    });
    // The file's bytes before the end; equal bytes afterwards show neither Exit nor the close
    // request saved the change.
    const std::string before = file_text(model_path);
    push(GetParam().event);
    bool went_on = false;
    act([&](kit::Kit&) {
        went_on = true;
        return kit::Event{};
    });
    // The whole program runs through main_program, which must end with 0 before the later act is
    // reached.
    EXPECT_EQ(main_program(kit), 0);
    EXPECT_FALSE(went_on);
    // No window is left open when the program ends.
    EXPECT_TRUE(kit.windows().empty());
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(presenter.file_requests.size(), 1u);  // the Open only
    EXPECT_EQ(file_text(model_path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EndTest,
    ::testing::Values(EndCase{"Exit", {kit::event_command, 0, command_exit, 0}},
                      EndCase{"close request", {kit::event_close_request, 0, 0, 0}}));

TEST_F(LoopTest, ReadDatabaseReadsTheStartDirectoryWhereverTheFileDialogWent) {
    write_pictures();
    accept_terms();
    // The database lies only in the start directory; the model is opened from the models
    // subdirectory.
    fs::copy_file(std::string(TARNOVEL_RESOURCES) + "/Profile_mm.dat", dir / "Profile_mm.dat");
    open_model(copy_model("single_span_udl.inp", "models/beam.inp"));
    probe([this](kit::Kit& k) {
        // The Open's file dialog has left the current directory at the model's folder.
        EXPECT_EQ(fs::current_path(), dir / "models");
        k.select_dialog(sections_page_id);
        // The flange width is spoiled to 1.0 so the database read must bring it back.
        k.grid_put_double(sections_grid_id, 3, 1, 1.0);  // bo of IPE300
    });
    button(button_read_database);
    probe([](kit::Kit& k) {
        k.select_dialog(sections_page_id);
        // 150 is the IPE 300 value, read from the start directory's database while the current
        // directory is models.
        EXPECT_EQ(k.grid_get_double(sections_grid_id, 3, 1), 150.0);
    });
    EXPECT_EQ(run(), 0);
    // No box: the database was found.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
}

}  // namespace
}  // namespace tarnovel::testing
