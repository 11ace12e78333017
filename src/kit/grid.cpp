/*
 * Keeps a fixed table of typed cells, stored row by row and counted from 1. The row count, column
 * types, text limits and number formats come from a GridSpec that the grid points to, so the spec
 * must outlive the grid. The program's put and get calls convert between a column's type and the
 * caller's type: a number put into a text column becomes text, and text put into a number column
 * is parsed or leaves the cell empty. A user's entry goes through edit, which parses and
 * range-checks it, asks the optional check, then stores it through the same put paths.
 */
#include "kit/grid.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "kit/text.h"

namespace kit {
namespace {

// Blank means every byte is a space or control byte (0 to 32 as unsigned), so an empty string is
// blank and the bytes of multibyte characters never are.
bool is_blank_text(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// A double in int range becomes that int, truncated toward zero; NaN, an infinity or a
// value outside the int range gives 0.
int to_integer(double value) {
    // The bounds sit one past each end so that every value that truncates into range is kept:
    // 2147483647.5 gives 2147483647 and -2147483648.9 gives -2147483648, while 2147483648.0 gives
    // 0.
    if (!std::isfinite(value) || value <= std::numeric_limits<int>::min() - 1.0 ||
        value >= std::numeric_limits<int>::max() + 1.0)
        return 0;
    return static_cast<int>(value);
}

bool parse_integer(const std::string& text, int& value) {
    // Blanks around the number are trimmed first, and strtol must then use up every remaining
    // byte, so "12a" and "" are refused. A value outside int or long range is refused too, and on
    // any refusal `value` is left as it was.
    const std::string t = trim_blanks(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

std::string format_double(double value, const DisplayFormat& format) {
    // Non-finite values are spelled by non_finite_text whatever the format. General notation
    // prints at least one significant digit, even when `digits` is 0.
    if (!std::isfinite(value)) return non_finite_text(value);
    char buffer[512];  // room for the largest double in fixed notation
    switch (format.notation) {
        case Notation::fixed:
            std::snprintf(buffer, sizeof buffer, "%.*f", format.digits, value);
            break;
        case Notation::general:
            std::snprintf(buffer, sizeof buffer, "%.*G", std::max(format.digits, 1), value);
            break;
        case Notation::kit_default:
            std::snprintf(buffer, sizeof buffer, "%g", value);
            break;
    }
    return buffer;
}

}  // namespace

Grid::Grid(const GridSpec& spec) : spec_(&spec), cells_(spec.rows * spec.columns.size()) {}

bool Grid::valid(int column, int row) const {
    return column >= 1 && column <= columns() && row >= 1 && row <= rows();
}

Cell& Grid::at(int column, int row) {
    assert(valid(column, row));
    // Row-major index: with 3 columns, column 2 of row 2 is (2-1)*3 + (2-1) = 4.
    return cells_[(row - 1) * columns() + (column - 1)];
}

const Cell& Grid::cell(int column, int row) const {
    assert(valid(column, row));
    return cells_[(row - 1) * columns() + (column - 1)];
}

void Grid::put_integer(int column, int row, int value) {
    if (!valid(column, row)) return;
    // A text column stores the decimal digits through put_text, so the column's length limit
    // applies to them.
    if (type(column) == CellType::text) {
        put_text(column, row, std::to_string(value));
        return;
    }
    Cell& c = at(column, row);
    c = Cell{true, value, static_cast<double>(value), {}};
}

void Grid::put_double(int column, int row, double value) {
    if (!valid(column, row)) return;
    switch (type(column)) {
        case CellType::integer:
            // Truncated toward zero, so 2.9 stores 2 and -2.9 stores -2. NaN or an out-of-range
            // value stores 0, and the cell still counts as filled.
            at(column, row) = Cell{true, to_integer(value), 0.0, {}};
            break;
        case CellType::real:
            at(column, row) = Cell{true, 0, value, {}};
            break;
        case CellType::text:
            put_text(column, row, format_double(value, {}));
            break;
    }
}

void Grid::put_text(int column, int row, const std::string& text) {
    if (!valid(column, row)) return;
    Cell& c = at(column, row);
    if (type(column) != CellType::text) {
        // A numeric cell takes the number the text stands for; anything else leaves it empty.
        c = Cell{};
        // The cell was reset first, so a failed parse leaves it empty. parse_integer writes
        // c.integer only on success, and only then is the cell marked filled.
        if (type(column) == CellType::integer && parse_integer(text, c.integer)) c.filled = true;
        if (type(column) == CellType::real && parse_double(text, c.real)) c.filled = true;
        return;
    }
    // A text_length of zero or less means no limit; any other length cuts the text through
    // whole_characters.
    const int limit = spec_->columns[column - 1].text_length;
    std::string kept(limit > 0 ? whole_characters(text, static_cast<std::size_t>(limit))
                               : std::string_view(text));
    // Text made only of blanks is still stored, and shown_text returns it, but the cell counts as
    // empty. This is why clear also resets unfilled cells that hold text.
    c = Cell{!is_blank_text(kept), 0, 0.0, std::move(kept)};
}

int Grid::get_integer(int column, int row) const {
    if (!valid(column, row)) return 0;
    const Cell& c = cell(column, row);
    if (!c.filled) return 0;
    switch (type(column)) {
        case CellType::integer:
            return c.integer;
        case CellType::real:
            // A real cell reads truncated, so 7.9 gives 7 and NaN gives 0. A text cell must parse
            // as a whole int, so "4.2" gives 0.
            return to_integer(c.real);
        case CellType::text: {
            int v = 0;
            return parse_integer(c.text, v) ? v : 0;
        }
    }
    return 0;
}

double Grid::get_double(int column, int row) const {
    if (!valid(column, row)) return 0.0;
    const Cell& c = cell(column, row);
    if (!c.filled) return 0.0;
    switch (type(column)) {
        case CellType::integer:
            return c.integer;
        case CellType::real:
            return c.real;
        case CellType::text: {
            double v = 0.0;
            return parse_double(c.text, v) ? v : 0.0;
        }
    }
    return 0.0;
}

std::string Grid::shown_text(int column, int row) const {
    if (!valid(column, row)) return {};
    const Cell& c = cell(column, row);
    // An empty text cell may still hold blanks kept by put_text, and those are shown. An empty
    // number cell shows "".
    if (!c.filled) return type(column) == CellType::text ? c.text : std::string{};
    switch (type(column)) {
        case CellType::integer:
            return std::to_string(c.integer);
        case CellType::real:
            return format_double(c.real, spec_->columns[column - 1].format);
        case CellType::text:
            return c.text;
    }
    return {};
}

std::string Grid::get_text(int column, int row, int length) const {
    // A negative length counts as 0 and gives "". Example: "abc" with length 5 becomes "abc  ".
    const std::size_t n = static_cast<std::size_t>(std::max(length, 0));
    std::string text(whole_characters(shown_text(column, row), n));
    text.resize(n, ' ');
    return text;
}

bool Grid::holds_data(int column, int row) const {
    return valid(column, row) && cell(column, row).filled;
}

void Grid::clear_cell(int column, int row) {
    if (valid(column, row)) at(column, row) = Cell{};
}

void Grid::clear() {
    // Most cells of a table are empty already: only those that hold something are reset.
    for (Cell& c : cells_)
        if (c.filled || !c.text.empty()) c = Cell{};
}

void Grid::sort(int column) {
    if (column < 1 || column > columns()) return;
    const int n_columns = columns();
    const CellType t = type(column);
    const int k = column - 1;
    // A strict weak order: filled before empty, then by value; NaN after every number.
    auto before = [t](const Cell& x, const Cell& y) {
        if (x.filled != y.filled) return x.filled;
        if (!x.filled) return false;
        switch (t) {
            case CellType::integer:
                return x.integer < y.integer;
            case CellType::real: {
                const bool xn = std::isnan(x.real), yn = std::isnan(y.real);
                if (xn || yn) return !xn && yn;
                return x.real < y.real;
            }
            case CellType::text:
                return x.text < y.text;
        }
        return false;
    };
    // Takes 0-based row indices into the row-major vector; k is the sort column's 0-based index.
    auto row_before = [&](int a, int b) {
        return before(cells_[a * n_columns + k], cells_[b * n_columns + k]);
    };
    // Every drawing sorts all eight tables, which are nearly always in order already; a
    // stable sort would leave them as they are, so nothing is moved.
    bool in_order = true;
    // The table counts as in order when no row sorts strictly before the one above it, so equal
    // neighbours are not disorder.
    for (int r = 1; r < rows() && in_order; ++r) in_order = !row_before(r, r - 1);
    if (in_order) return;
    std::vector<int> order(rows());
    std::iota(order.begin(), order.end(), 0);
    // Row indices are sorted rather than cells, so each row moves as a unit. The stable sort keeps
    // equal rows, empty rows included, in their former relative order. Example: sort-column values
    // 3, empty, 1 give the order 2, 0, 1, which reads 1, 3, empty.
    std::stable_sort(order.begin(), order.end(), row_before);
    std::vector<Cell> sorted;
    sorted.reserve(cells_.size());
    for (int r : order)
        for (int c = 0; c < n_columns; ++c) sorted.push_back(std::move(cells_[r * n_columns + c]));
    cells_ = std::move(sorted);
}

bool Grid::checked(int column, int row, double value) {
    // Without a check, refusal_ stays as edit cleared it and the value is accepted. With a check,
    // its answer becomes refusal_, and any non-empty answer refuses the value.
    if (check_) refusal_ = check_(column, row, value);
    return refusal_.empty();
}

bool Grid::edit(int column, int row, const std::string& text) {
    // Cleared first, so that a refusal by the column's own rules leaves refusal() empty.
    refusal_.clear();
    if (!valid(column, row)) return false;
    // Blank text empties a number cell without asking the check. In a text column, blank text is
    // stored by put_text and leaves an unfilled cell.
    if (is_blank_text(text) && type(column) != CellType::text) {
        clear_cell(column, row);
        return true;
    }
    const ColumnSpec& spec = spec_->columns[column - 1];
    switch (spec.type) {
        case CellType::integer: {
            int v = 0;
            // at_least_zero refuses negatives before the check is asked: "-1" fails and "0"
            // passes.
            if (!parse_integer(text, v) || (spec.at_least_zero && v < 0)) return false;
            if (!checked(column, row, v)) return false;
            put_integer(column, row, v);
            return true;
        }
        case CellType::real: {
            // An editor opens on the rounded text that the cell shows: ended without a
            // change, it must not put that rounding in place of the value the cell holds
            // (0.004 shown as 0.00 would become 0).
            if (cell(column, row).filled &&
                trim_blanks(text) == trim_blanks(shown_text(column, row)))
                return true;
            double v = 0.0;
            if (!parse_double(text, v) || !std::isfinite(v) || (spec.at_least_zero && !(v >= 0.0)))
                return false;
            if (!checked(column, row, v)) return false;
            put_double(column, row, v);
            return true;
        }
        case CellType::text:
            // Text is never passed to the check and is always accepted, cut to the column's limit.
            put_text(column, row, text);
            return true;
    }
    return false;
}

}  // namespace kit
