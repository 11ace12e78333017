/*
 * Maps the kit's button sets and icons onto Qt standard message boxes, runs one, and turns the
 * clicked button back into a kit Answer. box_buttons is the one table used in both directions.
 * set_up_message_box builds the box's buttons and default button from it, and answer_of searches
 * the same list for the clicked button. The order of a set therefore decides both which button the
 * 1-based default names and what answer a box closed without a button gives.
 */
#include <QAbstractButton>

#include "kit/qt/native_dialogs.h"

namespace kit::qt {

std::vector<std::pair<QMessageBox::StandardButton, Answer>> box_buttons(Buttons buttons) {
    switch (buttons) {
        case Buttons::ok:
            return {{QMessageBox::Ok, Answer::ok}};
        case Buttons::ok_cancel:
            return {{QMessageBox::Ok, Answer::ok}, {QMessageBox::Cancel, Answer::cancel}};
        case Buttons::yes_no:
            return {{QMessageBox::Yes, Answer::yes}, {QMessageBox::No, Answer::no}};
        case Buttons::yes_no_cancel:
            return {{QMessageBox::Yes, Answer::yes},
                    {QMessageBox::No, Answer::no},
                    {QMessageBox::Cancel, Answer::cancel}};
        case Buttons::retry_cancel:
            return {{QMessageBox::Retry, Answer::retry}, {QMessageBox::Cancel, Answer::cancel}};
    }
    // Reached only for a value none of the cases lists; such a box gets a single Ok button.
    return {{QMessageBox::Ok, Answer::ok}};
}

QMessageBox::Icon box_icon(Icon icon) {
    switch (icon) {
        case Icon::information:
            return QMessageBox::Information;
        case Icon::question:
            return QMessageBox::Question;
        case Icon::exclamation:
            return QMessageBox::Warning;
        case Icon::stop:
            return QMessageBox::Critical;
        // No icon, the same result as any value the switch does not list.
        case Icon::none:
            break;
    }
    return QMessageBox::NoIcon;
}

void set_up_message_box(QMessageBox& box, const MessageBox& spec) {
    box.setIcon(box_icon(spec.icon));
    box.setWindowTitle(QString::fromStdString(spec.caption));
    box.setText(QString::fromStdString(spec.text));
    // Plain text keeps a message that happens to contain tags from being shown as rich text.
    box.setTextFormat(Qt::PlainText);
    const auto buttons = box_buttons(spec.buttons);
    QMessageBox::StandardButtons set;
    for (const auto& [button, answer] : buttons) set |= button;
    box.setStandardButtons(set);
    // Converts the 1-based default to an index and falls back to the first button when it is out
    // of range. For yes_no_cancel, default_button 3 gives index 2, which is Cancel; 0 or 4 gives
    // index -1 or 3, which is Yes.
    const int index = spec.default_button - 1;
    box.setDefaultButton(
        buttons[index >= 0 && index < static_cast<int>(buttons.size()) ? index : 0].first);
}

Answer answer_of(Buttons buttons, QMessageBox::StandardButton clicked) {
    const auto set = box_buttons(buttons);
    for (const auto& [button, answer] : set)
        if (button == clicked) return answer;
    // Closed without a button (Escape or the close box where the set allows it): the last
    // button of the set, its cancel or no.
    return set.back().second;
}

Answer run_message_box(const MessageBox& spec, QWidget* parent) {
    QMessageBox box(parent);
    set_up_message_box(box, spec);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box closed with no button reports NoButton, which matches no entry of the set, so
    // answer_of returns its fall-back answer.
    return answer_of(spec.buttons, clicked ? box.standardButton(clicked) : QMessageBox::NoButton);
}

}  // namespace kit::qt
