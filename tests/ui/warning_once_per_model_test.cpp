// A warned model in the whole program: its informing boxes come once per command that checks
// (Open, Solve, Refresh, Model Check), never again from a repaint, a resize or the view drawn
// once a dialog has closed, until the tables change.
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"

namespace tarnovel::testing {
namespace {

const std::string warning = "Ratio tflange/tw out of Limits - Section No.   1  ";

class WarningOncePerModelTest : public ProgramRunTest {
  public:
    void start() {
        write_pictures();
        accept_terms();
    }
    // Notes the number of boxes shown so far under a name, at this point of the script.
    void look(const std::string& after) {
        probe([this, after](kit::Kit&) { counts.push_back({after, presenter.boxes.size()}); });
    }
    // The redraws that nobody asked for as a command: repaints and resizes of the two panes
    // that show the view (a resize of the window reports both), and Plot Section opened and
    // cancelled.
    void unasked_redraws() {
        for (int kind : {kit::event_expose, kit::event_resize}) {
            repaint_pane(system_view_dialog_id, kind);
            repaint_pane(tab_dialog_id, kind);
        }
        button(button_plot_section);
        button(plot_cancel_button);
    }
    void solve_and_cancel() {
        command(command_solve);
        look("Solve");
        push({kit::event_push_button, results_dialog_id, results_cancel_button, 0});
    }
    // A user's edit of a cell, as the grid takes it from the keyboard.
    void edit_cell(int page, int grid, int column, int row, const std::string& text) {
        act([=](kit::Kit& k) {
            EXPECT_TRUE(k.dialog(page)->grid(grid)->edit(column, row, text));
            return kit::Event{};
        });
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const kit::MessageBox& box : presenter.boxes) all.push_back(box.text);
        return all;
    }

