#include "analysis/member_rows.h"

#include <cmath>
#include <limits>
#include <string>

#include "model/check_model.h"
#include "model/fortran_format.h"

namespace tarnovel {
namespace {

// The point or beam number of a spring or load row as the check reports it: truncated toward
// zero. A value beyond every integer, or not a number, is no number and shows as too wide
// for its field, where the lookups (reference_or_zero) would take it as 0.
long long reference_as_reported(double value) {
    return std::fabs(value) < 9.0e15 ? static_cast<long long>(value)
                                     : std::numeric_limits<long long>::max();
}

// Rows 1..count of one table (at most its capacity); a number outside 1..limit fails.
void check_rows(kit::UserPort& user, Model& m, const char* entity, const char* what, int count,
                int capacity, int limit, auto number_of_row, bool& error_flag) {
    m.entity_name = padded_entity_name(entity);
    for (int i = 1; i <= count && i <= capacity; ++i) {
        const long long p = number_of_row(i);
        if (p >= 1 && p <= limit) continue;
        user.message_box(kit::Buttons::ok, kit::Icon::stop, 1,
                         std::string(what) + format_integer_field(p, 5) + " of " + m.entity_name +
                             " not defined",
                         "ERROR");
        error_flag = true;
    }
}

}  // namespace

void check_member_rows(kit::UserPort& user, Model& m, bool& error_flag) {
    error_flag = false;
    const int points = m.n_points;
    const int beams = m.n_beams;
    check_rows(
        user, m, "SUPPORTS", "Point No.", m.n_supports, max_points, points,
        [&m](int i) { return static_cast<long long>(m.support_data(i, 1)); }, error_flag);
    check_rows(
        user, m, "NODAL SPRINGS", "Point No.", m.n_node_springs, max_points, points,
        [&m](int i) { return reference_as_reported(m.node_spring_data(i, 1)); }, error_flag);
    check_rows(
        user, m, "BEAM SPRINGS", "Beam No.", m.n_beam_springs, max_beams, beams,
        [&m](int i) { return reference_as_reported(m.beam_spring_data(i, 1)); }, error_flag);
    check_rows(
        user, m, "NODAL LOADS", "Point No.", m.n_node_loads, max_points, points,
        [&m](int i) { return reference_as_reported(m.node_load_data(i, 1)); }, error_flag);
    check_rows(
        user, m, "BEAM LOADS", "Beam No.", m.n_beam_loads, max_beams, beams,
        [&m](int i) { return reference_as_reported(m.beam_load_data(i, 1)); }, error_flag);
}

}  // namespace tarnovel
