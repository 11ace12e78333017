// The small dialogs: About, the terms of use, Options with Help, and the picture pane.
#include "resources/resource_ids.h"
#include "support/program_fixture.h"
#include "ui/about_box.h"
#include "ui/help_document.h"
#include "ui/options_dialog.h"
#include "ui/tab_picture.h"
#include "ui/terms_of_use.h"
#include "version.h"

namespace tarnovel::testing {
namespace {

// A program on a headless kit without windows, for the routines called on their own.
class DialogTest : public ProgramRunTest {
  public:
    // Points the program at the fixture's directory, where write_pictures and write_png put their
    // files, so that start_dir_path resolves the pictures and logos there.
    DialogTest() { program.start_dir = dir.string(); }
    // Built on the fixture's kit, so every dialog, box and image it shows is recorded by the
    // fixture's presenter; the routines below are called on it directly, outside the event loop.
    Program program{kit};
};

// The version text splits after its fourth character: "1.2020140621" gives "1.20", then " - ",
// then "20140621", so 4 + 3 + 8 = 15 characters.
TEST(AboutVersionText, VersionBlankHyphenBlankDate) {
    EXPECT_EQ(about_version_text("1.2020140621"), "1.20 - 20140621");
    EXPECT_EQ(about_version_text("1.2020140621").size(), 15u);
    EXPECT_EQ(about_version_text(version_text), std::string(version_number) + " - " + version_date);
}

// The About dialog is shown modally: the presenter records it with its field texts, it is unloaded
// on return, and it consumes no queued event.
TEST_F(DialogTest, AboutShowsTheVersionModallyAndUnloads) {
    show_about_box(program);
    ASSERT_EQ(presenter.dialogs.size(), 1u);
    EXPECT_EQ(presenter.dialogs[0].id, about_dialog_id);
    EXPECT_EQ(presenter.dialogs[0].texts.at(about_version_field),
              std::string(version_number) + " - " + version_date);
    EXPECT_FALSE(kit.is_loaded(about_dialog_id));
    EXPECT_TRUE(presenter.events.empty()) << "the modal About dialog took events";
}

// Button 1 of the terms dialog answers true and button 2 answers false; each round the dialog is
// shown semi-modeless and unloaded again before the answer returns.
TEST_F(DialogTest, TermsOfUseReturnWhichButtonWasPressed) {
    for (const auto& [button, accepted] : {std::pair{1, true}, std::pair{2, false}}) {
        presenter.push_event({kit::event_push_button, terms_dialog_id, button, 0});
        EXPECT_EQ(ask_terms_of_use(program), accepted) << "button " << button;
        EXPECT_FALSE(kit.is_loaded(terms_dialog_id));
        const std::pair<int, kit::ShowMode> shown{terms_dialog_id, kit::show_semi_modeless};
        EXPECT_EQ(presenter.shown.back(), shown);
    }
}

// Only the Exit or Accept button of the terms dialog answers. The terms dialog's own button 3,
// events aimed elsewhere and unknown event kinds are taken and dropped. The presenter ends up
// holding the eight dropped events plus the Exit press, nine in all, and the queued Accept stays
// unread.
TEST_F(DialogTest, TermsOfUseTakeAndDropEveryOtherEvent) {
    const kit::Event others[] = {
        {kit::event_command, 0, command_exit, 0},
        {kit::event_close_request, 0, 0, 0},
        {kit::event_push_button, system_view_dialog_id, button_refresh, 0},
        {kit::event_push_button, terms_dialog_id, 3, 0},
        {kit::event_expose, 5, 0, 0},
        {kit::event_tab_change, tab_dialog_id, beams_page_id, sections_page_id},
        {1, 0, 1, 0},
        {4, 0, 2, 0}};
    for (const kit::Event& e : others) presenter.push_event(e);
    presenter.push_event({kit::event_push_button, terms_dialog_id, terms_exit_button, 0});
    presenter.push_event({kit::event_push_button, terms_dialog_id, terms_accept_button, 0});
    EXPECT_FALSE(ask_terms_of_use(program));
    EXPECT_EQ(presenter.events.size(), std::size(others) + 1);
    EXPECT_FALSE(presenter.script_done()) << "took events after its answer";
}

// The eight table pages each have their own picture. Any other id falls back to the default
// picture: 0, the tab dialog, the system view, -1 or a large number.
TEST_F(DialogTest, TabPictureByPage) {
    struct Case {
        int page;
        const char* picture;
    };
    const Case cases[] = {{beams_page_id, "system.png"},
                          {materials_page_id, "material.png"},
                          {sections_page_id, "section.png"},
                          {supports_page_id, "support.png"},
                          {node_springs_page_id, "spring_p.png"},
                          {beam_springs_page_id, "spring_e.png"},
                          {node_loads_page_id, "load_p.png"},
                          {beam_loads_page_id, "load_e.png"},
                          {0, "Tarnovel_Default.png"},
                          {tab_dialog_id, "Tarnovel_Default.png"},
                          {system_view_dialog_id, "Tarnovel_Default.png"},
                          {-1, "Tarnovel_Default.png"},
                          {999999, "Tarnovel_Default.png"}};
    write_pictures();
    ASSERT_TRUE(kit.load_dialog(picture_pane_dialog_id));
    // Loaded so that it can be made current before each call; the check on current_dialog_id then
    // shows that show_tab_picture leaves the picture pane selected.
    kit.load_dialog(system_view_dialog_id);
    for (const Case& c : cases) {
        kit.select_dialog(system_view_dialog_id);
        // Emptied each round, so that last_image reports only what this call drew.
        for (int field : {page_picture_field, first_logo_field, second_logo_field})
            kit.dialog(picture_pane_dialog_id)->surface(field)->items.clear();
        show_tab_picture(program, c.page);
        EXPECT_EQ(last_image(kit, picture_pane_dialog_id, page_picture_field), in_dir(c.picture))
            << c.page;
        EXPECT_EQ(last_image(kit, picture_pane_dialog_id, first_logo_field), in_dir("unilogo.png"))
            << c.page;
        EXPECT_EQ(last_image(kit, picture_pane_dialog_id, second_logo_field),
                  in_dir("welmlogo.png"))
            << c.page;
        EXPECT_EQ(kit.current_dialog_id(), picture_pane_dialog_id);
    }
}

// Only the second logo exists on disk. A missing file leaves its field without an image, and the
// file that exists is still drawn.
TEST_F(DialogTest, MissingPicturesLeaveTheirFieldsAndTheRestIsShown) {
    write_png(dir / "welmlogo.png");
    ASSERT_TRUE(kit.load_dialog(picture_pane_dialog_id));
    show_tab_picture(program, sections_page_id);
    EXPECT_EQ(last_image(kit, picture_pane_dialog_id, page_picture_field), "");
    EXPECT_EQ(last_image(kit, picture_pane_dialog_id, first_logo_field), "");
    EXPECT_EQ(last_image(kit, picture_pane_dialog_id, second_logo_field), in_dir("welmlogo.png"));
}

// The file name is joined to start_dir with a slash, so an empty start_dir yields a path in the
// root directory.
TEST_F(DialogTest, BlankStartDirLooksInTheRootDirectory) {
    program.start_dir = "";
    EXPECT_EQ(start_dir_path(program, "system.png"), "/system.png");
    program.start_dir = "/data/run";
    EXPECT_EQ(start_dir_path(program, "system.png"), "/data/run/system.png");
}

// Choice 1 of the language list gives the English document and choice 2 the German one.
TEST(HelpDocumentName, ByLanguage) {
    EXPECT_EQ(help_document_name(1), "Tarnovel_Help_en.pdf");
    EXPECT_EQ(help_document_name(2), "Tarnovel_Help_de.pdf");
}

// Options and Help through the running program.
class OptionsTest : public ProgramRunTest {
  public:
    // Writes a stub PDF for each language so the viewer has a file to open, then accepts the terms
    // so the run reaches the main window.
    OptionsTest() {
        write_pictures();
        for (const char* language : {"en", "de"}) std::ofstream(help(language)) << "%PDF-1.4\n";
        accept_terms();
    }
    // Queues the whole round trip: open Options, check that it starts at entry 1, pick the entry,
    // then close with OK (1) or Cancel (2), and check that the dialog is unloaded.
    void options(int entry, int closing_button) {
        command(command_options);
        // The list starts at "English" at every opening.
        probe([](kit::Kit& k) {
            EXPECT_EQ(k.current_dialog_id(), options_dialog_id);
            EXPECT_EQ(k.get_choice(help_language_field), 1);
        });
        act([entry](kit::Kit& k) {
            k.select_dialog(options_dialog_id);
            k.put_choice(help_language_field, entry);
            return kit::Event{};
        });
        button(closing_button);
        probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(options_dialog_id)); });
    }
    std::string help(const char* language) const {
        return in_dir("Tarnovel_Help_") + language + ".pdf";
    }
};

