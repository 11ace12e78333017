// Start-up: splash, main window, panes, terms of use and the first drawing.
#include "ui/start_up.h"

#include <set>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"
#include "version.h"

namespace tarnovel::testing {
namespace {

using kit::WindowKind;

// Every control must be on a screen of 1024 x 768 or more: the window opens at its full
// size there; a smaller screen gets 80% of it in the direction that is short.
TEST(MainWindowSize, FullSizeOnEveryScreenThatHoldsItElseEightyPercent) {
    struct Case {
        int screen_w, screen_h, w, h;
    };
    const Case cases[] = {
        {1920, 1080, 1024, 650},
        {1366, 768, 1024, 650},
        {1280, 1024, 1024, 650},
        {1024, 768, 1024, 650},
        {1280, 813, 1024, 650},
        {1280, 812, 1024, 650},
        {1279, 900, 1024, 650},
        {1023, 767, 818, 613},
        {1024, 767, 1024, 613},
        {1023, 768, 818, 650},
        {1280, 720, 1024, 576},
        {800, 600, 640, 480},
        {1, 1, 0, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const kit::PixelSize size = main_window_size({c.screen_w, c.screen_h});
        EXPECT_EQ(size.width, c.w) << c.screen_w << " x " << c.screen_h;
        EXPECT_EQ(size.height, c.h) << c.screen_w << " x " << c.screen_h;
    }
}

TEST(MainWindowTitle, NameBlankAndVersion) {
    EXPECT_EQ(main_window_title("1.2020140621"), "Program Tarnovel 1.20");
    EXPECT_EQ(main_window_title("1.2020140621").size(), 21u);
    EXPECT_EQ(main_window_title(version_text), std::string("Program Tarnovel ") + version_number);
}

class StartUpTest : public ProgramRunTest {};

// The expected start directory is the fixture's `dir`, the directory current when the test begins.
TEST_F(StartUpTest, StartDirIsTheCurrentDirectory) {
    EXPECT_EQ(take_start_dir(), dir.string());
}

// Paths of up to 256 characters are returned as they are; the first longer one gives a blank start
// directory.
TEST_F(StartUpTest, StartDirLongerThan256CharactersIsBlank) {
    // Folders nested until the path has exactly 256 characters, then one more level.
    fs::path deep = dir;
    while (deep.string().size() < 256 - 11) deep /= std::string(10, 'd');
    // The loop stops below 245 characters, each step adding 11 (a separator plus ten letters), so
    // the path holds at most 255. `rest` leaves room for one more separator and brings the length
    // to exactly 256.
    const std::size_t rest = 256 - deep.string().size() - 1;
    deep /= std::string(rest, 'e');
    ASSERT_EQ(deep.string().size(), 256u);
    fs::create_directories(deep / "f");
    fs::current_path(deep);
    EXPECT_EQ(take_start_dir(), deep.string());
    // Adding the separator and "f" makes the path 258 characters long, past the limit.
    fs::current_path(deep / "f");
    EXPECT_EQ(take_start_dir(), "");
}

// The directory is made current and then removed, so reading the current directory fails.
TEST_F(StartUpTest, StartDirThatCannotBeReadIsBlank) {
    fs::create_directory(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    EXPECT_EQ(take_start_dir(), "");
}

// A blank start directory puts nothing in front of the file name, so the help document is looked
// for at "/Tarnovel_Help_en.pdf".
TEST_F(StartUpTest, WithABlankStartDirTheFilesAreLookedForInTheRootDirectory) {
    fs::create_directory(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    accept_terms();
    command(command_help);
    EXPECT_EQ(run(), 0);
    // No help document lies in the root directory: the box names where it was looked for.
    EXPECT_TRUE(presenter.documents.empty());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "No viewer could open the help document:\r/Tarnovel_Help_en.pdf");
}

// The probe runs while the terms dialog waits, before the exit button is handled.
TEST_F(StartUpTest, RefusedTermsEndTheProgramBeforeAnyDrawing) {
    write_pictures();
    probe([](kit::Kit& k) {
        // A drawing revision of 0 means the system view has not been drawn yet. The unchecked
        // support box shows the start-up check boxes are not set yet.
        EXPECT_EQ(k.current_dialog_id(), terms_dialog_id);
        EXPECT_EQ(surface_revision(k, system_view_dialog_id, system_view_field), 0)
            << "drawn before the terms";
        EXPECT_FALSE(k.dialog(system_view_dialog_id)->field(box_support_symbols)->checked);
    });
    button(terms_exit_button);
    // The action is queued after the exit button, so it runs only if the program asks for another
    // event after the terms are refused.
    bool went_on = false;
    act([&](kit::Kit&) {
        went_on = true;
        return kit::Event{};
    });
    EXPECT_EQ(main_program(kit), 0);
    EXPECT_FALSE(went_on) << "the program waited again after the terms were refused";
    EXPECT_TRUE(kit.windows().empty());
    const kit::Dialog* view = kit.dialog(system_view_dialog_id);
    EXPECT_TRUE(view == nullptr || !view->visible);
    EXPECT_TRUE(presenter.boxes.empty());
    // The last dialog shown is the terms dialog, shown semi-modeless: no splash or main window
    // follows a refusal.
    const std::pair<int, kit::ShowMode> terms{terms_dialog_id, kit::show_semi_modeless};
    EXPECT_EQ(presenter.shown.back(), terms);
}

// Events queued before the acceptance are used up by the terms dialog and never reach the main
// loop.
TEST_F(StartUpTest, TheTermsDropEveryOtherEventUntilAccepted) {
    write_pictures();
    command(command_exit);                      // Exit, dropped
    push({kit::event_close_request, 0, 0, 0});  // dropped
    button(button_refresh);                     // Refresh, dropped
    repaint_pane(picture_pane_dialog_id);       // dropped
    accept_terms();
    probe([this](kit::Kit& k) {
        EXPECT_FALSE(k.is_loaded(terms_dialog_id));
        EXPECT_NE(window_of_kind(k, WindowKind::main), nullptr);
        // The repaint of the picture pane did not reach the event loop.
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, page_picture_field),
                  in_dir("Tarnovel_Default.png"));
    });
    EXPECT_EQ(run(), 0);
}

// `on_pause` runs during the presenter's pause, the only moment the splash is on screen.
TEST_F(StartUpTest, SplashShowsItsPictureForTwoSecondsInAHiddenRootWindow) {
    write_pictures();
    int pauses_seen = 0;
    presenter.on_pause = [&](kit::Kit& k) {
        ++pauses_seen;
        EXPECT_TRUE(k.is_loaded(splash_dialog_id));
        EXPECT_EQ(last_image(k, splash_dialog_id, splash_picture_field),
                  in_dir("Tarnovel_Start.png"));
        // The splash is shown under a root window that stays hidden, and the main window does not
        // exist yet.
        const kit::Window* root = window_of_kind(k, WindowKind::root);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->flags, kit::window_hidden);
        EXPECT_EQ(window_of_kind(k, WindowKind::main), nullptr);
        const std::pair<int, kit::ShowMode> splash{splash_dialog_id, kit::show_modeless};
        EXPECT_EQ(presenter.shown.back(), splash);
    };
    accept_terms();
    // The probe runs after the pause: the splash dialog is unloaded and the root window is gone.
    probe([](kit::Kit& k) {
        EXPECT_FALSE(k.is_loaded(splash_dialog_id));
        EXPECT_EQ(window_of_kind(k, WindowKind::root), nullptr);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(pauses_seen, 1);
    // Exactly one pause is recorded, of 2000 milliseconds.
    EXPECT_EQ(presenter.pauses, std::vector<int>{2000});
}

// Without `write_pictures` no picture file exists, so the splash image is blank, yet the pause
// stays the same.
TEST_F(StartUpTest, MissingSplashPictureStillPausesTwoSeconds) {
    presenter.on_pause = [](kit::Kit& k) {
        EXPECT_EQ(last_image(k, splash_dialog_id, splash_picture_field), "");
    };
    accept_terms();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.pauses, std::vector<int>{2000});
}

// Each case builds its own presenter and kit, so the screen size can be set before `main_program`
// starts. The queued button event comes before the action that reads the main window.
TEST_F(StartUpTest, MainWindowSizeFollowsTheScreen) {
    struct Case {
        int screen_w, screen_h, w, h;
    };
    const Case cases[] = {{1920, 1080, 1024, 650},
                          {1366, 768, 1024, 650},
                          {1024, 768, 1024, 650},
                          {1280, 1024, 1024, 650},
                          {800, 600, 640, 480}};
    for (const Case& c : cases) {
        // The same sizes as in the `main_window_size` cases, checked here on the window the
        // program opens: 800 x 600 gives 640 x 480.
        kit::HeadlessPresenter screen;
        kit::Kit k(screen);
        screen.set_screen_size(c.screen_w, c.screen_h);
        screen.push_event({kit::event_push_button, 0, 1, 0});
        bool looked = false;
        screen.push_action([&](kit::Kit& kk) {
            looked = true;
            const kit::Window* main = window_of_kind(kk, WindowKind::main);
            EXPECT_EQ(main->width, c.w) << c.screen_w << " x " << c.screen_h;
            EXPECT_EQ(main->height, c.h) << c.screen_w << " x " << c.screen_h;
            return kit::Event{};
        });
        EXPECT_EQ(main_program(k), 0);
        EXPECT_TRUE(looked);
    }
}

TEST_F(StartUpTest, MainWindowHasMenuToolbarTitleAndTwoPartStatusBar) {
    write_pictures();
    accept_terms();
    probe([](kit::Kit& k) {
        const kit::Window* main = window_of_kind(k, WindowKind::main);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->flags, 39);
        EXPECT_EQ(main->title, std::string("Program Tarnovel ") + version_number);
        EXPECT_EQ(main->menu, main_menu_id);
        EXPECT_EQ(main->toolbars, (std::array<int, 4>{main_toolbar_id, 0, 0, 0}));
        // The status bar has two parts, given as the widths 3000 and -1.
        EXPECT_EQ(main->status_widths, (std::vector<int>{3000, -1}));
        EXPECT_TRUE(k.event_enabled(kit::event_tab_change));
    });
    EXPECT_EQ(run(), 0);
}

// The main window splits stacked: the system view is on top. The lower part holds no dialog of its
// own and splits side by side into the tables and the pictures.
TEST_F(StartUpTest, ThreePanesHoldTheSystemViewTheTablesAndThePictures) {
    write_pictures();
    accept_terms();
    probe([](kit::Kit& k) {
        const kit::Window* main = window_of_kind(k, WindowKind::main);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->split_style, kit::split_stacked);
        const kit::Window* top = k.window(main->panes[0]);
        const kit::Window* lower = k.window(main->panes[1]);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(lower, nullptr);
        EXPECT_EQ(top->dialog, system_view_dialog_id);
        EXPECT_EQ(top->pane_options, kit::pane_no_title_bar);
        EXPECT_EQ(lower->dialog, 0);
        EXPECT_EQ(lower->split_style, kit::split_side_by_side);
        const kit::Window* left = k.window(lower->panes[0]);
        const kit::Window* right = k.window(lower->panes[1]);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(left->dialog, tab_dialog_id);
        EXPECT_EQ(right->dialog, picture_pane_dialog_id);
        EXPECT_EQ(left->pane_options, kit::pane_no_title_bar);
        EXPECT_EQ(right->pane_options, kit::pane_no_title_bar);
        // Each of the eight table pages is loaded at start-up, not only when its tab is chosen.
        for (int page :
             {beams_page_id, materials_page_id, sections_page_id, supports_page_id,
              node_springs_page_id, beam_springs_page_id, node_loads_page_id, beam_loads_page_id})
            EXPECT_TRUE(k.is_loaded(page)) << "page " << page;
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(StartUpTest, PicturePaneShowsTheDefaultPictureAndTheLogosBeforeTheTerms) {
    write_pictures();
    // This probe is queued before the terms are accepted, so the pictures must already be in the
    // pane while the terms are up.
    probe([this](kit::Kit& k) {
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, page_picture_field),
                  in_dir("Tarnovel_Default.png"));
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, first_logo_field), in_dir("unilogo.png"));
        EXPECT_EQ(last_image(k, picture_pane_dialog_id, second_logo_field), in_dir("welmlogo.png"));
    });
    accept_terms();
    EXPECT_EQ(run(), 0);
}

