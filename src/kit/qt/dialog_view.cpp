/*
 * Shows one loaded dialog of the kit as a Qt widget and keeps it in step with the kit, which holds
 * every value. The constructor makes a widget for each field and grid at its dialog-unit
 * rectangle, and sync copies the kit's current values into all of them. User actions flow back:
 * radio clicks, finished edits, check boxes and drop-down choices write into the kit's Dialog.
 * Push buttons and tab controls only emit button_pushed or event_raised for whoever holds the
 * view. commit_edits pushes text still being typed into the kit, and tab controls hold further
 * DialogViews as pages, which views and commit_edits walk recursively.
 */
#include "kit/qt/dialog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "kit/qt/caption_fit.h"
#include "kit/qt/field_widgets.h"
#include "kit/qt/grid_view.h"
#include "kit/qt/picture_widget.h"
#include "kit/qt/radio_widgets.h"
#include "kit/qt/refusal.h"
#include "kit/qt/tab_control.h"

namespace kit::qt {
namespace {

// The gap kept below a grid, and to the right of a grid whose resource gives no width.
constexpr int grid_margin = 4;  // dialog units

// A ranged field names its bounds, e.g. "from 1 to 10"; otherwise the text depends only on whether
// the field is an integer one.
QString field_refusal_text(const FieldSpec& spec) {
    if (spec.ranged)
        return QStringLiteral("Not accepted: a number from %1 to %2 is needed")
            .arg(spec.minimum)
            .arg(spec.maximum);
    return spec.kind == FieldKind::integer
               ? QStringLiteral("Not accepted: a whole number is needed")
               : QStringLiteral("Not accepted: a number is needed");
}

}  // namespace

// The grid's box from its resource (no wider than its columns need); a grid without a
// width runs to the dialog's right margin.
QRect grid_rect(const DialogSpec& dialog, const GridSpec& grid, const DialogUnits& units,
                int natural_width) {
    // Without a width the grid runs to the margin: a dialog 200 units wide with the grid at x 10
    // gives 200 - 10 - 4 = 186 units.
    const int width = grid.width > 0 ? grid.width : dialog.width - grid.x - grid_margin;
    QRect rect = units.rect(grid.x, grid.y, width, grid.height);
    // natural_width is in pixels and can only narrow the box, never widen it.
    if (natural_width > 0 && natural_width < rect.width()) rect.setWidth(natural_width);
    return rect;
}

DialogView::DialogView(Kit& kit, int dialog, QWidget* parent)
    : QWidget(parent), kit_(&kit), dialog_(dialog) {
    const Dialog* d = kit.dialog(dialog);
    // An unknown dialog leaves an empty widget with no fields, so every later method finds nothing
    // to do.
    if (d == nullptr) return;
    const DialogSpec& spec = d->spec();
    units_ = dialog_units(spec);
    setFont(dialog_font(spec.font_points));
    for (const FieldSpec& field : spec.fields) add_field(spec, field);
    for (const GridSpec& grid : spec.grids) add_grid(spec, grid);
    // Group boxes only frame the fields inside them: they must not cover them.
    for (auto& [id, widget] : fields_)
        if (qobject_cast<QGroupBox*>(widget)) widget->lower();
    // Values are copied in only once every widget exists, so sync reaches all of them.
    resize(dialog_size());
    sync();
}

DialogView::~DialogView() {
    // Blocks signals while the child widgets are destroyed, so that none of them reaches a handler
    // that calls into the kit for a view being torn down.
    blockSignals(true);
    for (auto& [id, widget] : fields_) widget->blockSignals(true);
    for (auto& [id, grid] : grids_) grid->grid_model().blockSignals(true);
}

QSize DialogView::dialog_size() const {
    const Dialog* d = kit_->dialog(dialog_);
    if (d == nullptr) return {};
    return QSize(units_.to_x(d->spec().width), units_.to_y(d->spec().height));
}

void DialogView::fit_pictures(QSize room) {
    const Dialog* d = kit_->dialog(dialog_);
    // Scaling happens only when every field is a picture. Scale is capped at 1, so fields never
    // grow: full 300x200 into room 150x200 gives 0.5, and the view becomes 150x100.
    if (d == nullptr || pictures_.empty() || pictures_.size() != fields_.size()) return;
    const QSize full = dialog_size();
    if (full.isEmpty()) return;
    const double scale =
        std::min({1.0, double(room.width()) / full.width(), double(room.height()) / full.height()});
    for (const FieldSpec& f : d->spec().fields) {
        QWidget* widget = field_widget(f.id);
        if (widget == nullptr) continue;
        const QRect r = units_.rect(f.x, f.y, f.width, f.height);
        widget->setGeometry(
            QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toRect());
    }
    resize((QSizeF(full) * scale).toSize());
}

void DialogView::fit_height(int room) {
    const Dialog* d = kit_->dialog(dialog_);
    if (d == nullptr) return;
    const DialogSpec& spec = d->spec();
    // Never shorter than this: a grid keeps its headings and a row, a tab control its tabs.
    const int least = units_.to_y(24);
    const int margin = units_.to_y(grid_margin);
    const auto fit = [&](QWidget* widget, QRect natural, int bottom_margin) {
        // Lower bound is min(least, natural) so std::clamp always has lo <= hi. Example with 1.625
        // px per unit: least 39, margin 7; a grid at y 20, 200 high, in room 150 gets 123, and in
        // room 50 stays at 39.
        const int height = std::clamp(room - natural.y() - bottom_margin,
                                      std::min(least, natural.height()), natural.height());
        if (widget->height() != height) widget->resize(widget->width(), height);
    };
    for (const FieldSpec& f : spec.fields)
        if (f.kind == FieldKind::tab_control)
            if (QWidget* tabs = field_widget(f.id))
                fit(tabs, units_.rect(f.x, f.y, f.width, f.height), 0);
    for (const GridSpec& g : spec.grids)
        if (GridView* grid = grid_view(g.id))
            fit(grid, grid_rect(spec, g, units_, grid->natural_width()), margin);
}

void DialogView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only views with grids refit heights on resize; tab controls in a view without grids keep
    // their size.
    if (!grids_.empty()) fit_height(height());
}

