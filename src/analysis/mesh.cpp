#include "analysis/mesh.h"

#include <array>
#include <cmath>
#include <string>

#include "model/section_properties.h"

namespace tarnovel {
namespace {

bool valid_beam(const Model& m, int b) {
    return b >= 1 && b <= m.n_beams && b <= max_beams;
}

// A section or material number outside the arrays reads as a row of zeros.
double section_value(const Model& m, int s, int column) {
    return s >= 1 && s <= max_sections ? m.section_data(s, column) : 0.0;
}

double material_value(const Model& m, int mat, int column) {
    return mat >= 1 && mat <= max_materials ? m.material_data(mat, column) : 0.0;
}

// The ndiv rule: the integer nearest to L / (lc eps_t_limit), halves up, within 2..50.
// Infinite and NaN quotients (a limit of 0 or a negative one) give 2.
int divisions_from(double q) {
    if (!std::isfinite(q) || q < 2.0) return 2;
    if (q >= 51.0) return 50;
    const int n = static_cast<int>(q);
    return n < 2 ? 2 : (n > 50 ? 50 : n);
}

// The user port of one section check, counting its boxes.
class CountingPort : public kit::UserPort {
  public:
    explicit CountingPort(kit::UserPort& user) : user_(user) {}
    kit::Answer message_box(kit::Buttons buttons, kit::Icon icon, int default_button,
                            const std::string& text, const std::string& caption) override {
        ++boxes;
        return user_.message_box(buttons, icon, default_button, text, caption);
    }
    void set_cursor(kit::Cursor cursor) override { user_.set_cursor(cursor); }
    int boxes = 0;

