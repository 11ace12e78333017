// Radio buttons: the kit keeps which button of a group is set, as the program puts it and as
// the user clicks. The results dialog's four mode buttons are the group.
#include <gtest/gtest.h>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

constexpr int results = tarnovel::results_dialog_id;
constexpr int lt = tarnovel::mode_button_LT, t = tarnovel::mode_button_T,
              bky = tarnovel::mode_button_BKy, bkz = tarnovel::mode_button_BKz;
constexpr int box_v = tarnovel::box_v;

class RadioTest : public ::testing::Test {
  protected:
    RadioTest() {
        loaded = kit.load_dialog(results);
        kit.select_dialog(results);
    }
    void SetUp() override { ASSERT_TRUE(loaded); }
    std::vector<bool> states() {
        std::vector<bool> s;
        for (int id : {lt, t, bky, bkz}) s.push_back(kit.get_checked(id));
        return s;
    }

    HeadlessPresenter presenter;
    Kit kit{presenter};
    bool loaded = false;
};

TEST_F(RadioTest, TheFirstOfTheGroupIsSetWhenLoaded) {
    EXPECT_EQ(kit.get_radio_button(lt), 1);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(RadioTest, PuttingANumberSetsThatButtonAndClearsTheOthers) {
    for (int n : {3, 4, 1, 2}) {
        kit.put_radio_button(lt, n);
        EXPECT_EQ(kit.get_radio_button(lt), n);
        std::vector<bool> want(4, false);
        want[n - 1] = true;
        EXPECT_EQ(states(), want);
    }
    // A number outside the group changes nothing.
    for (int n : {0, 5, -1}) {
        kit.put_radio_button(lt, n);
        EXPECT_EQ(kit.get_radio_button(lt), 2) << n;
    }
}

TEST_F(RadioTest, AUsersClickSetsTheButtonClickedAndNothingElse) {
    kit.put_checked(box_v, true);  // a check box of the same dialog
    kit.user_set_radio_button(results, bkz);
    EXPECT_EQ(kit.get_radio_button(lt), 4);
    kit.user_set_radio_button(results, bky);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(kit.get_checked(box_v));
    // Clicks on what is no radio button, or into another dialog, change no group.
    kit.user_set_radio_button(results, box_v);
    kit.user_set_radio_button(results, 9999);
    kit.user_set_radio_button(999, lt);
    EXPECT_EQ(kit.get_radio_button(lt), 3);
    EXPECT_TRUE(kit.get_checked(box_v));
}

TEST_F(RadioTest, OnlyTheFirstButtonNamesItsGroup) {
    EXPECT_EQ(kit.get_radio_button(t), 0);      // inside the group, not its start
    EXPECT_EQ(kit.get_radio_button(box_v), 0);  // a check box
    EXPECT_EQ(kit.get_radio_button(4242), 0);   // no such field
    kit.put_radio_button(t, 1);
    EXPECT_EQ(kit.get_radio_button(lt), 1);
    kit.select_dialog(0);
    EXPECT_EQ(kit.get_radio_button(lt), 0);  // no current dialog
}

TEST_F(RadioTest, AReloadedDialogStartsWithItsResourceState) {
    kit.put_radio_button(lt, 4);
    kit.unload_dialog(results);
    ASSERT_TRUE(kit.load_dialog(results));
    kit.select_dialog(results);
    EXPECT_EQ(kit.get_radio_button(lt), 1);
}

}  // namespace
}  // namespace kit