void DialogView::add_field(const DialogSpec& spec, const FieldSpec& field) {
    QWidget* widget = nullptr;
    if (field.kind == FieldKind::graphics) {
        auto* picture = new PictureWidget(*kit_, dialog_, field.id, this);
        pictures_.push_back(picture);
        widget = picture;
    } else if (field.kind == FieldKind::tab_control) {
        auto* tabs = new TabControl(*kit_, dialog_, this);
        connect(tabs, &TabControl::button_pushed, this, &DialogView::button_pushed);
        connect(tabs, &TabControl::event_raised, this, &DialogView::event_raised);
        tabs_.push_back(tabs);
        widget = tabs;
    } else {
        // make_field_widget may return nothing; such a field gets no widget, so it never enters
        // fields_ and sync skips it.
        widget = make_field_widget(spec, field, this);
    }
    if (widget == nullptr) return;
    widget->setGeometry(units_.rect(field.x, field.y, field.width, field.height));
    // fit_caption widens from the geometry just set, so it must come after setGeometry.
    fit_caption(widget, units_.to_x(spec.width));
    fields_[field.id] = widget;
    wire(widget, field);
}

void DialogView::add_grid(const DialogSpec& spec, const GridSpec& grid) {
    auto* view = new GridView(*kit_, dialog_, grid, units_, this);
    view->setGeometry(grid_rect(spec, grid, units_, view->natural_width()));
    grids_[grid.id] = view;
}

