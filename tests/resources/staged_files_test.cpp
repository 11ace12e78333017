// The staging directory holds every file the program asks for from its start directory: the
// program is run headless with the staging directory as its current directory, is shown
// every tab page, opens the help in both languages and reads the section database, and
// each file it asked for must be there, readable and of the kind and size its use needs.
#include "resources/staged_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kit/headless.h"
#include "kit/resource_definitions.h"
#include "model/input_tables.h"
#include "resources/resource_ids.h"
#include "ui/main_program.h"
#include "ui/tab_picture.h"

namespace tarnovel::testing {
namespace {

// A picture the program drew into a field, by the path it asked for.
struct Shown {
    std::string path;
    int dialog = 0;
    int field = 0;
    bool operator<(const Shown& o) const {
        return std::tie(path, dialog, field) < std::tie(o.path, o.dialog, o.field);
    }
};

std::string last_image(kit::Kit& kit, int dialog, int field) {
    const kit::Surface* surface = kit.surface(dialog, field);
    if (surface == nullptr) return "";
    for (auto it = surface->items.rbegin(); it != surface->items.rend(); ++it)
        if (it->op == kit::DrawOp::image) return it->image_path;
    return "";
}

// The splash is shown only during the timed wait of the start-up.
class SplashWatch : public kit::HeadlessPresenter {
  public:
    void pause(kit::Kit& k, int milliseconds) override {
        kit::HeadlessPresenter::pause(k, milliseconds);
        splash_picture = last_image(k, splash_dialog_id, splash_picture_field);
    }
    std::string splash_picture;
};

class StagedFilesTest : public ::testing::Test {
  protected:
    StagedFilesTest() : previous_(fs::current_path()) { fs::current_path(stage_dir()); }
    ~StagedFilesTest() override {
        std::error_code error;
        fs::current_path(previous_, error);
    }

    void command(int id) { presenter.push_event({kit::event_command, 0, id, 0}); }
    void button(int id) { presenter.push_event({kit::event_push_button, 0, id, 0}); }
    void act(kit::HeadlessPresenter::Action action) { presenter.push_action(std::move(action)); }
    void look(std::function<void(kit::Kit&)> probe) {
        act([probe](kit::Kit& k) {
            probe(k);
            return kit::Event{};
        });
    }
    void record_picture_pane() {
        look([this](kit::Kit& k) {
            for (int field : {page_picture_field, first_logo_field, second_logo_field})
                shown.insert(
                    {last_image(k, picture_pane_dialog_id, field), picture_pane_dialog_id, field});
        });
    }

    // The whole run: every picture, both help documents and the section database.
    void run_program() {
        button(terms_accept_button);
        record_picture_pane();
        // The beams page is shown at the start, so it is chosen last to report a change.
        std::vector<int> pages;
        for (const TableInfo& t : all_tables) pages.push_back(t.page);
        std::rotate(pages.begin(), pages.begin() + 1, pages.end());
        for (int page : pages) {
            act([page](kit::Kit& k) { return k.user_show_page(tab_dialog_id, page); });
            record_picture_pane();
        }
        command(command_help);     // Help, in English
        command(command_options);  // Options: German
        act([](kit::Kit& k) {
            const int current = k.current_dialog_id();
            k.select_dialog(options_dialog_id);
            k.put_choice(help_language_field, 2);
            k.select_dialog(current);
            return kit::Event{};
        });
        button(options_ok_button);
        command(command_help);  // Help, in German
        act([](kit::Kit& k) {
            k.select_dialog(section_table.page);
            k.grid_put_integer(section_table.grid, 1, 1, 1);
            k.grid_put_text(section_table.grid, 2, 1, "IPE300");
            return kit::Event{};
        });
        button(button_read_database);
        look([this](kit::Kit& k) {
            k.select_dialog(section_table.page);
            database_width = k.grid_get_double(section_table.grid, 3, 1);
        });
        main_program(kit);
        if (!presenter.splash_picture.empty())
            shown.insert({presenter.splash_picture, splash_dialog_id, splash_picture_field});
    }

    SplashWatch presenter;
    kit::Kit kit{presenter};
    std::set<Shown> shown;
    double database_width = 0.0;

  private:
    fs::path previous_;
};

// The size a picture is made at: its field in dialog units, 1.5 by 1.625 pixels a unit,
// twice over.
QSize field_pixels(int dialog, int field) {
    const kit::DialogSpec* spec = kit::find_dialog_spec(dialog);
    if (spec == nullptr) return {};
    for (const kit::FieldSpec& f : spec->fields)
        if (f.id == field)
            return QSize(static_cast<int>(std::lround(f.width * 3.0)),
                         static_cast<int>(std::lround(f.height * 3.25)));
    return {};
}

TEST_F(StagedFilesTest, EveryPictureTheProgramShowsIsAStagedPngOfItsFieldsSize) {
    run_program();
    std::set<std::string> names;
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.path);
        ASSERT_FALSE(s.path.empty()) << "a picture field got no picture";
        const fs::path path(s.path);
        EXPECT_EQ(fs::weakly_canonical(path.parent_path()), fs::weakly_canonical(stage_dir()));
        names.insert(path.filename().string());
        QImageReader reader(QString::fromStdString(s.path));
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), field_pixels(s.dialog, s.field));
    }
    // The splash, the default picture, the eight page pictures and the two logos.
    const std::set<std::string> expected = {"Tarnovel_Start.png",
                                            "Tarnovel_Default.png",
                                            page_picture_name(beams_page_id),
                                            page_picture_name(materials_page_id),
                                            page_picture_name(sections_page_id),
                                            page_picture_name(supports_page_id),
                                            page_picture_name(node_springs_page_id),
                                            page_picture_name(beam_springs_page_id),
                                            page_picture_name(node_loads_page_id),
                                            page_picture_name(beam_loads_page_id),
                                            "unilogo.png",
                                            "welmlogo.png"};
    EXPECT_EQ(names, expected);
}

TEST_F(StagedFilesTest, BothHelpDocumentsTheProgramOpensAreStagedPdfsWithPages) {
    run_program();
    ASSERT_EQ(presenter.documents.size(), 2u);
    EXPECT_EQ(fs::path(presenter.documents[0]).filename(), "Tarnovel_Help_en.pdf");
    EXPECT_EQ(fs::path(presenter.documents[1]).filename(), "Tarnovel_Help_de.pdf");
    for (const std::string& document : presenter.documents) {
        SCOPED_TRACE(document);
        ASSERT_TRUE(fs::is_regular_file(document));
        EXPECT_GT(pdf_pages(document), 10);
    }
}

TEST_F(StagedFilesTest, ReadDatabaseFindsTheStagedSectionDatabase) {
    run_program();
    for (const kit::MessageBox& box : presenter.boxes)
        EXPECT_EQ(box.text.find("PROFILE_MM.DAT"), std::string::npos) << box.text;
    EXPECT_DOUBLE_EQ(database_width, 150.0);  // bo of IPE300
}

TEST(StagedDirectory, HoldsNothingButTheProgramsFiles) {
    // Every file of the staging directory is one the program reads: the pictures and help
    // documents it asks for (checked above) and the section database.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(stage_dir())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names.size(), 15u);
    EXPECT_TRUE(names.count("Profile_mm.dat"));
    for (const std::string& name : names) {
        const std::string ext = fs::path(name).extension().string();
        EXPECT_TRUE(ext == ".png" || ext == ".pdf" || name == "Profile_mm.dat") << name;
    }
}

}  // namespace
}  // namespace tarnovel::testing