// Help before any change opens English. After German with OK it opens German, and after English
// with OK English again. German with OK followed by English with Cancel keeps German, giving en,
// de, en, de.
TEST_F(OptionsTest, LanguageSequenceChoosesTheHelpDocument) {
    command(command_help);
    options(2, 1);  // German, OK
    command(command_help);
    options(1, 1);  // OK without a change: English again
    command(command_help);
    options(2, 1);
    options(1, 2);  // Cancel keeps German
    command(command_help);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.documents,
              (std::vector<std::string>{help("en"), help("de"), help("en"), help("de")}));
    const std::pair<int, kit::ShowMode> shown{options_dialog_id, kit::show_semi_modeless};
    EXPECT_EQ(presenter.shown.back(), shown);
}

// While Options waits, Exit, a close request, Help and the system view's Refresh are all dropped.
// Only Cancel ends the wait, so the main window survives and no document is opened.
TEST_F(OptionsTest, TheOptionsWaitDropsCommandsAndCloseRequests) {
    command(command_options);
    command(command_exit);
    push({kit::event_close_request, 0, 0, 0});
    command(command_help);
    button(button_refresh);  // not one of its own buttons
    button(options_cancel_button);
    probe([](kit::Kit& k) { EXPECT_NE(window_of_kind(k, kit::WindowKind::main), nullptr); });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.documents.empty());
}

