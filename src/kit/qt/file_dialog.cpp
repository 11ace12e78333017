#include <QDir>
#include <QFileDialog>

#include "kit/qt/native_dialogs.h"

namespace kit::qt {
namespace {

// "*.*" matches every name on the platform the patterns were written for, also names
// without a dot.
QString patterns_of(const std::string& pattern) {
    QStringList patterns = QString::fromStdString(pattern).split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
        p = p.trimmed();
        if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    }
    patterns.removeAll(QString());
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(' ');
}

}  // namespace

QStringList name_filters(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& f : filters) {
        const QString description = QString::fromStdString(f.description).trimmed();
        const QString patterns = patterns_of(f.pattern);
        // A description that ends in its own patterns already says what the dialog shows.
        if (description.endsWith(QStringLiteral("(") + patterns + ')'))
            list.append(description);
        else
            list.append(description + QStringLiteral(" (") + patterns + ')');
    }
    return list;
}

QString default_suffix(const std::vector<FileFilter>& filters) {
    if (filters.empty()) return {};
    const QString pattern = QString::fromStdString(filters.front().pattern).section(';', 0, 0);
    if (!pattern.trimmed().startsWith(QStringLiteral("*."))) return {};
    const QString suffix = pattern.trimmed().mid(2);
    if (suffix.isEmpty() || suffix.contains('*') || suffix.contains('?')) return {};
    return suffix;
}

void set_up_file_dialog(QFileDialog& dialog, const FileRequest& request) {
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool save = request.flags & file_save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.flags & file_must_exist)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !(save && (request.flags & file_confirm_overwrite)));
    if (request.flags & file_add_extension)
        dialog.setDefaultSuffix(default_suffix(request.filters));
    if (!request.filters.empty()) dialog.setNameFilters(name_filters(request.filters));
    dialog.setDirectory(QDir::currentPath());
    // The name offered is the file named before, as it stands: trimmed, " a.inp" (a name
    // that begins with a blank) was offered as "a.inp", and a Return replaced a.inp, a file
    // the user had not named, after a question that looked like one about the file opened.
    const QString initial = QString::fromStdString(request.initial_name);
    if (!initial.trimmed().isEmpty()) dialog.selectFile(initial);
}

std::optional<std::string> run_file_dialog(const FileRequest& request, QWidget* parent) {
    QFileDialog dialog(parent);
    set_up_file_dialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(files.front()).toStdString();
}

}  // namespace kit::qt
