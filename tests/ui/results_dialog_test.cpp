// The results dialog in the running program: what it shows after a solve, Refresh with other
// choices, and its wait, which takes every event until Cancel.
#include "ui/results_dialog.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"

namespace tarnovel::testing {
namespace {

constexpr int results = results_dialog_id, upper = mode_shape_field, lower = internal_force_field;
constexpr int refresh = results_refresh_button, cancel = results_cancel_button;
const int mode_boxes[] = {box_v, box_w, box_phi_x, box_phi_y, box_phi_z, box_phi_x_prime};

std::string text_of(kit::Kit& k, int field) {
    const kit::Field* f = k.dialog(results)->field(field);
    return f ? f->text : "<none>";
}
bool checked(kit::Kit& k, int field) {
    return k.dialog(results)->field(field)->checked;
}
double value_of(kit::Kit& k, int field) {
    return k.dialog(results)->field(field)->real;
}
std::vector<kit::DrawItem> curves(kit::Kit& k, int field) {
    std::vector<kit::DrawItem> out;
    for (const kit::DrawItem& item : k.surface(results, field)->items)
        if (item.op == kit::DrawOp::graph_curve) out.push_back(item);
    return out;
}
std::vector<int> sets(kit::Kit& k, int field) {
    std::vector<int> out;
    for (const kit::DrawItem& item : curves(k, field)) out.push_back(item.data_set);
    return out;
}
kit::View plot(kit::Kit& k, int field) {
    return k.surface(results, field)->items.front().plot;
}
std::vector<std::string> mode_captions(kit::Kit& k) {
    std::vector<std::string> out;
    for (int box : mode_boxes) out.push_back(text_of(k, box));
    return out;
}
std::vector<bool> mode_states(kit::Kit& k) {
    std::vector<bool> out;
    for (int box : mode_boxes) out.push_back(checked(k, box));
    return out;
}

// The program started with the single span under 10 kN/m opened and solved; the results
// dialog waits.
class ResultsRunTest : public ProgramRunTest {
  public:
    void solve_model_file() {
        write_pictures();
        accept_terms();
        open_model(copy_model("single_span_udl.inp", "beam.inp"));
        command(command_solve);
    }
    // A look at the results dialog; without it (a solve that failed) the look stops at once
    // instead of reading fields that are not there.
    void probe(std::function<void(kit::Kit&)> look) {
        ProgramRunTest::probe([look = std::move(look)](kit::Kit& k) {
            ASSERT_TRUE(k.is_loaded(results)) << "no results dialog";
            look(k);
        });
    }
    void results_button(int id) { push({kit::event_push_button, results, id, 0}); }
    // The user's clicks in the dialog, which report nothing.
    void choose_mode(int button) {
        act([button](kit::Kit& k) {
            k.user_set_radio_button(results, button);
            return kit::Event{};
        });
    }
    void click_box(int box, bool on) {
        act([box, on](kit::Kit& k) {
            if (k.is_loaded(results)) k.dialog(results)->field(box)->checked = on;
            return kit::Event{};
        });
    }
    void remember_revisions() {
        probe([this](kit::Kit& k) {
            upper_revision = k.surface(results, upper)->revision;
            lower_revision = k.surface(results, lower)->revision;
        });
    }
    void expect_plots_redrawn(bool redrawn) {
        probe([this, redrawn](kit::Kit& k) {
            EXPECT_EQ(k.surface(results, upper)->revision != upper_revision, redrawn);
            EXPECT_EQ(k.surface(results, lower)->revision != lower_revision, redrawn);
        });
    }
    int upper_revision = -1, lower_revision = -1;
};

TEST_F(ResultsRunTest, FirstDisplayShowsTheValuesTheDeflectionAndNxAndMy) {
    solve_model_file();
    probe([](kit::Kit& k) {
        EXPECT_EQ(k.current_dialog_id(), results);
        EXPECT_EQ(k.get_radio_button(mode_button_LT), 1);
        EXPECT_EQ(mode_captions(k), (std::vector<std::string>{"v(x)", "N.A.", "phi_x(x)", "N.A.",
                                                              "phi_z(x)", "phi_x'(x)"}));
        EXPECT_EQ(mode_states(k), std::vector<bool>(6, false));
        for (int box : {box_deflection, box_Nx, box_My}) EXPECT_TRUE(checked(k, box)) << box;
        EXPECT_FALSE(checked(k, box_Vz));
        // The values: the span's length, its shear forces and its largest moment.
        EXPECT_EQ(text_of(k, field_total_length), "6000.0");
        EXPECT_EQ(text_of(k, field_Vz_min), "-30.000");
        EXPECT_EQ(text_of(k, field_Vz_max), "30.000");
        // The smallest moment is a rounding error's size at a support: "0.000" or "-0.000".
        EXPECT_NEAR(value_of(k, field_My_min), 0.0, 1e-9);
        EXPECT_EQ(text_of(k, field_My_min).substr(text_of(k, field_My_min).size() - 5), "0.000");
        EXPECT_EQ(text_of(k, field_My_max), "45.000");
        for (int no_normal_force : {field_Nx_min, field_Nx_max})
            EXPECT_NEAR(value_of(k, no_normal_force), 0, 1e-9);
        EXPECT_EQ(text_of(k, field_w_min), "0.0000");
        EXPECT_EQ(text_of(k, field_max_eps), "0.524");  // 2 x 3000 mm with the limit 0.5
        for (int factor : {field_mu_LT, field_mu_T, field_mu_BKy, field_mu_BKz}) {
            EXPECT_GT(value_of(k, factor), 0) << factor;
            EXPECT_EQ(text_of(k, factor), kit::general_form(value_of(k, factor), 5)) << factor;
        }
        // The upper plot: the deflection alone, over its range with 0.
        const std::vector<kit::DrawItem> w = curves(k, upper);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].data_set, 1);
        EXPECT_EQ(w[0].colour, kit::colour_number(kit::colour_black));
        EXPECT_EQ(w[0].line_type, kit::line_solid);
        EXPECT_EQ(w[0].points.front().x, 0);
        EXPECT_EQ(w[0].points.back().x, 6000);
        float largest = 0;
        for (const kit::UserPoint& p : w[0].points) largest = std::max(largest, p.y);
        EXPECT_EQ(largest, static_cast<float>(value_of(k, field_w_max)));
        EXPECT_EQ(plot(k, upper).y1, largest);  // sagging is drawn below the axis
        EXPECT_EQ(plot(k, upper).y2, 0);
        // The lower plot: Nx (green) and My (red), not Vz; the moment's range.
        EXPECT_EQ(sets(k, lower), (std::vector<int>{1, 3}));
        EXPECT_FLOAT_EQ(plot(k, lower).y1, 45.0f);
        EXPECT_NEAR(plot(k, lower).y2, 0, 1e-9);  // the support moment's rounding error
    });
    results_button(cancel);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
}

