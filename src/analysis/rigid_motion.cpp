#include "analysis/rigid_motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/mesh.h"

namespace tarnovel {
namespace {

// A rigid motion of the member is a = translation, b = rotation (slope along x) and, in the
// lateral-torsional mode, c = twist. Everything that holds the member restrains a linear
// combination of them; the member is a mechanism when these combinations leave a motion free.
using Restraint = std::array<double, 3>;

struct Holds {
    int dimension = 0;
    std::vector<Restraint> restraints;
    void add(double a, double b, double c = 0.0) { restraints.push_back({a, b, c}); }
};

double point_position(const Model& m, int p) {
    double x = 0.0;
    for (int b = 1; b < p && b <= m.n_beams; ++b) x += m.beam_lengths(b);
    return x;
}

// The height of a spring below the shear centre, zm - z; a difference below a nanometre is
// the rounding of zm (a doubly symmetric section gets 1e-14 mm rather than 0), not a lever:
// counted as one, it would pass a member whose twist is held by nothing.
double lever(double zm, double z) {
    const double e = zm - z;
    return std::fabs(e) > 1e-6 ? e : 0.0;
}

bool on_member(const Model& m, int p) {
    return p >= 1 && p <= m.n_points && p <= max_points;
}

// zm at a point as the analyses take it: of the element that ends there (element 1 at the
// first point).
double zm_at_point(const Model& m, int p) {
    int node = 1;
    for (int b = 1; b < p && b <= m.n_beams; ++b) node += m.beam_refs(b, 3);
    return element_properties(m, std::max(node - 1, 1)).zm;
}

// The rank of the restraints, on coordinates scaled to the member's length and the largest
// height lever so that the elimination compares numbers of one size.
int restraint_rank(Holds holds, double length) {
    double lever = 0.0;
    for (const Restraint& r : holds.restraints) lever = std::max(lever, std::fabs(r[2]));
    const double scale[3] = {1.0, length > 0 ? length : 1.0, lever > 0 ? lever : 1.0};
    for (Restraint& r : holds.restraints)
        for (int j = 0; j < 3; ++j) r[j] /= scale[j];
    int rank = 0;
    std::vector<Restraint>& rows = holds.restraints;
    for (int col = 0; col < holds.dimension && rank < static_cast<int>(rows.size()); ++col) {
        size_t pivot = rank;
        for (size_t i = rank; i < rows.size(); ++i)
            if (std::fabs(rows[i][col]) > std::fabs(rows[pivot][col])) pivot = i;
        if (!(std::fabs(rows[pivot][col]) > 1e-12)) continue;
        std::swap(rows[pivot], rows[rank]);
        for (size_t i = rank + 1; i < rows.size(); ++i) {
            const double f = rows[i][col] / rows[rank][col];
            for (int j = col; j < 3; ++j) rows[i][j] -= f * rows[rank][j];
        }
        ++rank;
    }
    return rank;
}

bool fixed(int flag) {
    return flag == 1;
}

// The springs of one kind at every point (index p for point p), summed over the rows that
// name the point: rows at one point act in parallel, so only their sum says whether the point
// is held. Rows of +500 and -500 hold nothing; a negative or NaN sum never holds.
using PointSums = std::array<double, max_points + 1>;

struct PointSprings {
    PointSums Cw{}, Cv{}, Cphi_x{}, Cphi_y{};
};

PointSprings point_springs(const Model& m) {
    PointSprings sums;
    for (int i = 1; i <= m.n_node_springs && i <= max_points; ++i) {
        const int p = reference_or_zero(m.node_spring_data(i, 1));
        if (!on_member(m, p)) continue;
        sums.Cw[p] += m.node_spring_data(i, 2);
        sums.Cv[p] += m.node_spring_data(i, 3);
        sums.Cphi_x[p] += m.node_spring_data(i, 5);
        sums.Cphi_y[p] += m.node_spring_data(i, 6);
    }
    return sums;
}

bool holds_at(const PointSums& sums, int p) {
    return sums[p] > 0;
}

// The last point that is both on the member and within the arrays.
int last_point(const Model& m) {
    return std::min(m.n_points, max_points);
}

// The lateral springs at point p and height z [mm], summed: rows at one height act as one
// spring. A NaN height matches no row, so such a row holds nothing.
double lateral_sum_at(const Model& m, int p, double z) {
    double sum = 0.0;
    for (int i = 1; i <= m.n_node_springs && i <= max_points; ++i)
        if (reference_or_zero(m.node_spring_data(i, 1)) == p && m.node_spring_data(i, 4) == z)
            sum += m.node_spring_data(i, 3);
    return sum;
}

// A lateral spring row keeps its own height, so rows at two heights of one point hold both
// the lateral motion and the twist there. Row i at point p counts when the rows at its point
// and height, and all rows at p, add up to a positive Cv.
bool lateral_row_holds(const Model& m, const PointSprings& sums, int i, int p) {
    return holds_at(sums.Cv, p) && lateral_sum_at(m, p, m.node_spring_data(i, 4)) > 0;
}

// The restraints of the vertical plane: w = a + b x with phi_y = -b.
void vertical_holds(const Model& m, Holds& h) {
    h.dimension = 2;
    for (int s = 1; s <= m.n_supports && s <= max_points; ++s) {
        const int p = m.support_data(s, 1);
        if (!on_member(m, p)) continue;
        if (fixed(m.support_data(s, 4))) h.add(1.0, point_position(m, p));
        if (fixed(m.support_data(s, 6))) h.add(0.0, 1.0);
    }
    const PointSprings sums = point_springs(m);
    for (int p = 1; p <= last_point(m); ++p) {
        if (holds_at(sums.Cw, p)) h.add(1.0, point_position(m, p));
        if (holds_at(sums.Cphi_y, p)) h.add(0.0, 1.0);
    }
}

// The restraints of the lateral plane, v = a + b x with phi_z = b; with_twist adds the twist c,
// which moves a point at height z laterally by -(z - zm) c.
void lateral_holds(const Model& m, bool with_twist, Holds& h) {
    h.dimension = with_twist ? 3 : 2;
    const double t = with_twist ? 1.0 : 0.0;
    for (int s = 1; s <= m.n_supports && s <= max_points; ++s) {
        const int p = m.support_data(s, 1);
        if (!on_member(m, p)) continue;
        if (fixed(m.support_data(s, 3))) h.add(1.0, point_position(m, p));
        if (fixed(m.support_data(s, 7))) h.add(0.0, 1.0);
        if (with_twist && fixed(m.support_data(s, 5))) h.add(0.0, 0.0, 1.0);
    }
    const PointSprings sums = point_springs(m);
    for (int i = 1; i <= m.n_node_springs && i <= max_points; ++i) {
        const int p = reference_or_zero(m.node_spring_data(i, 1));
        if (!on_member(m, p) || !lateral_row_holds(m, sums, i, p)) continue;
        h.add(1.0, point_position(m, p), t * lever(zm_at_point(m, p), m.node_spring_data(i, 4)));
    }
    if (!with_twist) return;
    for (int p = 1; p <= last_point(m); ++p)
        if (holds_at(sums.Cphi_x, p)) h.add(0.0, 0.0, 1.0);
}

// The bedding and the shear stiffness along the beams, from the first element of each beam.
void beam_holds(const Model& m, RigidMotions motions, Holds& h) {
    double x0 = 0.0;
    int e = 1;
    for (int j = 1; j <= m.n_beams && j <= max_beams; ++j) {
        const double length = m.beam_lengths(j);
        const double x1 = x0 + length;
        const BeamSpring sp = element_beam_spring(m, e);
        const double zm = element_properties(m, e).zm;
        const bool segment = length > 0;  // two distinct points of the member
        switch (motions) {
            case RigidMotions::vertical:
                if (sp.cw > 0 && segment) h.add(1.0, x0), h.add(1.0, x1);
                break;
            case RigidMotions::lateral_and_twist:
                if (sp.cv > 0 && segment)
                    h.add(1.0, x0, lever(zm, sp.z_cv)), h.add(1.0, x1, lever(zm, sp.z_cv));
                if (sp.cphi_x > 0 && segment) h.add(0.0, 0.0, 1.0);
                if (sp.S > 0 && segment) h.add(0.0, 1.0);
                break;
            case RigidMotions::twist:
                if (sp.cv > 0 && segment && lever(zm, sp.z_cv) != 0.0) h.add(1.0, 0.0);
                if (sp.cphi_x > 0 && segment) h.add(1.0, 0.0);
                break;
            case RigidMotions::lateral:
                if (sp.cv > 0 && segment) h.add(1.0, x0), h.add(1.0, x1);
                if (sp.S > 0 && segment) h.add(0.0, 1.0);
                break;
        }
        x0 = x1;
        e += m.beam_refs(j, 3);
    }
}

// Torsion alone: the twist is held by a phi_x support, a torsional spring, or a lateral
// spring off the shear centre.
void torsion_holds(const Model& m, Holds& h) {
    h.dimension = 1;
    for (int s = 1; s <= m.n_supports && s <= max_points; ++s)
        if (on_member(m, m.support_data(s, 1)) && fixed(m.support_data(s, 5))) h.add(1.0, 0.0);
    const PointSprings sums = point_springs(m);
    for (int p = 1; p <= last_point(m); ++p)
        if (holds_at(sums.Cphi_x, p)) h.add(1.0, 0.0);
    for (int i = 1; i <= m.n_node_springs && i <= max_points; ++i) {
        const int p = reference_or_zero(m.node_spring_data(i, 1));
        if (!on_member(m, p) || !lateral_row_holds(m, sums, i, p)) continue;
        if (lever(zm_at_point(m, p), m.node_spring_data(i, 4)) != 0.0) h.add(1.0, 0.0);
    }
}

bool axial_held(const Model& m) {
    for (int s = 1; s <= m.n_supports && s <= max_points; ++s)
        if (on_member(m, m.support_data(s, 1)) && fixed(m.support_data(s, 2))) return true;
    return false;
}

// Whether what holds the member leaves one of the rigid motions free.
bool leaves_free(const Model& m, RigidMotions motions) {
    Holds h;
    switch (motions) {
        case RigidMotions::lateral_and_twist:
            lateral_holds(m, true, h);
            break;
        case RigidMotions::twist:
            torsion_holds(m, h);
            break;
        case RigidMotions::vertical:
            vertical_holds(m, h);
            break;
        case RigidMotions::lateral:
            lateral_holds(m, false, h);
            break;
    }
    beam_holds(m, motions, h);
    const int dimension = h.dimension;
    return restraint_rank(std::move(h), total_length(m)) < dimension;
}

}  // namespace

bool is_first_order_mechanism(const Model& m) {
    if (!axial_held(m)) return true;
    return leaves_free(m, RigidMotions::vertical);
}

bool is_mechanism(const Model& m, BucklingMode mode) {
    return is_buckling_mode(mode) && leaves_free(m, buckling_mode_row(mode).motions);
}

}  // namespace tarnovel
