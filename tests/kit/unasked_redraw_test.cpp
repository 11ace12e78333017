// Boxes during a redraw the user did not ask for: an informing box already answered for the
// grids as they stand is answered OK unseen; anything else is shown as in any action.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "kit/headless.h"
#include "kit/kit.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

constexpr int page = tarnovel::beams_page_id, grid = tarnovel::beams_grid_id;

class UnaskedRedrawTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(kit.load_dialog(page));
        kit.select_dialog(page);
        kit.grid_put_integer(grid, 1, 1, 1);
        kit.grid_put_double(grid, 2, 1, 1000.0);
    }
    void warn(const std::string& text = "Ratio out of Limits") {
        kit.message_box(Buttons::ok, Icon::exclamation, 1, text, "WARNING");
    }
    // A new user action with a redraw nobody asked for, which warns.
    void unasked_warning(const std::string& text = "Ratio out of Limits") {
        kit.begin_action();
        UnaskedRedraw unasked(kit);
        EXPECT_TRUE(kit.unasked_redraw());
        warn(text);
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
};

TEST_F(UnaskedRedrawTest, ABoxAnsweredForTheSameGridsIsNotShownAgain) {
    struct Case {
        const char* name;
        std::function<void(UnaskedRedrawTest&)> between;  // after the box was answered
        size_t shown;                                     // by the unasked redraw that follows
    };
    const Case cases[] = {
        {"nothing changed", [](UnaskedRedrawTest&) {}, 0},
        {"a redraw in between", [](UnaskedRedrawTest& t) { t.unasked_warning(); }, 0},
        {"a cell edited by the user",
         [](UnaskedRedrawTest& t) { t.kit.grid(grid)->edit(2, 1, "1500"); }, 1},
        {"a cell emptied by the user",
         [](UnaskedRedrawTest& t) {
             t.kit.user_empty_cells(page, grid, {{2, 1}});
         },
         1},
        {"the grid emptied by the program (New)",
         [](UnaskedRedrawTest& t) { t.kit.grid_clear(grid); }, 1},
        {"another grid filled (Open)",
         [](UnaskedRedrawTest& t) {
             t.kit.load_dialog(tarnovel::materials_page_id);
             t.kit.select_dialog(tarnovel::materials_page_id);
             t.kit.grid_put_double(tarnovel::materials_grid_id, 2, 1, 210000.0);
         },
         1},
        {"a value that differs only in its last bit",
         [](UnaskedRedrawTest& t) {
             t.kit.select_dialog(page);
             t.kit.grid_put_double(grid, 2, 1, std::nextafter(1000.0, 2000.0));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit.begin_action();
        warn();  // asked for: shown once in its action
        c.between(*this);
        presenter.clear_records();
        unasked_warning();
        EXPECT_EQ(presenter.boxes.size(), c.shown);
    }
}

// Every cell of every table is part of the model: an edit in the first, a middle or the last
// row, in the first or the last column, of any of the eight tables brings the answered box
// back, once.
TEST_F(UnaskedRedrawTest, AnEditInAnyRowOrColumnOfAnyTableAsksAgainOnce) {
    using namespace tarnovel;
    const std::array<std::array<int, 2>, 8> tables = {{{beams_page_id, beams_grid_id},
                                                       {materials_page_id, materials_grid_id},
                                                       {sections_page_id, sections_grid_id},
                                                       {supports_page_id, supports_grid_id},
                                                       {node_springs_page_id, node_springs_grid_id},
                                                       {beam_springs_page_id, beam_springs_grid_id},
                                                       {node_loads_page_id, node_loads_grid_id},
                                                       {beam_loads_page_id, beam_loads_grid_id}}};
    for (const auto& [page_id, grid_id] : tables) ASSERT_TRUE(kit.load_dialog(page_id));
    for (const auto& [page_id, grid_id] : tables) {
        Grid* g = kit.dialog(page_id)->grid(grid_id);
        ASSERT_NE(g, nullptr);
        const int last_row = g->rows(), last_column = g->columns();
        ASSERT_GE(last_row, 20);
        const std::array<std::array<int, 2>, 4> cells = {
            {{last_column, last_row}, {1, last_row}, {last_column, last_row / 2}, {1, 1}}};
        for (const auto& [column, row] : cells) {
            SCOPED_TRACE("grid " + std::to_string(grid_id) + ", column " + std::to_string(column) +
                         ", row " + std::to_string(row));
            kit.begin_action();
            warn();  // answered for the tables as they stand
            presenter.clear_records();
            unasked_warning();
            ASSERT_TRUE(presenter.boxes.empty());
            EXPECT_TRUE(g->edit(column, row, "7"));
            unasked_warning();
            EXPECT_EQ(presenter.boxes.size(), 1u);  // asked again after the edit ...
            unasked_warning();
            EXPECT_EQ(presenter.boxes.size(), 1u);  // ... and only once
        }
    }
}

TEST_F(UnaskedRedrawTest, OnlyInformingBoxesAnsweredBeforeAreLeftOut) {
    unasked_warning();  // never answered for these grids: shown
    unasked_warning("Another warning");
    EXPECT_EQ(presenter.boxes.size(), 2u);
    unasked_warning();
    unasked_warning("Another warning");
    EXPECT_EQ(presenter.boxes.size(), 2u);
    // A question asks every time.
    for (int i = 0; i < 2; ++i) {
        kit.begin_action();
        UnaskedRedraw unasked(kit);
        kit.message_box(Buttons::yes_no, Icon::question, 1, "Go on?", "Question");
    }
    EXPECT_EQ(presenter.boxes.size(), 4u);
    EXPECT_FALSE(kit.unasked_redraw());  // over with its scope
}

TEST_F(UnaskedRedrawTest, ACommandShowsItsBoxesOncePerActionAsBefore) {
    for (int i = 0; i < 3; ++i) {
        kit.begin_action();
        warn();
        warn();
    }
    EXPECT_EQ(presenter.boxes.size(), 3u);
}

}  // namespace
}  // namespace kit