    std::vector<std::pair<std::string, size_t>> counts;
};

using Counts = std::vector<std::pair<std::string, size_t>>;

TEST_F(WarningOncePerModelTest, ABoxComesOncePerCheckingCommandAndNeverFromARedraw) {
    start();
    const fs::path model = copy_model("warned_twenty_beams.inp", "warned.inp");
    open_model(model);
    look("Open");
    unasked_redraws();
    look("redraws");
    solve_and_cancel();
    look("Cancel of the results");
    unasked_redraws();
    look("redraws after the solve");
    button(button_refresh);
    look("Refresh");
    command(command_model_check);
    look("Model Check");
    unasked_redraws();
    look("redraws after the checks");
    open_model(model);
    look("Open again");
    unasked_redraws();
    look("redraws after the second Open");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(counts, (Counts{{"Open", 1},
                              {"redraws", 1},
                              {"Solve", 2},
                              {"Cancel of the results", 2},
                              {"redraws after the solve", 2},
                              {"Refresh", 3},
                              {"Model Check", 4},
                              {"redraws after the checks", 4},
                              {"Open again", 5},
                              {"redraws after the second Open", 5}}));
    // The model check itself finds nothing wrong and says so.
    EXPECT_EQ(texts(),
              (std::vector<std::string>{warning, warning, warning, "No Errors detected", warning}));
}

TEST_F(WarningOncePerModelTest, AnEditedTableBringsTheBoxBackOnceAndNewEndsIt) {
    start();
    open_model(copy_model("warned_twenty_beams.inp", "warned.inp"));
    look("Open");
    // The first beam gets longer: another model, whose warning has not been answered yet.
    edit_cell(beams_page_id, beams_grid_id, 2, 1, "1500");
    repaint_pane(tab_dialog_id, kit::event_resize);
    look("first resize after the edit");
    unasked_redraws();
    look("more redraws");
    // Edited back: the tables hold another state again, which asks once more.
    edit_cell(beams_page_id, beams_grid_id, 2, 1, "1000");
    repaint_pane(system_view_dialog_id);
    look("repaint after the second edit");
    command(command_new);
    unasked_redraws();
    look("New and redraws");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(counts, (Counts{{"Open", 1},
                              {"first resize after the edit", 2},
                              {"more redraws", 2},
                              {"repaint after the second edit", 3},
                              {"New and redraws", 3}}));
}

// The tables filled to the last row, then one cell edited in the last and in a middle row of
// each table, in its last column: each edit is another model, whose warning comes once.
TEST_F(WarningOncePerModelTest, AnEditInTheLastOrAMiddleRowOfAnyTableBringsTheBoxBackOnce) {
    struct Table {
        int page, grid, rows, columns;
        const char* typed;  // into the last column, a value that the cell takes
    };
    const Table tables[] = {
        {beams_page_id, beams_grid_id, 20, 4, "2"},  // Material No.
        {materials_page_id, materials_grid_id, 20, 4, "355"},
        {sections_page_id, sections_grid_id, 20, 9, "14"},  // r, still without a warning
        {supports_page_id, supports_grid_id, 21, 8, "1"},
        {node_springs_page_id, node_springs_grid_id, 21, 7, "5"},
        {beam_springs_page_id, beam_springs_grid_id, 20, 7, "100"},
        {node_loads_page_id, node_loads_grid_id, 21, 5, "3"},
        {beam_loads_page_id, beam_loads_grid_id, 20, 4, "50"},
    };
    start();
    open_model(copy_model("warned_twenty_beams.inp", "warned.inp"));
    look("Open");
    // Every row of every table in use: sections and materials of rolled steel without a
    // warning of their own, the others numbered.
    probe([&tables](kit::Kit& k) {
        for (const Table& t : tables) {
            k.select_dialog(t.page);
            ASSERT_NE(k.grid(t.grid), nullptr);
            EXPECT_EQ(k.grid(t.grid)->rows(), t.rows);
            EXPECT_EQ(k.grid(t.grid)->columns(), t.columns);
            for (int row = 1; row <= t.rows; ++row) {
                if (k.grid_holds_data(t.grid, 1, row)) continue;
                k.grid_put_integer(t.grid, 1, row, row);
                if (t.grid == sections_grid_id) {
                    const double ipe300[] = {150, 10.7, 278.6, 7.1, 150, 10.7, 15};
                    for (int c = 3; c <= 9; ++c) k.grid_put_double(t.grid, c, row, ipe300[c - 3]);
                }
                if (t.grid == materials_grid_id) {
                    k.grid_put_double(t.grid, 2, row, 210000);
                    k.grid_put_double(t.grid, 3, row, 0.3);
                }
            }
        }
    });
    repaint_pane(system_view_dialog_id);
    look("filled");
    Counts expected = {{"Open", 1}, {"filled", 2}};
    for (const Table& t : tables)
        for (int row : {t.rows, t.rows / 2}) {
            const std::string name = "grid " + std::to_string(t.grid) + ", column " +
                                     std::to_string(t.columns) + ", row " + std::to_string(row);
            edit_cell(t.page, t.grid, t.columns, row, t.typed);
            repaint_pane(tab_dialog_id, kit::event_resize);
            unasked_redraws();
            look(name);
            expected.push_back({name, expected.size() + 1});
        }
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(texts(), std::vector<std::string>(expected.size(), warning));
}

TEST_F(WarningOncePerModelTest, TwentySectionsShowTheirTwentyWarningsOnceEach) {
    start();
    open_model(copy_model("warned_twenty_sections.inp", "sections.inp"));
    look("Open");
    unasked_redraws();
    look("redraws");
    solve_and_cancel();
    look("Cancel of the results");
    unasked_redraws();
    look("redraws after the solve");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(counts, (Counts{{"Open", 20},
                              {"redraws", 20},
                              {"Solve", 40},
                              {"Cancel of the results", 40},
                              {"redraws after the solve", 40}}));
    // Each section's own warning, in the order of the sections, at the Open and at the solve.
    ASSERT_EQ(presenter.boxes.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        const std::string number = std::to_string(i % 20 + 1);
        const std::string expected = "Ratio tflange/tw out of Limits - Section No. " +
                                     std::string(3 - number.size(), ' ') + number + "  ";
        EXPECT_EQ(presenter.boxes[i].text, expected) << i;
    }
}

TEST_F(WarningOncePerModelTest, NewShowsTheEmptiedModelAndTheLimitTheNextSolveUses) {
    start();
    open_model(copy_model("warned_twenty_beams.inp", "warned.inp"));
    probe([](kit::Kit& k) {
        k.select_dialog(system_view_dialog_id);
        EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, "0.090");
    });
    mark_view();
    command(command_new);
    expect_redrawn(true, "New");
    probe([](kit::Kit& k) {
        EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, "0.500");
        // The member is gone from the picture: no line is drawn.
        const kit::Surface* view = k.surface(system_view_dialog_id, system_view_field);
        ASSERT_NE(view, nullptr);
        for (const kit::DrawItem& item : view->items) EXPECT_NE(item.op, kit::DrawOp::line);
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace tarnovel::testing
