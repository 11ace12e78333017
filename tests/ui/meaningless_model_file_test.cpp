// A model file with values that make the member meaningless: Open loads it so that the user
// can see and mend it, Solve names each value and shows no factor.
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"

namespace tarnovel::testing {
namespace {

// The constructor writes the pictures and accepts the terms, so every test here begins from that
// state.
class MeaninglessModelFile : public ProgramRunTest {
  public:
    MeaninglessModelFile() {
        write_pictures();
        accept_terms();
    }
};

TEST_F(MeaninglessModelFile, OpensButNeverSolves) {
    // The copied file holds a negative beam length, section thickness and E-modulus.
    open_model(copy_model("model_files/negative_length_thickness_e.inp", "bad.inp"));
    probe([this](kit::Kit& k) {
        // Opening shows no message box, and the bad values are loaded as they stand: for example,
        // -6000 sits in row 2, column 1 of the beams grid.
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.size();
        k.select_dialog(beams_page_id);
        EXPECT_EQ(k.grid_get_double(beams_grid_id, 2, 1), -6000.0);
        k.select_dialog(sections_page_id);
        EXPECT_EQ(k.grid_get_double(sections_grid_id, 4, 1), -5.0);
        k.select_dialog(materials_page_id);
        EXPECT_EQ(k.grid_get_double(materials_grid_id, 2, 1), -210000.0);
    });
    // Solve is issued after the values have been seen, and the next probe checks that no results
    // dialog got loaded.
    command(command_solve);
    probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(results_dialog_id)); });
    EXPECT_EQ(run(), 0);
    std::vector<std::string> texts;
    for (const auto& box : presenter.boxes) texts.push_back(box.text);
    // There is one box per meaningless value, in the order Beams, Materials, Sections. Thickness
    // may be 0, while length and E-modulus must be greater than 0.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "Meaningless value: Beams, row 1, column Length [mm] must be a number greater "
                  "than 0",
                  "Meaningless value: Materials, row 1, column E-Modul [MPa] must be a number "
                  "greater than 0",
                  "Meaningless value: Sections, row 1, column to [mm] must be a number of 0 or "
                  "more"}));
    // Besides not being loaded, the results dialog must be absent from every record of shown
    // dialogs.
    for (const auto& shown : presenter.shown)
        EXPECT_NE(shown.first, results_dialog_id) << "the results dialog was shown";
}

}  // namespace
}  // namespace tarnovel::testing
