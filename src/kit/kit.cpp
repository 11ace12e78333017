#include "kit/kit.h"

namespace kit {

Dialog::Dialog(const DialogSpec& spec) : spec_(&spec) {
    for (const FieldSpec& f : spec.fields) {
        Field field;
        field.spec = &f;
        field.enabled = f.enabled;
        field.text = f.text;
        fields_.emplace(f.id, field);
    }
    for (const GridSpec& g : spec.grids) grids_.emplace(g.id, Grid(g));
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
    dialogs_[id] = std::make_unique<Dialog>(*spec);
    return true;
}

void Kit::unload_dialog(int id) {
    dialogs_.erase(id);
    if (current_ == id) current_ = 0;
}

bool Kit::is_loaded(int id) const { return dialogs_.count(id) != 0; }

void Kit::select_dialog(int id) { current_ = is_loaded(id) ? id : 0; }

Dialog* Kit::dialog(int id) {
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

Dialog* Kit::current() { return dialog(current_); }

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
    if (Field* f = current_field(id)) {
        f->integer = value;
        f->real = value;
        f->filled = true;
    }
}

void Kit::put_double(int id, double value) {
    if (Field* f = current_field(id)) {
        f->real = value;
        f->filled = true;
    }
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
    return f && f->filled ? f->integer : 0;
}

double Kit::get_double(int id) const {
    const Field* f = current_field(id);
    return f && f->filled ? f->real : 0.0;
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
    return presenter_->message_box(MessageBox{buttons, icon, default_button, text, caption});
}

int Kit::show_modal(int dialog_id) {
    if (!is_loaded(dialog_id)) return 0;
    return presenter_->show_modal(*this, dialog_id);
}

}  // namespace kit
