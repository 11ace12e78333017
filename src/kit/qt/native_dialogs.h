// The standard dialogs: message boxes and the file dialog.
#pragma once

#include <QMessageBox>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"

class QFileDialog;

namespace kit::qt {

// The buttons of a box in their order, and the answer each gives.
std::vector<std::pair<QMessageBox::StandardButton, Answer>> box_buttons(Buttons buttons);
QMessageBox::Icon box_icon(Icon icon);
// Sets up a message box; the default button is the 1-based `default_button` of the set.
void set_up_message_box(QMessageBox& box, const MessageBox& spec);
Answer answer_of(Buttons buttons, QMessageBox::StandardButton clicked);
Answer run_message_box(const MessageBox& spec, QWidget* parent);

// The name filters of a file dialog: "description (patterns)", with the kit's "*.*" meaning
// every file.
QStringList name_filters(const std::vector<FileFilter>& filters);
// The extension given to a name typed without one: from the first filter's pattern, empty
// when that pattern names none ("*.*", "*").
QString default_suffix(const std::vector<FileFilter>& filters);
void set_up_file_dialog(QFileDialog& dialog, const FileRequest& request);
std::optional<std::string> run_file_dialog(const FileRequest& request, QWidget* parent);

}  // namespace kit::qt