  private:
    kit::UserPort& user_;
};

std::array<double, 16> section_row(const Model& m, int s) {
    std::array<double, 16> row{};
    for (int c = 1; c <= 16; ++c) row[static_cast<size_t>(c - 1)] = m.section_data(s, c);
    return row;
}

// The section check of section s, as computing ndiv runs it for every element: passed over
// where the last one showed no box and left the row as it stands (the check is a function
// of the row's dimensions, so it would write the same values and show nothing). Its section
// values were 2 to 3 ms of the 17 ms that a solve of 1000 elements took.
void quiet_section_check(kit::UserPort& user, Model& m, int s) {
    const bool in_range = s >= 1 && s <= max_sections;
    if (in_range) {
        const auto& quiet = m.quiet_section_checks[static_cast<size_t>(s)];
        if (quiet && *quiet == section_row(m, s)) return;
    }
    CountingPort counting(user);
    bool error_flag = false;
    section_properties(counting, m, s, error_flag);
    if (!in_range) return;
    auto& quiet = m.quiet_section_checks[static_cast<size_t>(s)];
    if (counting.boxes == 0 && !error_flag)
        quiet = section_row(m, s);
    else
        quiet.reset();
}

}  // namespace

int reference_or_zero(double value) {
    if (!(std::fabs(value) < 2147483647.0)) return 0;
    return static_cast<int>(value);
}

int beam_divisions(kit::UserPort& user, Model& m, int b) {
    if (!valid_beam(m, b)) return 0;
    const int s = m.beam_refs(b, 1);
    const int mat = m.beam_refs(b, 2);
    quiet_section_check(user, m, s);
    const double Iw = section_value(m, s, sec_Iw);
    const double It = section_value(m, s, sec_It);
    const double nu = material_value(m, mat, 2);
    const double L = m.beam_lengths(b);
    // NaN ratios (a section of zeros) are not above the bound and take the second branch.
    const double lc = Iw / It > 10000.0 ? std::sqrt(((nu * 2 + 2) * Iw) / It) : 0.2 * L;
    const double q = L / (lc * m.eps_t_limit) + 0.5;
    const int ndiv = divisions_from(q);
    m.beam_refs(b, 3) = ndiv;
    return ndiv;
}

int count_elements(kit::UserPort& user, Model& m) {
    int sum = 0;
    for (int b = 1; b <= m.n_beams && b <= max_beams; ++b) sum += beam_divisions(user, m, b);
    return sum;
}

int element_beam(const Model& m, int e) {
    if (e < 1) return -1;
    int sum = 0;
    for (int j = 1; j <= m.n_beams && j <= max_beams; ++j) {
        sum += m.beam_refs(j, 3);
        if (sum >= e) return j;
    }
    return -1;
}

double element_length(kit::UserPort& user, Model& m, int e) {
    const int j = element_beam(m, e);
    if (j < 1) return 0.0;
    const int ndiv = beam_divisions(user, m, j);
    return m.beam_lengths(j) / ndiv;
}

std::vector<double> element_lengths(kit::UserPort& user, Model& m) {
    std::vector<double> lengths(static_cast<size_t>(std::max(m.n_elements, 0)));
    for (int e = 1; e <= m.n_elements; ++e)
        lengths[static_cast<size_t>(e - 1)] = element_length(user, m, e);
    return lengths;
}

double max_element_eps(kit::UserPort& user, Model& m) {
    m.n_elements = count_elements(user, m);
    double result = -1.0;
    for (int e = 1; e <= m.n_elements; ++e) {
        const int j = element_beam(m, e);
        if (j < 1) continue;
        const int s = m.beam_refs(j, 1);
        const int mat = m.beam_refs(j, 2);
        const double Iw = section_value(m, s, sec_Iw);
        const double It = section_value(m, s, sec_It);
        const double E = material_value(m, mat, 1);
        const double G = E / ((1 + material_value(m, mat, 2)) * 2);
        const double Le = m.beam_lengths(j) / beam_divisions(user, m, j);
        const double eps = std::sqrt((It * G) / (Iw * E)) * Le;
        // Not "max": a NaN takes over the running result, as the comparison gives.
        result = result > eps ? result : eps;
    }
    return result;
}

double total_length(const Model& m) {
    double sum = 0.0;
    for (int b = 1; b <= m.n_beams && b <= max_beams; ++b) sum += m.beam_lengths(b);
    return sum;
}

bool starts_new_beam(const Model& m, int e) {
    // An element that lies on no beam starts nothing, so no caller computes matrices for it.
    const int j = element_beam(m, e);
    if (j < 1) return false;
    return e == 1 || j != element_beam(m, e - 1);
}

int point_to_node(kit::UserPort& user, Model& m, int p) {
    const int n_elements = count_elements(user, m);
    if (p == m.n_points && p >= 1) return n_elements + 1;
    if (p < 1 || p > m.n_beams || p > max_beams) return -1;
    int node = 1;
    for (int b = 1; b < p; ++b) node += m.beam_refs(b, 3);
    return node;
}

ElementProperties element_properties(const Model& m, int e) {
    ElementProperties p;
    const int j = element_beam(m, e);
    if (j < 1) return p;
    const int s = m.beam_refs(j, 1);
    const int mat = m.beam_refs(j, 2);
    p.A = section_value(m, s, sec_A);
    p.Iy = section_value(m, s, sec_Iy);
    p.Iz = section_value(m, s, sec_Iz);
    p.Iw = section_value(m, s, sec_Iw);
    p.It = section_value(m, s, sec_It);
    p.im = section_value(m, s, sec_im);
    p.zm = section_value(m, s, sec_zm);
    p.beta_w = section_value(m, s, sec_beta_w);
    p.zs = section_value(m, s, sec_zs);
    p.depth =
        section_value(m, s, sec_to) + section_value(m, s, sec_hw) + section_value(m, s, sec_tu);
    p.E = material_value(m, mat, 1);
    p.G = p.E / ((1 + material_value(m, mat, 2)) * 2);
    return p;
}

BeamLoad element_beam_load(const Model& m, int e) {
    BeamLoad load;
    const int j = element_beam(m, e);
    if (j < 1) return load;
    for (int i = 1; i <= m.n_beam_loads && i <= max_beams; ++i) {
        if (reference_or_zero(m.beam_load_data(i, 1)) != j) continue;
        load = BeamLoad{m.beam_load_data(i, 2), m.beam_load_data(i, 3), m.beam_load_data(i, 4)};
    }
    return load;
}

BeamSpring element_beam_spring(const Model& m, int e) {
    BeamSpring spring;
    const int j = element_beam(m, e);
    if (j < 1) return spring;
    const auto& d = m.beam_spring_data;
    for (int i = 1; i <= m.n_beam_springs && i <= max_beams; ++i) {
        if (reference_or_zero(d(i, 1)) != j) continue;
        spring = BeamSpring{d(i, 2) * 0.001, d(i, 3) * 0.001, d(i, 4),
                            d(i, 5) * 1000,  d(i, 6) * 1000,  d(i, 7)};
    }
    return spring;
}

NodeLoad node_load(kit::UserPort& user, Model& m, int i) {
    NodeLoad load;
    if (i < 1 || i > max_points) return load;
    const auto& d = m.node_load_data;
    load.node = point_to_node(user, m, reference_or_zero(d(i, 1)));
    load.Fx = d(i, 2) * 1000;
    load.Fz = d(i, 3) * 1000;
    load.z_Fz = d(i, 4);
    load.My = d(i, 5) * 1e6;
    return load;
}

NodeSpring node_spring(kit::UserPort& user, Model& m, int i) {
    NodeSpring spring;
    if (i < 1 || i > max_points) return spring;
    const auto& d = m.node_spring_data;
    spring.node = point_to_node(user, m, reference_or_zero(d(i, 1)));
    spring.Cw = d(i, 2);
    spring.Cv = d(i, 3);
    spring.z_Cv = d(i, 4);
    spring.Cphi_x = d(i, 5) * 1e6;
    spring.Cphi_y = d(i, 6) * 1e6;
    spring.Cwarp = d(i, 7) * 1e12;
    return spring;
}

namespace {

// Row s's stored fixities u, v, w, phi_x, phi_y, phi_z, phi_x' (columns 2-8).
std::array<int, 7> stored_fixities(const Model& m, int s) {
    std::array<int, 7> stored{};
    for (int c = 0; c < 7; ++c) stored[static_cast<size_t>(c)] = m.support_data(s, c + 2);
    return stored;
}

}  // namespace

SupportDofs support_dofs(kit::UserPort& user, Model& m, int s) {
    SupportDofs dofs;
    if (s < 1 || s > max_points) return dofs;
    dofs.node = point_to_node(user, m, m.support_data(s, 1));
    const std::array<int, 7> f = stored_fixities(m, s);
    dofs.count = 3;
    dofs.flags = {f[0], f[2], f[4], 0, 0, 0, 0};  // u, w, phi_y
    return dofs;
}

SupportDofs support_dofs(kit::UserPort& user, Model& m, int s, BucklingMode mode) {
    SupportDofs dofs;
    if (s < 1 || s > max_points) return dofs;
    dofs.node = point_to_node(user, m, m.support_data(s, 1));
    if (!is_buckling_mode(mode)) return dofs;
    const std::array<int, 7> f = stored_fixities(m, s);
    // u, v, phi_z, w, phi_y, phi_x, phi_x': the order of the analysis.
    const std::array<int, dofs_per_node> flags = {f[0], f[1], f[5], f[2], f[4], f[3], f[6]};
    const std::array<int, dofs_per_node>& suppressed = buckling_mode_row(mode).suppressed;
    dofs.count = dofs_per_node;
    for (size_t d = 0; d < flags.size(); ++d) dofs.flags[d] = suppressed[d] == 1 ? 1 : flags[d];
    return dofs;
}

}  // namespace tarnovel
