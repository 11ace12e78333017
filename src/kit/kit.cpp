/*
 * Holds the loaded dialogs by id, each built from its DialogSpec into field state, grids and
 * drawing surfaces. The program's put and get calls are routed by field id to the dialog chosen
 * with select_dialog; with no current dialog, puts do nothing and gets return empty values. The
 * user_ methods change a named dialog as a user would, with the same parsing and range rules that
 * set up a number field's starting value. Message boxes, modal dialogs, file requests and events
 * are passed on to the presenter.
 */
#include "kit/kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "kit/text.h"

namespace kit {
namespace {

// A field takes finite numbers only.
bool parse_number(const std::string& text, double& value) {
    double v = 0.0;
    // On refusal `value` is left untouched, and infinities and NaN are refused even when
    // parse_double reads them.
    if (!parse_double(text, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool in_range(const FieldSpec& spec, double value) {
    // Comparisons with NaN are false, so a ranged field refuses NaN while a field without a range
    // accepts any value.
    return !spec.ranged || (value >= spec.minimum && value <= spec.maximum);
}

// A number field starts with the value of its initial text, when that is a number.
void initialise_number(Field& field) {
    double v = 0.0;
    if (!parse_number(field.text, v) || !in_range(*field.spec, v)) return;
    if (field.spec->kind == FieldKind::integer) {
        // An integer field needs a whole value of magnitude at most INT_MAX, so "3.5" leaves the
        // field empty. Its text stays as written either way.
        if (v != std::trunc(v) || std::fabs(v) > std::numeric_limits<int>::max()) return;
        field.integer = static_cast<int>(v);
    }
    field.real = v;
    field.filled = true;
}

}  // namespace

std::string field_text(const FieldSpec& spec, double value) {
    char buffer[512];  // room for the largest double in fixed notation
    const DisplayFormat& f = spec.format;
    // Non-finite values are spelled by non_finite_text and become asterisks when longer than the
    // width.
    if (!std::isfinite(value)) {
        const std::string text = non_finite_text(value);
        return f.width > 0 && static_cast<int>(text.size()) > f.width ? std::string(f.width, '*')
                                                                      : text;
    }
    switch (f.notation) {
        case Notation::fixed:
            std::snprintf(buffer, sizeof buffer, "%.*f", f.digits, value);
            break;
        case Notation::general:
            std::snprintf(buffer, sizeof buffer, "%s", general_form(value, f.digits).c_str());
            break;
        case Notation::kit_default:
            std::snprintf(buffer, sizeof buffer, "%g", value);
            break;
    }
    std::string text = buffer;
    // A value that rounds to zero in its form shows as zero, without a sign of its own
    // ("0.000", not "-0.000" for a force of -1e-15).
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    // A width above zero is a hard limit: 123456.00 in width 5 shows "*****". A width of zero or
    // less never cuts.
    if (f.width > 0 && static_cast<int>(text.size()) > f.width) text.assign(f.width, '*');
    return text;
}

std::string integer_field_text(int value, int width) {
    // Right-aligned in `width` bytes with the sign counted: 42 in width 4 is "  42" and -1234 in
    // width 4 is "****". A width of zero or less gives the bare digits.
    std::string text = std::to_string(value);
    if (width <= 0) return text;
    if (static_cast<int>(text.size()) > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

Dialog::Dialog(const DialogSpec& spec) : spec_(&spec) {
    for (const FieldSpec& f : spec.fields) {
        Field field;
        field.spec = &f;
        field.enabled = f.enabled;
        field.checked = f.checked;
        field.text = f.text;
        if (f.kind == FieldKind::integer || f.kind == FieldKind::real) initialise_number(field);
        if (f.kind == FieldKind::choice) {
            field.entries = f.entries;
            // A choice with entries starts on its first entry unless none_selected is set;
            // otherwise its index and text keep the values set above.
            if (!f.entries.empty() && !f.none_selected) {
                field.integer = 1;
                field.text = f.entries.front();
            }
        }
        if (f.kind == FieldKind::graphics) surfaces_.emplace(f.id, Surface{});
        fields_.emplace(f.id, field);
    }
    // Each Grid keeps a pointer to its GridSpec inside the dialog spec, so that spec must outlive
    // the dialog.
    for (const GridSpec& g : spec.grids) grids_.emplace(g.id, Grid(g));
    if (!spec.pages.empty()) shown_page_ = spec.pages.front();
}

Surface* Dialog::surface(int id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

const Surface* Dialog::surface(int id) const {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

Field* Dialog::field(int id) {
    auto it = fields_.find(id);
    return it == fields_.end() ? nullptr : &it->second;
}

const Field* Dialog::field(int id) const {
    auto it = fields_.find(id);
    return it == fields_.end() ? nullptr : &it->second;
}

Grid* Dialog::grid(int id) {
    auto it = grids_.find(id);
    return it == grids_.end() ? nullptr : &it->second;
}

const Grid* Dialog::grid(int id) const {
    auto it = grids_.find(id);
    return it == grids_.end() ? nullptr : &it->second;
}

bool Kit::load_dialog(int id) {
    const DialogSpec* spec = find_dialog_spec(id);
    if (spec == nullptr) return false;
    // Loading an id that is already loaded builds a fresh dialog from its spec, so every field and
    // grid goes back to its starting state.
    dialogs_[id] = std::make_unique<Dialog>(*spec);
    return true;
}

void Kit::unload_dialog(int id) {
    Dialog* d = dialog(id);
    if (d == nullptr) return;
    // A visible dialog is reported hidden before it is destroyed. The current dialog and the
    // selected surface are reset when they refer to it, so later calls find nothing.
    if (d->visible) presenter_->dialog_hidden(*this, id);
    dialogs_.erase(id);
    if (current_ == id) current_ = 0;
    if (surface_dialog_ == id) surface_dialog_ = surface_field_ = 0;
}

bool Kit::is_loaded(int id) const {
    return dialogs_.count(id) != 0;
}

void Kit::select_dialog(int id) {
    // An id that is not loaded selects 0, so later field calls do nothing or return empty values.
    current_ = is_loaded(id) ? id : 0;
}

Dialog* Kit::dialog(int id) {
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

Dialog* Kit::current() {
    return dialog(current_);
}

const Dialog* Kit::current() const {
    auto it = dialogs_.find(current_);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

Field* Kit::current_field(int id) {
    Dialog* d = current();
    return d ? d->field(id) : nullptr;
}

const Field* Kit::current_field(int id) const {
    const Dialog* d = current();
    return d ? d->field(id) : nullptr;
}

Grid* Kit::grid(int id) {
    Dialog* d = current();
    return d ? d->grid(id) : nullptr;
}

const Grid* Kit::current_grid(int id) const {
    const Dialog* d = current();
    return d ? d->grid(id) : nullptr;
}

void Kit::put_integer(int id, int value) {
    Field* f = current_field(id);
    // Values outside the field's range are ignored. Both integer and real take the value, and only
    // number fields get their text rewritten as plain decimal digits.
    if (f == nullptr || !in_range(*f->spec, value)) return;
    f->integer = value;
    f->real = value;
    f->filled = true;
    if (f->spec->kind == FieldKind::integer || f->spec->kind == FieldKind::real)
        f->text = std::to_string(value);
}

// A value outside the field's range is refused and the field keeps its text, as a user's
// entry would be; NaN lies in no range. A field without a range shows NaN as "NaN".
void Kit::put_double(int id, double value) {
    Field* f = current_field(id);
    if (f == nullptr || !in_range(*f->spec, value)) return;
    // Only real and filled change, and the text is reformatted with the field's format only for a
    // real field.
    f->real = value;
    f->filled = true;
    if (f->spec->kind == FieldKind::real) f->text = field_text(*f->spec, value);
}

void Kit::put_text(int id, const std::string& text) {
    if (Field* f = current_field(id)) f->text = text;
}

void Kit::put_checked(int id, bool checked) {
    if (Field* f = current_field(id)) f->checked = checked;
}

void Kit::set_enabled(int id, bool enabled) {
    if (Field* f = current_field(id)) f->enabled = enabled;
}

int Kit::get_integer(int id) const {
    const Field* f = current_field(id);
    // A missing or empty field reads the value set by set_empty_values.
    return f && f->filled ? f->integer : empty_integer_;
}

double Kit::get_double(int id) const {
    const Field* f = current_field(id);
    return f && f->filled ? f->real : empty_real_;
}

int Kit::get_choice(int id) const {
    const Field* f = current_field(id);
    // Gives 0 for a missing field, for a field that is not a choice, and after put_choice_entries
    // selected nothing; entries count from 1.
    return f && f->spec->kind == FieldKind::choice ? f->integer : 0;
}

void Kit::put_choice(int id, int entry) {
    Field* f = current_field(id);
    if (f == nullptr || f->spec->kind != FieldKind::choice) return;
    // An entry outside the list is ignored, and the choice keeps its selection.
    if (entry < 1 || entry > static_cast<int>(f->entries.size())) return;
    f->integer = entry;
    f->text = f->entries[entry - 1];
}

void Kit::put_choice_entries(int id, const std::vector<std::string>& entries, int selected) {
    Field* f = current_field(id);
    if (f == nullptr || f->spec->kind != FieldKind::choice) return;
    f->entries = entries;
    // The new list replaces the old one in full. A selection outside 1..size leaves nothing
    // selected, with empty text.
    const bool listed = selected >= 1 && selected <= static_cast<int>(entries.size());
    f->integer = listed ? selected : 0;
    f->text = listed ? entries[selected - 1] : std::string{};
}

bool Kit::user_edit_field(int dialog_id, int id, const std::string& text) {
    Dialog* d = dialog(dialog_id);
    Field* f = d ? d->field(id) : nullptr;
    // Missing and disabled fields refuse the edit. A text field takes the text verbatim, and
    // fields that are neither number nor text refuse it.
    if (f == nullptr || !f->enabled) return false;
    const FieldKind kind = f->spec->kind;
    if (kind != FieldKind::integer && kind != FieldKind::real) {
        if (kind != FieldKind::text) return false;
        f->text = text;
        return true;
    }
    // Blank text empties a number field, which then reads the empty values.
    if (trim_blanks(text).empty()) {
        f->filled = false;
        f->integer = 0;
        f->real = 0.0;
        f->text.clear();
        return true;
    }
    double v = 0.0;
    if (!parse_number(text, v) || !in_range(*f->spec, v)) return false;
    if (kind == FieldKind::integer) {
        // An integer field needs a whole number, so "2.5" is refused and the field keeps its value
        // and text.
        if (v != std::trunc(v) || std::fabs(v) > std::numeric_limits<int>::max()) return false;
        f->integer = static_cast<int>(v);
    }
    // The full value typed is what the program reads; the text stays as typed.
    f->real = v;
    f->filled = true;
    // Blanks around the text are dropped: " 2.50 " gives 2.5 with the text "2.50".
    f->text = trim_blanks(text);
    return true;
}

void Kit::user_empty_cells(int dialog_id, int grid_id,
                           const std::vector<std::array<int, 2>>& cells) {
    Dialog* d = dialog(dialog_id);
    Grid* g = d ? d->grid(grid_id) : nullptr;
    if (g == nullptr) return;
    // Cells outside the grid are skipped, and the others are cleared without asking the grid's
    // check.
    for (const auto& [column, row] : cells)
        if (g->valid(column, row)) g->clear_cell(column, row);
}

Event Kit::user_show_page(int tab_dialog, int page) {
    Dialog* d = dialog(tab_dialog);
    if (d == nullptr) return {};
    const auto& pages = d->spec().pages;
    // An empty Event comes back when the dialog is missing, when the page is not one of its pages,
    // or when the page is already shown.
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) return {};
    const int left = d->shown_page();
    if (left == page) return {};
    d->set_shown_page(page);
    // The page changes even when tab-change events are off; only the event is withheld. The event
    // carries the page left and the page now shown.
    if (!event_enabled(event_tab_change)) return {};
    return Event{event_tab_change, tab_dialog, left, page};
}

void Kit::set_empty_values(int integer, float /*single*/, double real) {
    // Single-precision fields do not exist in this kit: every real field is a double.
    empty_integer_ = integer;
    empty_real_ = real;
}

void Kit::show_dialog(int id, ShowMode mode, std::optional<int> x) {
    Dialog* d = dialog(id);
    if (d == nullptr) return;
    d->visible = true;
    // The presenter is told on every call, even for a dialog that is already visible.
    d->shown_x = x;
    presenter_->dialog_shown(*this, id, mode);
}

void Kit::hide_dialog(int id) {
    Dialog* d = dialog(id);
    // A dialog that is already hidden is not reported again.
    if (d == nullptr || !d->visible) return;
    d->visible = false;
    presenter_->dialog_hidden(*this, id);
}

std::string Kit::get_text(int id) const {
    const Field* f = current_field(id);
    return f ? f->text : std::string{};
}

bool Kit::get_checked(int id) const {
    const Field* f = current_field(id);
    return f && f->checked;
}

void Kit::grid_put_integer(int id, int column, int row, int value) {
    if (Grid* g = grid(id)) g->put_integer(column, row, value);
}

void Kit::grid_put_double(int id, int column, int row, double value) {
    if (Grid* g = grid(id)) g->put_double(column, row, value);
}

void Kit::grid_put_text(int id, int column, int row, const std::string& text) {
    if (Grid* g = grid(id)) g->put_text(column, row, text);
}

int Kit::grid_get_integer(int id, int column, int row) const {
    const Grid* g = current_grid(id);
    return g ? g->get_integer(column, row) : 0;
}

double Kit::grid_get_double(int id, int column, int row) const {
    const Grid* g = current_grid(id);
    return g ? g->get_double(column, row) : 0.0;
}

std::string Kit::grid_get_text(int id, int column, int row, int length) const {
    const Grid* g = current_grid(id);
    // Without a grid, the answer is still `length` blanks, just as Grid::get_text pads a short
    // cell.
    return g ? g->get_text(column, row, length) : std::string(length > 0 ? length : 0, ' ');
}

bool Kit::grid_holds_data(int id, int column, int row) const {
    const Grid* g = current_grid(id);
    return g && g->holds_data(column, row);
}

void Kit::grid_clear(int id) {
    if (Grid* g = grid(id)) g->clear();
}

void Kit::grid_sort(int id, int column) {
    if (Grid* g = grid(id)) g->sort(column);
}

int Kit::grid_row_capacity(int id) const {
    const Grid* g = current_grid(id);
    return g ? g->rows() : 0;
}

Answer Kit::message_box(Buttons buttons, Icon icon, int default_button, const std::string& text,
                        const std::string& caption) {
    const MessageBox box{buttons, icon, default_button, text, caption};
    // A box that informed_ declines is not shown, and the call returns OK.
    if (!informed_.to_show(box)) return Answer::ok;
    if (buttons == Buttons::ok) {
        // For an OK-only box, answered_ first gets a snapshot of every grid and is then asked
        // about the box. During an unasked redraw, a box it reports as answered is skipped; any
        // other such box is remembered and shown.
        answered_.set_state(grid_state());
        if (unasked_redraw() && answered_.answered(box)) return Answer::ok;
        answered_.remember(box);
    }
    return presenter_->message_box(box);
}

std::string Kit::grid_state() const {
    std::string state;
    const auto add = [&state](const void* bytes, size_t size) {
        state.append(static_cast<const char*>(bytes), size);
    };
    // Each grid adds its dialog id and grid id as raw bytes, then a '1' or '0' for each cell. Only
    // filled cells add their integer and double bytes and their text ended by a NUL, so blanks
    // kept in an empty text cell leave the state unchanged, while 0.0 and -0.0 give different
    // states.
    for (const auto& [id, dialog] : dialogs_)
        for (const GridSpec& spec : dialog->spec().grids) {
            const Grid* grid = dialog->grid(spec.id);
            if (grid == nullptr) continue;
            add(&id, sizeof id);
            add(&spec.id, sizeof spec.id);
            for (int row = 1; row <= grid->rows(); ++row)
                for (int column = 1; column <= grid->columns(); ++column) {
                    const Cell& cell = grid->cell(column, row);
                    state += cell.filled ? '1' : '0';
                    if (!cell.filled) continue;
                    add(&cell.integer, sizeof cell.integer);
                    add(&cell.real, sizeof cell.real);
                    state += cell.text;
                    state += '\0';
                }
        }
    return state;
}

Event Kit::wait_event() {
    const Event event = presenter_->wait_event(*this);
    // begin_action runs after each event the presenter returns and before the program handles it.
    begin_action();
    return event;
}

int Kit::show_modal(int dialog_id) {
    // A dialog that is not loaded is not passed to the presenter, and the call gives 0.
    if (!is_loaded(dialog_id)) return 0;
    return presenter_->show_modal(*this, dialog_id);
}

}  // namespace kit
