/*
 * Builds the Qt widget for each simple kind of dialog field and later refreshes it from the kit's
 * Field values. make_field_widget picks the widget through make_plain, then gives it the field's
 * font and its id as its object name. show_field takes the same spec, casts the widget back to the
 * type make_plain chose, and does nothing when the cast fails. Texts, titles and list entries are
 * compared before they are written, so unchanged values are not set again. A list's entries are
 * replaced with its signals blocked.
 */
#include "kit/qt/field_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "kit/qt/radio_widgets.h"

namespace kit::qt {
namespace {

QColor colour_of(const RGB& c) {
    return QColor(c.r, c.g, c.b);
}

void apply_colours(QWidget* widget, const FieldSpec& spec, QPalette::ColorRole text_role,
                   QPalette::ColorRole background_role) {
    // With neither colour given, the widget keeps the palette it inherited.
    if (!spec.has_text_colour && !spec.has_background) return;
    QPalette palette = widget->palette();
    if (spec.has_text_colour) {
        palette.setColor(text_role, colour_of(spec.text_colour));
        // The text colour is also set for the Disabled group, so a disabled field keeps the
        // resource's colour instead of the greyed one.
        palette.setColor(QPalette::Disabled, text_role, colour_of(spec.text_colour));
    }
    if (spec.has_background) {
        palette.setColor(background_role, colour_of(spec.background));
        // Without auto-fill, a label or box does not paint its background role, and the colour
        // would not show.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QWidget* make_label(const FieldSpec& spec, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(spec.text), parent);
    // Plain text keeps the program's strings from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    apply_colours(label, spec, QPalette::WindowText, QPalette::Window);
    return label;
}

QWidget* make_edit(const FieldSpec& spec, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(spec.text), parent);
    edit->setAlignment(spec.centred         ? Qt::AlignCenter
                       : spec.right_aligned ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    // An explicit background colour takes precedence, and apply_colours runs afterwards in any
    // case.
    if (!spec.enabled && !spec.has_background) {
        // Read-only fields look like the dialog around them, as the user cannot type there.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    apply_colours(edit, spec, QPalette::Text, QPalette::Base);
    return edit;
}

QWidget* make_group_box(const FieldSpec& spec, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromStdString(spec.text), parent);
    if (spec.centred) box->setAlignment(Qt::AlignHCenter);
    apply_colours(box, spec, QPalette::WindowText, QPalette::Window);
    return box;
}

QWidget* make_check_box(const FieldSpec& spec, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromStdString(spec.text), parent);
    apply_colours(box, spec, QPalette::WindowText, QPalette::Window);
    return box;
}

QWidget* make_push_button(const FieldSpec& spec, QWidget* parent) {
    auto* button = new QPushButton(QString::fromStdString(spec.text), parent);
    // With auto-default off, focus does not make a button the default; only the button the spec
    // marks is_default answers Return.
    button->setAutoDefault(false);
    button->setDefault(spec.is_default);
    return button;
}

QWidget* make_choice(const FieldSpec& spec, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const std::string& entry : spec.entries) list->addItem(QString::fromStdString(entry));
    // The field's height in the resource includes the opened list; closed it is one line.
    list->setMaximumHeight(list->sizeHint().height());
    return list;
}

QWidget* make_plain(const FieldSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case FieldKind::label:
            return make_label(spec, parent);
        case FieldKind::integer:
        case FieldKind::real:
        case FieldKind::text:
            return make_edit(spec, parent);
        case FieldKind::check_box:
            return make_check_box(spec, parent);
        case FieldKind::push_button:
            return make_push_button(spec, parent);
        case FieldKind::group_box:
            return make_group_box(spec, parent);
        case FieldKind::choice:
            return make_choice(spec, parent);
        case FieldKind::radio_button:
            return make_radio_button(spec, parent);
        // Tab controls and picture fields get no widget here: nullptr makes make_field_widget
        // return nullptr as well.
        case FieldKind::tab_control:
        case FieldKind::graphics:
            break;
    }
    return nullptr;
}

// The program may put its own options into a list after it was made.
void show_entries(QComboBox* list, const std::vector<std::string>& entries) {
    // When the count and every text match, the list is left untouched, so its current entry stays
    // as it is.
    bool same = list->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == QString::fromStdString(entries[i]);
    if (same) return;
    // Blocking signals means clearing and refilling emits no index changes that could look like
    // the user's choice.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
}

void set_text_if_changed(QLineEdit* edit, const QString& text) {
    if (edit->text() == text) return;
    edit->setText(text);
    edit->setCursorPosition(0);  // long numbers show their start
}

}  // namespace

QFont field_font(const DialogSpec& dialog, const FieldSpec& spec) {
    // A field font size of zero or less falls back to the dialog's point size.
    QFont font = dialog_font(spec.font_points > 0 ? spec.font_points : dialog.font_points);
    font.setBold(spec.bold);
    if (spec.capitals) font.setCapitalization(QFont::AllUppercase);
    return font;
}

QWidget* make_field_widget(const DialogSpec& dialog, const FieldSpec& spec, QWidget* parent) {
    QWidget* widget = make_plain(spec, parent);
    if (widget == nullptr) return nullptr;
    widget->setFont(field_font(dialog, spec));
    // The field id as object name lets the widget be found by its field.
    widget->setObjectName(QString::number(spec.id));
    return widget;
}

void show_field(QWidget* widget, const FieldSpec& spec, const Field& field) {
    const QString text = QString::fromStdString(field.text);
    switch (spec.kind) {
        case FieldKind::label:
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->text() != text)
                label->setText(text);
            break;
        case FieldKind::group_box:
            if (auto* box = qobject_cast<QGroupBox*>(widget); box && box->title() != text)
                box->setTitle(text);
            break;
        case FieldKind::integer:
        case FieldKind::real:
        case FieldKind::text:
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                // isModified is set by the user's typing and cleared by setText, so text still
                // being typed is not overwritten by the kit's value.
                edit->setReadOnly(!field.enabled);
                if (!edit->isModified()) set_text_if_changed(edit, text);
            }
            break;
        case FieldKind::check_box:
            if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                if (box->text() != text) box->setText(text);  // the program may change captions
                box->setChecked(field.checked);
                box->setEnabled(field.enabled);
            }
            break;
        case FieldKind::push_button:
            // Push buttons take only their enabled state; their caption stays as made.
            widget->setEnabled(field.enabled);
            break;
        case FieldKind::choice:
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                show_entries(list, field.entries);
                // The kit counts entries from 1: an integer of 1 selects row 0, while 0 or a value
                // past the last entry clears the selection with -1.
                const int index = field.integer - 1;
                list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
                list->setEnabled(field.enabled);
            }
            break;
        case FieldKind::radio_button:
            // Radio buttons are shown by the radio widget code, which also made them.
            show_radio_button(widget, field);
            break;
        case FieldKind::tab_control:
        case FieldKind::graphics:
            break;
    }
}

}  // namespace kit::qt