TEST_F(ResultsRunTest, ChoicesTakeEffectOnlyAtRefresh) {
    solve_model_file();
    remember_revisions();
    choose_mode(mode_button_BKy);  // BKy
    click_box(box_w, true);
    click_box(box_v, true);
    click_box(box_Vz, true);
    expect_plots_redrawn(false);
    probe([](kit::Kit& k) {
        EXPECT_EQ(text_of(k, box_w), "N.A.");
        EXPECT_EQ(sets(k, upper), std::vector<int>{1});
        EXPECT_EQ(sets(k, lower), (std::vector<int>{1, 3}));
    });
    results_button(refresh);
    expect_plots_redrawn(true);
    probe([](kit::Kit& k) {
        EXPECT_EQ(mode_captions(k),
                  (std::vector<std::string>{"N.A.", "w(x)", "N.A.", "phi_y(x)", "N.A.", "N.A."}));
        // w(x) keeps the state the user gave it; v(x) of LT is cleared.
        EXPECT_EQ(mode_states(k), (std::vector<bool>{false, true, false, false, false, false}));
        // The deflection and the BKy w mode (set 8); no LT curve is left.
        ASSERT_EQ(sets(k, upper), (std::vector<int>{1, 8}));
        EXPECT_EQ(curves(k, upper)[1].colour, kit::colour_number(kit::colour_green));
        EXPECT_EQ(curves(k, upper)[1].line_type, kit::line_dash_dot);
        EXPECT_EQ(sets(k, lower), (std::vector<int>{1, 2, 3}));
    });
    results_button(cancel);
    EXPECT_EQ(run(), 0);
}

