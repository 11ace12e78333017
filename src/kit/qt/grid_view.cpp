#include "kit/qt/grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "kit/qt/refusal.h"

namespace kit::qt {

GridView::GridView(Kit& kit, int dialog, const GridSpec& spec, const DialogUnits& units,
                   QWidget* parent)
    : QTableView(parent), model_(new GridModel(kit, dialog, spec.id, this)) {
    setModel(model_);
    verticalHeader()->hide();  // the tables carry their numbers in their first column
    verticalHeader()->setDefaultSectionSize(units.to_y(10));
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < static_cast<int>(spec.columns.size()); ++column)
        setColumnWidth(column, units.to_x(spec.columns[column].width));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    connect(model_, &GridModel::refused, this, &GridView::tell_refusal);
}

void GridView::commit_open_editor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int GridView::natural_width() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column) width += columnWidth(column);
    return width;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erase && event->modifiers() == Qt::NoModifier && state() != EditingState) {
        QModelIndexList cells = selectedIndexes();
        if (cells.isEmpty() && currentIndex().isValid()) cells.append(currentIndex());
        model_->empty_cells(cells);
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::tell_refusal(const QModelIndex& index, const QString& why) {
    show_refusal(viewport(), why, visualRect(index));
}

}  // namespace kit::qt
