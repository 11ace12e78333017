#include "kit/qt/radio_widgets.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>

namespace kit::qt {
namespace {

QColor colour_of(const RGB& c) {
    return QColor(c.r, c.g, c.b);
}

// A push-like button takes its text colour as a push button does, a round one as a label.
// A round button's background fills its field; a push-like button's background is its face,
// set or not (the style draws a set button pressed in).
void apply_colours(QWidget* widget, const FieldSpec& spec) {
    if (!spec.has_text_colour && !spec.has_background) return;
    const QPalette::ColorRole text = spec.push_like ? QPalette::ButtonText : QPalette::WindowText;
    QPalette palette = widget->palette();
    if (spec.has_text_colour) {
        palette.setColor(text, colour_of(spec.text_colour));
        palette.setColor(QPalette::Disabled, text, colour_of(spec.text_colour));
    }
    if (spec.has_background && spec.push_like) {
        palette.setColor(QPalette::Button, colour_of(spec.background));
    } else if (spec.has_background) {
        palette.setColor(QPalette::Window, colour_of(spec.background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

QWidget* make_radio_button(const FieldSpec& spec, QWidget* parent) {
    const QString caption = QString::fromStdString(spec.text);
    QAbstractButton* button = nullptr;
    if (spec.push_like) {
        auto* push = new QPushButton(caption, parent);
        push->setAutoDefault(false);
        button = push;
    } else {
        button = new QRadioButton(caption, parent);
    }
    button->setCheckable(true);
    // Which button of a group is set is the kit's to say: Qt would make every radio button
    // of the dialog one group.
    button->setAutoExclusive(false);
    button->setChecked(spec.checked);
    apply_colours(button, spec);
    return button;
}

void show_radio_button(QWidget* widget, const Field& field) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr) return;
    const QString text = QString::fromStdString(field.text);
    if (button->text() != text) button->setText(text);
    button->setChecked(field.checked);
    button->setEnabled(field.enabled);
    apply_colours(button, *field.spec);
}

void connect_radio_button(QWidget* widget, QObject* context, std::function<void()> clicked) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr) return;
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [clicked = std::move(clicked)](bool) { clicked(); });
}

}  // namespace kit::qt