TEST_F(ResultsRunTest, ABoxThatIsNotAvailableIsClearedAgainAndDrawsNothing) {
    solve_model_file();
    click_box(box_w, true);      // "N.A." while LT is chosen
    click_box(box_phi_x, true);  // LT phi_x
    results_button(refresh);
    probe([](kit::Kit& k) {
        EXPECT_FALSE(checked(k, box_w));
        EXPECT_EQ(text_of(k, box_w), "N.A.");
        EXPECT_TRUE(checked(k, box_phi_x));
        ASSERT_EQ(sets(k, upper), (std::vector<int>{1, 3}));
        // The mode reaches the size of the deflection's range, at least 1.
        const std::vector<kit::DrawItem> drawn = curves(k, upper);
        float w_low = 0, w_high = 0, m_largest = 0;
        for (const kit::UserPoint& p : drawn[0].points) {
            w_low = std::min(w_low, p.y);
            w_high = std::max(w_high, p.y);
        }
        for (const kit::UserPoint& p : drawn[1].points)
            m_largest = std::max(m_largest, std::fabs(p.y));
        EXPECT_FLOAT_EQ(m_largest, std::max(1.0f, (w_high - w_low) / 2));
    });
    results_button(cancel);
    EXPECT_EQ(run(), 0);
}

TEST_F(ResultsRunTest, WhileItWaitsTheMainWindowsCommandsAndButtonsDoNothing) {
    solve_model_file();
    remember_revisions();
    mark_view();
    const std::string other = in_dir("other.inp");
    presenter.answer_next_file_dialog(other);
    for (int command_id : {command_new, command_open, command_save, command_save_as, command_exit,
                           command_solve, command_about, command_options, command_model_status})
        command(command_id);
    push({kit::event_close_request, 0, 0, 0});
    for (int pane_button : {button_refresh, button_read_database, button_plot_section})
        button(pane_button);
    button(refresh);  // a button 1 that is not the dialog's
    push({kit::event_push_button, system_view_dialog_id, cancel, 0});
    repaint_pane(system_view_dialog_id);
    repaint_pane(system_view_dialog_id, kit::event_resize);
    show_page(sections_page_id);
    probe([this](kit::Kit& k) {
        EXPECT_TRUE(k.is_loaded(results));
        EXPECT_FALSE(k.windows().empty());
        EXPECT_EQ(presenter.file_requests.size(), 1u);  // the Open before the solve
        EXPECT_FALSE(fs::exists(dir / "other.inp"));
        EXPECT_TRUE(presenter.boxes.empty());
        k.select_dialog(beams_page_id);
        EXPECT_EQ(k.grid_get_double(beams_grid_id, 2, 1), 6000.0);  // New did not empty the model
        k.select_dialog(results);
    });
    expect_plots_redrawn(false);
    expect_redrawn(false, "the system view while the results wait");
    results_button(cancel);
    ProgramRunTest::probe([](kit::Kit& k) { EXPECT_FALSE(k.is_loaded(results)); });
    expect_redrawn(true, "the system view once the results are closed");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.dialogs.size(), 0u);  // no modal dialog (About, Options) came up
}

TEST_F(ResultsRunTest, EachSolveShowsAFreshDialogWithTheFirstChoices) {
    solve_model_file();
    choose_mode(mode_button_BKz);
    click_box(box_deflection, false);
    click_box(box_Vz, true);
    results_button(refresh);
    results_button(cancel);
    command(command_solve);
    probe([](kit::Kit& k) {
        EXPECT_EQ(k.get_radio_button(mode_button_LT), 1);
        EXPECT_TRUE(checked(k, box_deflection));
        EXPECT_FALSE(checked(k, box_Vz));
        EXPECT_EQ(sets(k, upper), std::vector<int>{1});
        EXPECT_EQ(sets(k, lower), (std::vector<int>{1, 3}));
    });
    results_button(cancel);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(std::count(presenter.shown.begin(), presenter.shown.end(),
                         std::make_pair(results, kit::show_semi_modeless)),
              2);
}

// A factor or an extreme that is no number is shown as such, never as the 0 the field held.
TEST(ResultsValues, ThatAreNoNumberShowAsSuch) {
    kit::HeadlessPresenter presenter;
    kit::Kit kit{presenter};
    Program program{kit};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SolveResults r;
    r.mu_LT = nan;
    r.mu_T = 2.5;
    r.mu_BKy = -std::numeric_limits<double>::infinity();
    r.My_max = nan;
    std::vector<std::string> shown;
    presenter.push_action([&shown](kit::Kit& k) {
        for (int field : {field_mu_LT, field_mu_T, field_mu_BKy, field_My_max})
            shown.push_back(text_of(k, field));
        return kit::Event{kit::event_push_button, results, cancel, 0};
    });
    ResultsDialog dialog(program);
    dialog.show_results_dialog({0.0}, Eigen::MatrixXd::Zero(1, 10), SectionForceCurves{}, r);
    EXPECT_EQ(shown, (std::vector<std::string>{"NaN", "2.5000", "-Infinity", "NaN"}));
}

}  // namespace
}  // namespace tarnovel::testing