TEST_F(StartUpTest, FirstDrawingWithTheFourDefaultDisplayOptions) {
    write_pictures();
    accept_terms();
    probe([](kit::Kit& k) {
        EXPECT_GT(surface_revision(k, system_view_dialog_id, system_view_field), 0)
            << "no first drawing";
        const kit::Dialog* view = k.dialog(system_view_dialog_id);
        ASSERT_NE(view, nullptr);
        // Only these four check boxes are on after start-up. Requiring more than four boxes makes
        // sure some unchecked ones are tested too.
        const std::set<int> on = {box_support_symbols, box_point_symbols, box_point_numbers,
                                  box_ndiv_numbers};
        int boxes = 0;
        for (const kit::FieldSpec& f : view->spec().fields) {
            if (f.kind != kit::FieldKind::check_box) continue;
            ++boxes;
            EXPECT_EQ(view->field(f.id)->checked, on.count(f.id) == 1) << "check box " << f.id;
        }
        EXPECT_GT(boxes, 4);
        // The limit field starts with the text "0.100".
        EXPECT_EQ(view->field(eps_t_field)->text, "0.100");
    });
    EXPECT_EQ(run(), 0);
    // After the run ends, no window is left open.
    EXPECT_TRUE(kit.windows().empty());
}

TEST_F(StartUpTest, EmptyFieldsReadAsZero) {
    write_pictures();
    // Whatever they read as before, the start-up makes empty fields read as 0.
    kit.set_empty_values(7, 7.0f, 7.0);
    accept_terms();
    edit_field(system_view_dialog_id, eps_t_field, "");
    probe([](kit::Kit& k) {
        k.select_dialog(system_view_dialog_id);
        EXPECT_EQ(k.get_double(eps_t_field), 0.0);
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace tarnovel::testing
