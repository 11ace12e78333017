// Runs the whole program on a headless kit inside a temporary current directory, with a
// script of user actions and probes that look at the kit while the program waits.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kit/headless.h"
#include "resources/resource_ids.h"
#include "ui/main_program.h"

namespace tarnovel::testing {

namespace fs = std::filesystem;

// A valid 1 x 1 grey PNG picture.
inline const unsigned char tiny_png[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
    0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81, 0x77, 0xcd, 0x72, 0xb6, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

inline const std::vector<std::string> picture_names = {
    "Tarnovel_Start.png", "Tarnovel_Default.png", "system.png",   "material.png",
    "section.png",        "support.png",          "spring_p.png", "spring_e.png",
    "load_p.png",         "load_e.png",           "unilogo.png",  "welmlogo.png"};

inline void write_png(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(tiny_png), sizeof tiny_png);
}

inline std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string test_data(const std::string& name) {
    return std::string(TARNOVEL_TEST_DATA) + "/" + name;
}

// The surface of the system view, where draw_system_view draws.
constexpr int system_view_field = system_drawing_field;

// The image last drawn into a picture field of a loaded dialog, "" when none.
inline std::string last_image(kit::Kit& kit, int dialog, int field) {
    const kit::Surface* surface = kit.surface(dialog, field);
    if (surface == nullptr) return "";
    for (auto it = surface->items.rbegin(); it != surface->items.rend(); ++it)
        if (it->op == kit::DrawOp::image) return it->image_path;
    return "";
}

inline int surface_revision(kit::Kit& kit, int dialog, int field) {
    const kit::Surface* surface = kit.surface(dialog, field);
    return surface == nullptr ? -1 : surface->revision;
}

// The open window of a kind, nullptr when there is none.
inline const kit::Window* window_of_kind(const kit::Kit& kit, kit::WindowKind kind) {
    for (const auto& [id, window] : kit.windows())
        if (window.kind == kind) return &window;
    return nullptr;
}

// The pane that shows a dialog, 0 when none does.
inline int pane_with_dialog(const kit::Kit& kit, int dialog) {
    for (const auto& [id, window] : kit.windows())
        if (window.kind == kit::WindowKind::pane && window.dialog == dialog) return id;
    return 0;
}

// The headless presenter with a look at the kit during the timed waits (the splash).
class ScriptedPresenter : public kit::HeadlessPresenter {
  public:
    void pause(kit::Kit& k, int milliseconds) override {
        kit::HeadlessPresenter::pause(k, milliseconds);
        if (on_pause) on_pause(k);
    }
    std::function<void(kit::Kit&)> on_pause;
};

class ProgramRunTest : public ::testing::Test {
  public:
    ProgramRunTest() : previous_dir_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "tarnovel_ui_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        fs::current_path(pattern);
        dir = fs::current_path();
    }
    ~ProgramRunTest() override {
        std::error_code error;
        fs::current_path(previous_dir_, error);
        fs::remove_all(dir, error);
    }

    void write_pictures() {
        for (const std::string& name : picture_names) write_png(dir / name);
    }
    // Copies a model file of the test data into the start directory (or a folder in it).
    fs::path copy_model(const std::string& data_name, const fs::path& to) {
        const fs::path target = dir / to;
        fs::create_directories(target.parent_path());
        fs::copy_file(test_data(data_name), target, fs::copy_options::overwrite_existing);
        return target;
    }
    std::string in_dir(const std::string& name) const { return (dir / name).string(); }

    // --- The script
    void push(const kit::Event& event) { presenter.push_event(event); }
    void command(int id) { push({kit::event_command, 0, id, 0}); }
    void button(int id) { push({kit::event_push_button, 0, id, 0}); }
    void accept_terms() { button(terms_accept_button); }
    // A user action that reports the event it returns.
    void act(std::function<kit::Event(kit::Kit&)> action) {
        presenter.push_action(std::move(action));
    }
    // A look at the kit at this point of the script; it reports nothing.
    void probe(std::function<void(kit::Kit&)> look) {
        ++probes_scripted;
        presenter.push_action([this, look = std::move(look)](kit::Kit& k) {
            ++probes_run;
            look(k);
            return kit::Event{};
        });
    }
    void edit_field(int dialog, int field, const std::string& text) {
        act([=](kit::Kit& k) {
            k.user_edit_field(dialog, field, text);
            return kit::Event{};
        });
    }
    void show_page(int page) {
        act([page](kit::Kit& k) { return k.user_show_page(tab_dialog_id, page); });
    }
    // A repaint (7) or resize (8) of the pane that shows `dialog`, or of the main window.
    void repaint_pane(int dialog, int kind = kit::event_expose) {
        act([=](kit::Kit& k) { return kit::Event{kind, pane_with_dialog(k, dialog), 0, 0}; });
    }
    void repaint_main_window(int kind = kit::event_expose) {
        act([=](kit::Kit& k) {
            return kit::Event{kind, window_of_kind(k, kit::WindowKind::main)->id, 0, 0};
        });
    }
    void open_model(const fs::path& path) {
        presenter.answer_next_file_dialog(path.string());
        command(command_open);
    }
    // Records the system view's revision now; expect_redrawn compares with it.
    void mark_view() {
        probe([this](kit::Kit& k) {
            marked_revision_ = surface_revision(k, system_view_dialog_id, system_view_field);
        });
    }
    void expect_redrawn(bool redrawn, const std::string& what) {
        probe([=, this](kit::Kit& k) {
            const int now = surface_revision(k, system_view_dialog_id, system_view_field);
            EXPECT_EQ(now != marked_revision_, redrawn) << what;
        });
    }

    // Runs the program on the script (which answers the terms of use first) until the
    // script has run out and the headless wait asks to close. Every probe must have run.
    int run() {
        const int status = main_program(kit);
        EXPECT_EQ(probes_run, probes_scripted) << "a probe of the script was never reached";
        return status;
    }

    std::vector<std::string> box_captions() const {
        std::vector<std::string> captions;
        for (const auto& b : presenter.boxes) captions.push_back(b.caption);
        return captions;
    }

    ScriptedPresenter presenter;
    kit::Kit kit{presenter};
    fs::path dir;  // the temporary start directory
    int probes_scripted = 0;
    int probes_run = 0;

  private:
    fs::path previous_dir_;
    int marked_revision_ = -2;
};

}  // namespace tarnovel::testing
