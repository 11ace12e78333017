// The "maximum eps_T" limit in the running program: the value the field shows is the one
// the next Solve meshes with, at the start, after New, after Refresh and after Open of a
// file whose value lies outside the field's range.
#include <cmath>
#include <string>

#include "resources/resource_ids.h"
#include "support/program_fixture.h"
#include "support/table_rows.h"
#include "ui/input_table_pages.h"

namespace tarnovel::testing {
namespace {

// The single span of 6000 mm, IPE 300, forks at both ends, 10 kN/m: L / lc = 4.70, so the
// limit 0.1 gives 47 elements (eps_T 0.100), 0.5 gives 9 (0.524), 0.01 gives 50 (0.094) and
// 1.1 gives 4 (1.179); a limit of 0 gave 2 (2.351).
class EpsTLimitTest : public ProgramRunTest {
  public:
    EpsTLimitTest() {
        write_pictures();
        accept_terms();
    }
    // The user types the single span into the tables.
    void type_single_span() {
        act([](kit::Kit& k) {
            InputTables tables = kit_input_tables(k);
            put_table_row(tables, beam_table, 1, {1, 6000, 1, 1});
            put_table_row(tables, section_table, 1,
                          {1, std::nan(""), 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
            put_table_row(tables, material_table, 1, {1, 210000, 0.3, 235});
            put_table_row(tables, support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
            put_table_row(tables, support_table, 2, {2, 0, 1, 1, 1, 0, 0, 0});
            put_table_row(tables, beam_load_table, 1, {1, 0, 10, 0});
            return kit::Event{};
        });
    }
    void expect_field(const std::string& shown) {
        probe([shown](kit::Kit& k) {
            EXPECT_EQ(k.dialog(system_view_dialog_id)->field(eps_t_field)->text, shown);
        });
    }
    // Solve, a look at the largest element eps_T that the results show (which tells the mesh)
    // and LT, then Cancel.
    void solve_and_expect(const std::string& largest_eps, double lt = 0) {
        command(command_solve);
        probe([=](kit::Kit& k) {
            ASSERT_TRUE(k.is_loaded(results_dialog_id)) << "no results dialog";
            const kit::Dialog* results = k.dialog(results_dialog_id);
            EXPECT_EQ(results->field(field_max_eps)->text, largest_eps);
            if (lt > 0) {
                EXPECT_NEAR(results->field(field_mu_LT)->real, lt, 5e-5);
            }
        });
        push({kit::event_push_button, results_dialog_id, results_cancel_button, 0});
    }
    // The single span saved with `eps_line` (ten characters) after its beam record.
    fs::path single_span_with(const std::string& eps_line) {
        std::string text = file_text(test_data("single_span_udl.inp"));
        text.replace(text.find(" 0.500E+00"), 10, eps_line);
        const fs::path path = dir / "span.inp";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// A model typed before any New, Open or Refresh was solved with the limit 0 (2 elements, LT
// 2.2784) while the field showed 0.100.
TEST_F(EpsTLimitTest, AtTheStartSolveMeshesWithTheLimitTheFieldShows) {
    expect_field("0.100");
    type_single_span();
    solve_and_expect("0.100", 2.2725);
    expect_field("0.100");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(EpsTLimitTest, AfterNewTheFieldShowsTheLimitOfNew) {
    edit_field(system_view_dialog_id, eps_t_field, "1.1");
    button(button_refresh);
    expect_field("1.100");
    command(command_new);
    expect_field("0.500");
    type_single_span();
    solve_and_expect("0.524");
    EXPECT_EQ(run(), 0);
}

// The field shows three decimals; more typed were solved with while the field showed fewer.
TEST_F(EpsTLimitTest, RefreshTakesTheValueAsTheFieldShowsIt) {
    type_single_span();
    // 0.497 gives 9 elements; 0.49651 would give 10 (largest eps_T 0.472).
    edit_field(system_view_dialog_id, eps_t_field, "0.49651");
    button(button_refresh);
    expect_field("0.497");
    solve_and_expect("0.524");
    EXPECT_EQ(run(), 0);
}

struct OpenCase {
    const char* name;
    const char* eps_line;  // in the file
    const char* shown;     // the field after Open
    const char* largest;   // the largest element eps_T of the next solve
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenedEpsTLimit : public EpsTLimitTest, public ::testing::WithParamInterface<OpenCase> {};

// A file's value outside 0.01..1.1 was solved with while the field kept its previous text
// (here 0.300, refreshed before the Open).
TEST_P(OpenedEpsTLimit, TheFieldShowsTheLimitTheNextSolveUses) {
    const OpenCase& c = GetParam();
    edit_field(system_view_dialog_id, eps_t_field, "0.3");
    button(button_refresh);
    expect_field("0.300");
    open_model(single_span_with(c.eps_line));
    expect_field(c.shown);
    solve_and_expect(c.largest);
    expect_field(c.shown);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(presenter.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, OpenedEpsTLimit,
    ::testing::Values(OpenCase{"Zero", " 0.000E+00", "0.010", "0.094"},
                      OpenCase{"Negative", "-0.250E+00", "0.010", "0.094"},
                      OpenCase{"NoBeamsMarker", "-0.100E+01", "0.010", "0.094"},
                      OpenCase{"NotANumber", "       NaN", "0.500", "0.524"},
                      OpenCase{"AboveTheRange", " 0.202E+01", "1.100", "1.179"},
                      OpenCase{"Infinite", "  Infinity", "1.100", "1.179"},
                      OpenCase{"BelowTheRange", " 0.500E-02", "0.010", "0.094"},
                      OpenCase{"TheSmallest", " 0.100E-01", "0.010", "0.094"},
                      OpenCase{"TheLargest", " 0.110E+01", "1.100", "1.179"},
                      OpenCase{"Within", " 0.100E+00", "0.100", "0.100"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarnovel::testing
