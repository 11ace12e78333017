// The Plot Section dialog inside the running program: it opens from the Sections page,
// takes every event while it is shown so that the main window's commands and buttons do
// nothing, and the event loop draws the system view again once it is closed.
#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"

namespace tarnovel::testing {
namespace {

constexpr int plot_section_button = button_plot_section;
constexpr int plot_dialog = plot_section_dialog_id;

class PlotSectionWaitTest : public ProgramRunTest {
  public:
    void start_with_model() {
        write_pictures();
        accept_terms();
        model_path = copy_model("single_span_udl.inp", "beam.inp");
        open_model(model_path);
    }
    void press_in_dialog(int button) { push({kit::event_push_button, plot_dialog, button, 0}); }
    fs::path model_path;
};

TEST_F(PlotSectionWaitTest, MainWindowCommandsAndButtonsDoNothingWhileItIsShown) {
    start_with_model();
    button(plot_section_button);
    mark_view();
    size_t file_requests = 0, boxes = 0, modal = 0;
    probe([&, this](kit::Kit& k) {
        EXPECT_TRUE(k.is_loaded(plot_dialog));
        file_requests = presenter.file_requests.size();
        boxes = presenter.boxes.size();
        modal = presenter.dialogs.size();
    });
    command(command_new);           // New
    command(command_open);          // Open
    command(command_save_as);       // Save As
    command(command_model_status);  // Model Status
    command(command_about);         // About
    command(command_options);       // Options
    command(command_solve);         // Solve
    command(command_exit);          // Exit
    button(button_refresh);         // Refresh
    button(button_read_database);   // Read Database
    button(plot_section_button);
    repaint_pane(system_view_dialog_id);
    repaint_pane(tab_dialog_id, kit::event_resize);
    show_page(beams_page_id);
    push({kit::event_close_request, 0, 0, 0});
    expect_redrawn(false, "the system view while the dialog is shown");
    probe([&, this](kit::Kit& k) {
        EXPECT_TRUE(k.is_loaded(plot_dialog));
        EXPECT_FALSE(k.is_loaded(results_dialog_id)) << "the results dialog opened";
        EXPECT_EQ(presenter.file_requests.size(), file_requests);
        EXPECT_EQ(presenter.boxes.size(), boxes);
        EXPECT_EQ(presenter.dialogs.size(), modal);
        // New did not empty the model: the section is still in its table.
        k.select_dialog(sections_page_id);
        EXPECT_EQ(k.grid_get_text(sections_grid_id, 2, 1, 15), "IPE300         ");
        EXPECT_NE(window_of_kind(k, kit::WindowKind::main), nullptr) << "Exit closed the window";
    });
    press_in_dialog(2);
    expect_redrawn(true, "the system view after Cancel");
    probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(plot_dialog)); });
    // The loop takes commands again.
    command(command_model_status);
    probe([this](kit::Kit&) {
        ASSERT_FALSE(presenter.dialogs.empty());
        EXPECT_EQ(presenter.dialogs.back().id, model_status_dialog_id);
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(PlotSectionWaitTest, ShowsTheSectionsOfTheOpenedModel) {
    start_with_model();
    button(plot_section_button);
    press_in_dialog(1);
    probe([](kit::Kit& k) {
        const kit::Dialog* d = k.dialog(plot_dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->shown_x, std::optional<int>(116));  // near the left edge, not centred
        EXPECT_EQ(d->field(section_list_field)->entries, std::vector<std::string>{" 1 "});
        EXPECT_EQ(d->field(plot_name_field)->text, "IPE300         ");
        EXPECT_EQ(d->field(plot_height_field)->text, "30.00");
        const kit::Surface* s = k.surface(plot_dialog, section_drawing_field);
        ASSERT_NE(s, nullptr);
        size_t polygons = 0;
        for (const kit::DrawItem& item : s->items)
            if (item.op == kit::DrawOp::polygon) {
                ++polygons;
                EXPECT_EQ(item.points.size(), 25u);  // an IPE 300 with its fillets
            }
        EXPECT_EQ(polygons, 1u);
    });
    press_in_dialog(2);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.boxes.empty());
}

}  // namespace
}  // namespace tarnovel::testing