struct HelpFailureCase {
    const char* name;
    bool document_there;
    bool viewer_available;
};

// Each case runs on its own headless kit so that its boxes are counted alone. A document is
// recorded only when the file exists. In every case the box text names the English path. The file
// is rewritten at the end of each case for the next one.
TEST_F(OptionsTest, HelpThatCannotOpenItsDocumentSaysSoAndNamesTheFile) {
    const HelpFailureCase cases[] = {
        {"no document", false, true}, {"no viewer", true, false}, {"neither", false, false}};
    for (const HelpFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        kit::HeadlessPresenter headless;
        kit::Kit k(headless);
        Program program(k);
        program.start_dir = dir.string();
        headless.viewer_available = c.viewer_available;
        if (!c.document_there) fs::remove(help("en"));
        show_help_document(program);
        EXPECT_EQ(headless.documents.size(), c.document_there ? 1u : 0u);
        ASSERT_EQ(headless.boxes.size(), 1u);
        const kit::MessageBox& box = headless.boxes[0];
        EXPECT_EQ(box.text, "No viewer could open the help document:\r" + help("en"));
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.buttons, kit::Buttons::ok);
        std::ofstream(help("en")) << "%PDF-1.4\n";
    }
}

// Opening the model moves the working directory to models/deeper. Help must still build its path
// from start_dir, which is why German is found.
TEST_F(OptionsTest, HelpOpensFromTheStartDirectoryAfterAFileDialogMovedAway) {
    open_model(copy_model("single_span_udl.inp", "models/deeper/beam.inp"));
    probe([this](kit::Kit&) { EXPECT_EQ(fs::current_path(), dir / "models" / "deeper"); });
    options(2, 1);
    command(command_help);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.documents, std::vector<std::string>{help("de")});
}

// By the time the probe runs, the modal About dialog has already been shown and unloaded; the
// presenter holds exactly that one dialog.
TEST_F(OptionsTest, AboutFromTheMenuShowsTheVersion) {
    command(command_about);
    probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(about_dialog_id)); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(presenter.dialogs.size(), 1u);
    EXPECT_EQ(presenter.dialogs[0].id, about_dialog_id);
    EXPECT_EQ(presenter.dialogs[0].texts.at(about_version_field),
              std::string(version_number) + " - " + version_date);
}

}  // namespace
}  // namespace tarnovel::testing
