// Worked examples run end to end: each model file is read, solved and printed by
// tarnovel_solve_file, and its numbers are compared with beam theory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>

#include "model/section_properties.h"
#include "support/recording_user.h"

namespace {

using std::numbers::pi;

struct ToolRun {
    int status = -1;
    std::map<std::string, double> values;
    std::string boxes;
};

ToolRun run_tool(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(SOLVE_FILE_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (text.rfind("box: ", 0) == 0) {
            run.boxes += text;
            continue;
        }
        const size_t eq = text.find(" = ");
        if (eq != std::string::npos)
            run.values[text.substr(0, eq)] = std::stod(text.substr(eq + 3));
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string data(const char* name) {
    return std::string(TARNOVEL_TEST_DATA) + "/" + name;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with the first occurrence of `from` replaced; the test fails when it is missing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string write_temp(const char* name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// IPE 300 of the examples (plates and fillets as the program computes them) and S235.
struct Ipe300 {
    Ipe300() {
        tarnovel::testing::RecordingUser user;
        tarnovel::Model m;
        const double plates[] = {150, 10.7, 278.6, 7.1, 150, 10.7, 15};
        for (int c = 1; c <= 7; ++c) m.section_data(1, c) = plates[c - 1];
        bool error_flag = false;
        tarnovel::section_properties(user, m, 1, error_flag);
        Iy = m.section_data(1, tarnovel::sec_Iy);
        Iz = m.section_data(1, tarnovel::sec_Iz);
        Iw = m.section_data(1, tarnovel::sec_Iw);
        It = m.section_data(1, tarnovel::sec_It);
        im = m.section_data(1, tarnovel::sec_im);
    }
    double Iy, Iz, Iw, It, im;
    static constexpr double E = 210000.0;
    static constexpr double G = 210000.0 / 2.6;
};

TEST(WorkedExamples, SingleSpanUnderUniformLoad) {
    const ToolRun r = run_tool(data("single_span_udl.inp"));
    ASSERT_EQ(r.status, 0) << r.boxes;
    EXPECT_EQ(r.boxes, "");
    const Ipe300 s;
    const double q = 10.0, L = 6000.0;  // N/mm, mm
    // M = q L^2 / 8 and V = q L / 2.
    // Simply supported span: w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 E Iy), exact at the
    // nodes of cubic elements; with 9 elements the largest is at x = 4 L / 9.
    const double x = 4 * L / 9;
    EXPECT_NEAR(r.values.at("w_max"),
                q * x * (std::pow(L, 3) - 2 * L * x * x + std::pow(x, 3)) / (24 * s.E * s.Iy),
                1e-6);
    EXPECT_NEAR(r.values.at("w_min"), 0.0, 1e-12);
    EXPECT_NEAR(r.values.at("My_max"), q * L * L / 8 * 1e-6, 1e-5);
    EXPECT_NEAR(r.values.at("Vz_max"), q * L / 2 * 1e-3, 1e-5);
    EXPECT_NEAR(r.values.at("Vz_min"), -q * L / 2 * 1e-3, 1e-5);
    EXPECT_EQ(r.values.at("Nx_min"), 0.0);
    EXPECT_EQ(r.values.at("total_length"), 6000.0);
    EXPECT_EQ(r.values.at("n_elements"), 9);
    // Lateral torsional buckling under a uniform load at the shear centre of a fork-supported
    // span: Mcr = C1 (pi / L) sqrt(E Iz G It (1 + pi^2 E Iw / (L^2 G It))), C1 = 1.13
    // (Eurocode tables; published values range 1.127-1.132).
    const double Mcr = 1.13 * pi / L * std::sqrt(s.E * s.Iz * s.G * s.It) *
                       std::sqrt(1 + pi * pi * s.E * s.Iw / (L * L * s.G * s.It));
    EXPECT_NEAR(r.values.at("mu_LT"), Mcr / (q * L * L / 8), 0.01 * Mcr / (q * L * L / 8));
    // No normal force: the flexural and torsional modes carry no geometric stiffness.
    EXPECT_TRUE(std::isinf(r.values.at("mu_BKy")));
    EXPECT_TRUE(std::isinf(r.values.at("mu_BKz")));
    EXPECT_TRUE(std::isinf(r.values.at("mu_T")));
}

TEST(WorkedExamples, CantileverColumnUnderAxialLoad) {
    const ToolRun r = run_tool(data("cantilever_column.inp"));
    ASSERT_EQ(r.status, 0) << r.boxes;
    const Ipe300 s;
    const double P = 100e3, L = 3000.0;  // N, mm
    // Cantilever: effective length 2 L. Euler N = pi^2 E I / (2 L)^2; torsional buckling
    // N_T = (G It + pi^2 E Iw / (2 L)^2) / im^2 with warping held at the base only.
    const double Ny = pi * pi * s.E * s.Iy / (4 * L * L);
    const double Nz = pi * pi * s.E * s.Iz / (4 * L * L);
    const double NT = (s.G * s.It + pi * pi * s.E * s.Iw / (4 * L * L)) / (s.im * s.im);
    EXPECT_NEAR(r.values.at("mu_BKy"), Ny / P, 0.005 * Ny / P);
    EXPECT_NEAR(r.values.at("mu_BKz"), Nz / P, 0.005 * Nz / P);
    EXPECT_NEAR(r.values.at("mu_T"), NT / P, 0.005 * NT / P);
    // A doubly symmetric section: the lateral torsional mode is the lower of the two.
    EXPECT_NEAR(r.values.at("mu_LT"), std::min(Nz, NT) / P, 0.005 * std::min(Nz, NT) / P);
    EXPECT_NEAR(r.values.at("Nx_min"), -100.0, 1e-4);
    EXPECT_NEAR(r.values.at("Nx_max"), -100.0, 1e-4);
    EXPECT_EQ(r.values.at("w_max"), 0.0);
}

TEST(WorkedExamples, TwoSpanBeamOnLateralSprings) {
    const ToolRun r = run_tool(data("two_span_springs.inp"));
    ASSERT_EQ(r.status, 0) << r.boxes;
    const Ipe300 s;
    const double q = 10.0, L = 4000.0;
    // Two equal continuous spans: each span is a propped cantilever with
    // M(x) = 3 q L x / 8 - q x^2 / 2 (-q L^2 / 8 over the middle support), shear 5 q L / 8
    // beside the middle support, and w(x) = q x (L^3 - 3 L x^2 + 2 x^3) / (48 E Iy). The
    // program samples M at the ends and middles of the elements and w at the nodes.
    const int per_span = static_cast<int>(r.values.at("n_elements")) / 2;
    ASSERT_EQ(per_span, 6);
    double M_max = 0.0, w_max = 0.0;
    for (int j = 0; j <= 2 * per_span; ++j) {
        const double x = j * L / (2 * per_span);
        M_max = std::max(M_max, 3 * q * L * x / 8 - q * x * x / 2);
        if (j % 2 == 0)
            w_max = std::max(w_max, q * x * (std::pow(L, 3) - 3 * L * x * x + 2 * std::pow(x, 3)) /
                                        (48 * s.E * s.Iy));
    }
    EXPECT_NEAR(r.values.at("My_min"), -q * L * L / 8 * 1e-6, 1e-5);
    EXPECT_NEAR(r.values.at("My_max"), M_max * 1e-6, 1e-5);
    EXPECT_NEAR(r.values.at("Vz_max"), 5 * q * L / 8 * 1e-3, 1e-5);
    EXPECT_NEAR(r.values.at("Vz_min"), -5 * q * L / 8 * 1e-3, 1e-5);
    EXPECT_NEAR(r.values.at("w_max"), w_max, 1e-6);
    EXPECT_EQ(r.values.at("total_length"), 8000.0);
    // Held laterally by springs alone, the member buckles at a finite factor that a finer
    // mesh confirms and that rigid lateral supports at the same points cannot lower. (Its
    // critical mode stands still at the three points, v = phi_x = 0 there, so the springs
    // never act and rigid supports give the same factor up to rounding.)
    const double mu = r.values.at("mu_LT");
    ASSERT_TRUE(std::isfinite(mu));
    EXPECT_GT(mu, 0.0);
    const std::string model = read_text(data("two_span_springs.inp"));
    const ToolRun fine =
        run_tool(write_temp("two_span_fine.inp", replaced(model, " 0.500E+00", " 0.100E+00")));
    ASSERT_EQ(fine.status, 0) << fine.boxes;
    EXPECT_NEAR(fine.values.at("mu_LT"), mu, 0.01 * mu);
    std::string rigid = model;
    for (const char* point : {"  1  1  0  1  1", "  2  0  0  1  1", "  3  0  0  1  1"}) {
        std::string held = point;
        held[8] = '1';  // v fixed
        rigid = replaced(rigid, point, held);
    }
    const ToolRun braced = run_tool(write_temp("two_span_rigid.inp", rigid));
    ASSERT_EQ(braced.status, 0) << braced.boxes;
    EXPECT_GE(braced.values.at("mu_LT"), mu * (1 - 1e-9));
}

TEST(WorkedExamples, WrittenFileSolvesAlike) {
    const std::string out = ::testing::TempDir() + "/written_two_span.inp";
    const ToolRun first = run_tool(data("two_span_springs.inp") + " --write " + out);
    ASSERT_EQ(first.status, 0) << first.boxes;
    const ToolRun again = run_tool(out);
    ASSERT_EQ(again.status, 0) << again.boxes;
    for (const auto& [name, value] : first.values) EXPECT_EQ(again.values.at(name), value) << name;
}

TEST(WorkedExamples, UsageAndUnreadableFile) {
    EXPECT_EQ(run_tool("").status, 2);
    EXPECT_EQ(run_tool("a --bad b").status, 2);
    const ToolRun missing = run_tool(data("no_such_model.inp"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.boxes.find("box: "), std::string::npos);
    EXPECT_TRUE(missing.values.empty());
}

}  // namespace
