// What Save writes opens to the member that was solved: empty cells are written as what
// they mean on screen and in the solve, so that the factors after saving and opening are
// those before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model_file_fixture.h"
#include "support/solve_fixture.h"

namespace tarnovel::testing {
namespace {

class SavedModel : public SolveTestOn<ModelFileTest> {
  protected:
    // LT, T, BKy and BKz of a solve of the tables as they stand.
    std::array<double, 4> factors() {
        next_action();
        EXPECT_TRUE(solve()) << first_box();
        if (!view.shown) return {};
        const SolveResults& r = results();
        return {r.mu_LT, r.mu_T, r.mu_BKy, r.mu_BKz};
    }
    // Save as the program saves (after a drawing of the system view), then Open of that text.
    std::string save_and_open() {
        fill_model_arrays(user, tables, model, fill_mode_draw);
        const std::string text = write_to_string();
        next_action();
        EXPECT_TRUE(open_text(text)) << text;
        return text;
    }
    static void expect_same_factors(const std::array<double, 4>& after,
                                    const std::array<double, 4>& before) {
        for (int mode = 0; mode < 4; ++mode) {
            if (std::isinf(before[mode]))
                EXPECT_EQ(after[mode], before[mode]) << "mode " << mode;
            else
                EXPECT_NEAR(after[mode], before[mode], 1e-9 * std::abs(before[mode]))
                    << "mode " << mode;
        }
    }
    static std::string line_of(const std::string& text, const std::string& keyword, int record) {
        const std::vector<std::string> lines = lines_of(text);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == keyword) return lines.at(i + 1 + record);
        return "";
    }
};

// The two-span member of the worked examples with one support record replaced.
std::string two_span_with_support(const std::string& old_record, const std::string& record) {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/two_span_springs.inp", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::size_t at = text.find(old_record);
    if (at == std::string::npos) return "";
    return text.replace(at, old_record.size(), record);
}

struct EmptyFlagsCase {
    const char* name;
    const char* old_record;  // in two_span_springs.inp
    const char* record;      // what the file holds instead
    const char* written;     // the record Save writes for it
    double lt = 0;           // LT of the member as opened, when given
};

void PrintTo(const EmptyFlagsCase& c, std::ostream* out) {
    *out << c.name;
}

class EmptySupportFlags : public SavedModel,
                          public ::testing::WithParamInterface<EmptyFlagsCase> {};

// An empty flag was written as 1 (fixed): after saving and opening, the member was held
// where it had been free, and LT of the first member rose from 5.41 to 10.94 without a word.
TEST_P(EmptySupportFlags, AreWrittenFreeAndTheFactorsStayTheSame) {
    const EmptyFlagsCase& c = GetParam();
    const std::string text = two_span_with_support(c.old_record, c.record);
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(open_text(text));
    const std::array<double, 4> before = factors();
    if (c.lt > 0) {
        EXPECT_NEAR(before[0], c.lt, 0.005);
    }
    const std::string saved = save_and_open();
    EXPECT_EQ(line_of(saved, "*SUPPORTS", c.written[2] - '0'), c.written) << saved;
    expect_same_factors(factors(), before);
}

INSTANTIATE_TEST_SUITE_P(Records, EmptySupportFlags,
                         ::testing::Values(
                             // The last four flags left out by a slash.
                             EmptyFlagsCase{"SlashAfterThreeFlags", "  1  1  0  1  1  0  0  0",
                                            "  1  1  1  1 /", "  1  1  1  1  0  0  0  0", 5.41},
                             EmptyFlagsCase{"SlashAfterFourFlags", "  3  0  0  1  1  0  0  0",
                                            "  3 1 0 1 1 /", "  3  1  0  1  1  0  0  0"},
                             // Null values between commas.
                             EmptyFlagsCase{"NullValues", "  2  0  0  1  1  0  0  0",
                                            "  2, , , 1, 1, 0, , 0", "  2  0  0  1  1  0  0  0"}),
                         [](const ::testing::TestParamInfo<EmptyFlagsCase>& info) {
                             return info.param.name;
                         });

// The same for flags left empty in the table, the first member: a two-span beam
// whose middle support has only w given.
TEST_F(SavedModel, EmptyFlagsTypedInTheTableAreWrittenFree) {
    model.eps_t_limit = 0.1;  // as at the program's start
    ipe300_and_steel();
    beams(2, 8000);
    support(1, 1, {1, 1, 1, 1, nan, nan, nan});
    support(2, 2, {nan, nan, 1, nan, nan, nan, nan});
    support(3, 3, {nan, 1, 1, 1, nan, nan, nan});
    add_beam_load(1, 1, 0, 10, 0);
    add_beam_load(2, 2, 0, 10, 0);
    const std::array<double, 4> before = factors();
    const std::string saved = save_and_open();
    EXPECT_EQ(line_of(saved, "*SUPPORTS", 2), "  2  0  0  1  0  0  0  0");
    expect_same_factors(factors(), before);
}

// An empty section or material number names no row, and Solve refuses the beam. Written as
// 1, it opened as a member on section and material 1 that solved without a word.
TEST_F(SavedModel, EmptySectionAndMaterialNumbersStayRefusedAfterSavingAndOpening) {
    ipe300_and_steel();
    put_row(beam_table, 1, {1, 4000, 1, 1});
    put_row(beam_table, 2, {2, 4000, nan, nan});
    support(1, 1, fork_fixed_u);
    support(2, 3, fork);
    add_beam_load(1, 1, 0, 10, 0);
    next_action();
    ASSERT_FALSE(solve());
    const std::vector<std::string> before = box_texts();
    ASSERT_EQ(before.size(), 2u);
    const std::string saved = save_and_open();
    EXPECT_EQ(line_of(saved, "*BEAMS", 2), "  2     4000.0   0   0") << saved;
    user.clear_records();
    next_action();
    EXPECT_FALSE(solve());
    EXPECT_EQ(box_texts(), before);
}

// The elements of each beam as the last solve meshed them, and their sum.
std::vector<int> mesh_of(const Model& model) {
    std::vector<int> mesh;
    for (int b = 1; b <= model.n_beams; ++b) mesh.push_back(model.beam_refs(b, 3));
    mesh.push_back(model.n_elements);
    return mesh;
}

// Save wrote the largest element eps_T of the mesh and Open took it as the limit, so each
// Save and Open coarsened the mesh: a member of 70 elements went 0.500, 0.561, 0.701 ... to
// 2.02 in twelve cycles, 25 elements, T +0.64 %. Five cycles now leave the mesh and every
// factor as they were, for limits of every kind the field can show.
TEST_F(SavedModel, FiveSavesAndOpensKeepTheMeshAndEveryFactor) {
    const std::pair<const char*, std::function<void()>> members[] = {
        {"one span under a uniform load",
         [this] {
             ipe300_and_steel();
             beams(1, 6000);
             support(1, 1, fork_fixed_u);
             support(2, 2, fork);
             add_beam_load(1, 1, 0, 10, 0);
         }},
        {"seven spans of ten elements at 0.5",
         [this] {
             ipe300_and_steel();
             beams(7, 7 * 6400.0);
             support(1, 1, fork_fixed_u);
             for (int p = 2; p <= 8; ++p) support(p, p, fork);
             for (int b = 1; b <= 7; ++b) add_beam_load(b, b, 0, 10 + b, -150.0);
             add_point_load(1, 8, -200.0, 0, 0, 0);
         }},
        {"two spans on springs",
         [this] {
             std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/two_span_springs.inp",
                              std::ios::binary);
             ASSERT_TRUE(open_text({std::istreambuf_iterator<char>(in), {}}));
         }},
    };
    // Where the program starts, New, the ends of the field's range, values typed and
    // refreshed, one that needs four digits, and one an earlier file holds.
    const double limits[] = {0.1, 0.5, 0.01, 1.1, 0.3, 1.057, 0.012, 0.0123};
    for (const auto& [name, put_member] : members) {
        for (double limit : limits) {
            SCOPED_TRACE(std::string(name) + ", limit " + std::to_string(limit));
            new_model(tables, model);
            put_member();
            model.eps_t_limit = limit;
            const std::array<double, 4> before = factors();
            const std::vector<int> mesh = mesh_of(model);
            if (std::string(name).rfind("seven", 0) == 0 && limit == 0.5) {
                EXPECT_EQ(mesh.back(), 70);
            }
            for (int cycle = 1; cycle <= 5; ++cycle) {
                SCOPED_TRACE("cycle " + std::to_string(cycle));
                save_and_open();
                EXPECT_EQ(model.eps_t_limit, limit);
                expect_same_factors(factors(), before);
                EXPECT_EQ(mesh_of(model), mesh);
            }
        }
    }
}

}  // namespace
}  // namespace tarnovel::testing
