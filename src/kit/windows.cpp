// The kit's windows: a hidden root window, the main window with its status bar, and the
// panes that splitting a window makes.
#include <cmath>

#include "kit/kit.h"

namespace kit {
namespace {

// Nominal pixels per dialog unit of the 8-point dialog font; backends measure their own.
constexpr double pixels_per_unit_x = 1.5;
// Example: a dialog 100 units wide and 80 high is nominally 150 x 130 pixels.
constexpr double pixels_per_unit_y = 1.625;

// Uses the same blank rule as the kit's text helpers (a byte of 32 or less is blank), but trims
// only the end.
std::string without_trailing_blanks(const std::string& text) {
    size_t last = text.size();
    while (last > 0 && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(0, last);
}

}  // namespace

int Kit::open_window(int flags, int width, int height, int menu, std::array<int, 4> toolbars,
                     const std::string& title) {
    Window w;
    w.id = next_window_id_++;
    // Only a hidden window opened while no window exists becomes the root; any later window,
    // hidden or not, is a main window.
    w.kind = (flags & window_hidden) && windows_.empty() ? WindowKind::root : WindowKind::main;
    w.flags = flags;
    w.title = title;
    w.width = width;
    w.height = height;
    w.menu = menu;
    w.toolbars = toolbars;
    windows_[w.id] = w;
    // The newly opened window becomes the current one, which split_window and the status bar calls
    // act on.
    current_window_ = w.id;
    presenter_->windows_changed(*this);
    return w.id;
}

void Kit::load_pane_dialog(int id) {
    if (id == 0) return;
    // The pages of a tab dialog are loaded along with it, and only when the pane's dialog itself
    // was not loaded yet.
    if (!is_loaded(id)) {
        load_dialog(id);
        if (const DialogSpec* spec = find_dialog_spec(id))
            for (int page : spec->pages)
                if (!is_loaded(page)) load_dialog(page);
    }
    // The dialog is made visible even when it was already loaded.
    if (Dialog* d = dialog(id)) d->visible = true;
}

std::array<int, 2> Kit::split_window(int style, int first_options, int second_options,
                                     int first_dialog, int second_dialog) {
    auto it = windows_.find(current_window_);
    // With no current window nothing is split and both returned pane ids are 0.
    if (it == windows_.end()) return {0, 0};
    const int parent = it->first;
    std::array<int, 2> panes{};
    const int dialogs[2] = {first_dialog, second_dialog};
    const int options[2] = {first_options, second_options};
    for (int i = 0; i < 2; ++i) {
        // A dialog id of 0 gives a pane with no dialog.
        load_pane_dialog(dialogs[i]);
        Window pane;
        pane.id = next_window_id_++;
        pane.kind = WindowKind::pane;
        pane.parent = parent;
        pane.dialog = dialogs[i];
        pane.pane_options = options[i];
        panes[i] = pane.id;
        windows_[pane.id] = pane;
    }
    // Splitting again replaces the parent's pane ids; the earlier panes remain in windows_.
    Window& w = windows_[parent];
    w.split_style = style;
    w.panes = panes;
    // Without a split position the first pane takes its dialog's height or width.
    if (const DialogSpec* spec = find_dialog_spec(first_dialog)) {
        Window& first = windows_[panes[0]];
        // Example: a first dialog 120 units high, stacked, gives a first pane lround(195.0) = 195
        // pixels high.
        if (style == split_stacked)
            first.height = static_cast<int>(std::lround(spec->height * pixels_per_unit_y));
        else
            first.width = static_cast<int>(std::lround(spec->width * pixels_per_unit_x));
    }
    presenter_->windows_changed(*this);
    return panes;
}

void Kit::select_window(int id) {
    // An unknown id leaves the current window as it was.
    if (windows_.count(id)) current_window_ = id;
}

const Window* Kit::window(int id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

void Kit::close_all_windows() {
    for (auto& [id, d] : dialogs_)
        if (d->visible) {
            d->visible = false;
            presenter_->dialog_hidden(*this, id);
        }
    // next_window_id_ is not reset, so window ids are not reused after closing.
    windows_.clear();
    current_window_ = 0;
    presenter_->windows_changed(*this);
}

void Kit::set_status_parts(const std::vector<int>& widths) {
    auto it = windows_.find(current_window_);
    if (it == windows_.end()) return;
    it->second.status_widths = widths;
    // Resizing keeps the texts of the parts that remain, drops those beyond the new count and
    // gives new parts empty text.
    it->second.status_texts.resize(widths.size());
    presenter_->windows_changed(*this);
}

void Kit::set_status_text(int part, const std::string& text) {
    auto it = windows_.find(current_window_);
    // Parts are numbered from 1; a part outside 1 .. count is ignored.
    if (it == windows_.end() || part < 1) return;
    auto& texts = it->second.status_texts;
    if (part > static_cast<int>(texts.size())) return;
    texts[part - 1] = without_trailing_blanks(text);
    presenter_->windows_changed(*this);
}

void Kit::clear_window(int /*id*/) {
    // Every surface keeps its display list and every control its value, so what a cleared
    // window shows again is exactly what it held: nothing to record.
}

PixelSize Presenter::field_pixels(const Kit& kit, int dialog, int field) const {
    const DialogSpec* spec = find_dialog_spec(dialog);
    // Sizes come from the dialog resource alone, so the kit is not consulted; an unknown dialog or
    // field gives an empty size.
    if (spec == nullptr) return {};
    (void)kit;
    for (const FieldSpec& f : spec->fields)
        if (f.id == field)
            return {static_cast<int>(std::lround(f.width * pixels_per_unit_x)),
                    static_cast<int>(std::lround(f.height * pixels_per_unit_y))};
    return {};
}

}  // namespace kit