void DialogView::wire(QWidget* widget, const FieldSpec& field) {
    const int id = field.id;
    if (field.kind == FieldKind::radio_button) {
        // No event: the program reads the group when it wants; the others of it are cleared.
        connect_radio_button(widget, this, [this, id] {
            kit_->user_set_radio_button(dialog_, id);
            // The kit has cleared the group's other buttons, so all widgets are refreshed to show
            // that.
            sync();
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this,
                [this, id] { emit button_pushed(dialog_, id); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Return finishes the edit and then reaches this view, which presses the default
        // button: the program sees the value typed.
        connect(edit, &QLineEdit::editingFinished, this, [this, id] { edit_finished(id); });
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
            Dialog* d = kit_->dialog(dialog_);
            // A check box writes the field directly; it raises no event.
            if (Field* f = d ? d->field(id) : nullptr) f->checked = checked;
        });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::activated, this, [this, id](int index) {
            // put_choice acts on the kit's current dialog, so this dialog is selected for the call
            // and the previous one restored afterwards; index + 1 because the kit counts entries
            // from 1.
            const int previous = kit_->current_dialog_id();
            kit_->select_dialog(dialog_);
            kit_->put_choice(id, index + 1);
            kit_->select_dialog(previous);
        });
    }
}

void DialogView::edit_finished(int id) {
    auto* edit = qobject_cast<QLineEdit*>(field_widget(id));
    Dialog* d = kit_->dialog(dialog_);
    const Field* field = d ? d->field(id) : nullptr;
    // Only a typed change is handled, so repeated editingFinished signals without new input do
    // nothing.
    if (edit == nullptr || field == nullptr || !edit->isModified()) return;
    const bool taken = kit_->user_edit_field(dialog_, id, edit->text().toStdString());
    edit->setModified(false);
    // The edit shows the kit's text afterwards: the formatted value when taken, and the unchanged
    // earlier text when refused.
    edit->setText(QString::fromStdString(field->text));
    if (taken)
        clear_refusal(edit);
    else
        show_refusal(edit, field_refusal_text(*field->spec));
}

void DialogView::press_default_button() {
    const Dialog* d = kit_->dialog(dialog_);
    if (d == nullptr) return;
    // Clicks each enabled default push button; disabled ones are passed over.
    for (const FieldSpec& f : d->spec().fields)
        if (f.kind == FieldKind::push_button && f.is_default)
            if (auto* button = qobject_cast<QPushButton*>(field_widget(f.id));
                button && button->isEnabled())
                button->click();
}

void DialogView::keyPressEvent(QKeyEvent* event) {
    // A dialog window presses its default button itself; a dialog in a pane does not.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QDialog*>(window()) == nullptr) {
        press_default_button();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DialogView::sync() {
    Dialog* d = kit_->dialog(dialog_);
    if (d == nullptr) return;
    // A widget whose field the kit no longer has is left as it is.
    for (auto& [id, widget] : fields_)
        if (const Field* field = d->field(id)) show_field(widget, *field->spec, *field);
    for (auto& [id, grid] : grids_) grid->sync();
    for (PictureWidget* picture : pictures_) picture->sync();
    for (TabControl* tabs : tabs_) tabs->sync();
}

void DialogView::commit_edits() {
    // Open grid cell editors and unfinished line edits are handed to the kit, so the program reads
    // what is on screen.
    for (auto& [id, grid] : grids_) grid->commit_open_editor();
    for (auto& [id, widget] : fields_)
        if (qobject_cast<QLineEdit*>(widget)) edit_finished(id);
    for (TabControl* tabs : tabs_)
        for (DialogView* page : tabs->pages()) page->commit_edits();
}

QWidget* DialogView::field_widget(int field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? nullptr : it->second;
}

GridView* DialogView::grid_view(int grid) const {
    auto it = grids_.find(grid);
    return it == grids_.end() ? nullptr : it->second;
}

std::vector<DialogView*> DialogView::views() {
    // This view comes first, then each tab page's views depth-first, in tab control order.
    std::vector<DialogView*> all{this};
    for (TabControl* tabs : tabs_)
        for (DialogView* page : tabs->pages()) {
            const std::vector<DialogView*> more = page->views();
            all.insert(all.end(), more.begin(), more.end());
        }
    return all;
}

}  // namespace kit::qt
