#include "kit/qt/grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "kit/qt/refusal.h"

namespace kit::qt {

namespace {

bool is_erase_key(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) &&
           key.modifiers() == Qt::NoModifier;
}

// The cell editors' delegate, which sees their keys first: Delete on a selection of several
// cells goes to the grid rather than to the one cell being edited.
class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            view_->erase_selection(*static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

  private:
    GridView* view_;
};

}  // namespace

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
    // A click selects and a drag or Shift-click extends the selection, as in any grid; typing,
    // a double click or F2 opens the cell's editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setItemDelegate(new GridDelegate(this));
    connect(model_, &GridModel::refused, this, &GridView::tell_refusal);
    connect(model_, &GridModel::accepted, this, [this] { clear_refusal(viewport()); });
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

bool GridView::erase_selection(const QKeyEvent& key) {
    if (!is_erase_key(key) || selectedIndexes().size() < 2) return false;
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    model_->empty_cells(selectedIndexes());
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (is_erase_key(*event) && state() != EditingState) {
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
