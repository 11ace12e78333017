/*
 * Serves one of the kit's input grids to Qt views as a flat table. Every read and edit looks the
 * grid up again through the kit by dialog and grid id, and Qt's zero-based rows and columns become
 * the grid's one-based ones. The model records what it last saw: the grid pointer, its shape and
 * the shown text of every cell in row-major order. Row and column counts come from that record, so
 * views keep one shape until sync compares the record with the grid and either resets the model or
 * signals changed data.
 */
#include "kit/qt/grid_model.h"

namespace kit::qt {

// Used when the grid gives no reason of its own; text columns and any type not listed get the
// plain message.
QString refusal_text(const ColumnSpec& column) {
    switch (column.type) {
        case CellType::integer:
            return QStringLiteral("Not accepted: a whole number is needed");
        case CellType::real:
            return column.at_least_zero
                       ? QStringLiteral("Not accepted: a number of 0 or more is needed")
                       : QStringLiteral("Not accepted: a number is needed");
        case CellType::text:
            break;
    }
    return QStringLiteral("Not accepted");
}

GridModel::GridModel(Kit& kit, int dialog, int grid, QObject* parent)
    : QAbstractTableModel(parent), kit_(&kit), dialog_(dialog), grid_(grid) {
    // The record must exist before a view asks for counts, and filling seen_cells_ now lets the
    // first sync report only real changes.
    remember_shape();
    seen_cells_ = shown_cells();
}

// A missing dialog or grid counts as a 0 x 0 table.
void GridModel::remember_shape() {
    const Grid* g = grid();
    seen_grid_ = g;
    seen_rows_ = g ? g->rows() : 0;
    seen_columns_ = g ? g->columns() : 0;
}

// Looked up on every call because the dialog may have been unloaded or loaded again since; null
// when either is gone.
const Grid* GridModel::grid() const {
    Dialog* d = kit_->dialog(dialog_);
    return d ? d->grid(grid_) : nullptr;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : seen_rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : seen_columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const Grid* g = grid();
    // The grid checks one-based coordinates itself, so an index outside a grid that shrank since
    // the last sync yields an empty value.
    if (g == nullptr || !index.isValid() || !g->valid(index.column() + 1, index.row() + 1))
        return {};
    const int column = index.column() + 1, row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(g->shown_text(column, row));
        case Qt::EditRole:
            // The editor starts from the shown text with leading and trailing spaces removed.
            return QString::fromStdString(g->shown_text(column, row)).trimmed();
        case Qt::TextAlignmentRole:
            return g->spec().columns[index.column()].type == CellType::text
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const Grid* g = grid();
    if (g == nullptr || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= g->columns()) return {};
    return QString::fromStdString(g->spec().columns[section].heading);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Dialog* d = kit_->dialog(dialog_);
    Grid* g = d ? d->grid(grid_) : nullptr;
    if (role != Qt::EditRole || g == nullptr || !index.isValid()) return false;
    const int column = index.column() + 1, row = index.row() + 1;
    // The recorded shape is checked as well because seen_cells_ is indexed below with the recorded
    // column count.
    if (!g->valid(column, row) || index.row() >= seen_rows_ || index.column() >= seen_columns_)
        return false;
    if (!g->edit(column, row, value.toString().toStdString())) {
        emit refused(index, g->refusal().empty() ? refusal_text(g->spec().columns[index.column()])
                                                 : QString::fromStdString(g->refusal()));
        return false;
    }
    // The record takes the grid's shown text, so the next sync does not report this cell again.
    seen_cells_[index.row() * seen_columns_ + index.column()] =
        QString::fromStdString(g->shown_text(column, row));
    emit dataChanged(index, index);
    emit accepted();
    return true;
}

// Row-major order matches the index row * columns + column used for seen_cells_; the list is empty
// when the grid is gone.
QStringList GridModel::shown_cells() const {
    QStringList cells;
    const Grid* g = grid();
    if (g == nullptr) return cells;
    cells.reserve(g->rows() * g->columns());
    for (int row = 1; row <= g->rows(); ++row)
        for (int column = 1; column <= g->columns(); ++column)
            cells.append(QString::fromStdString(g->shown_text(column, row)));
    return cells;
}

// Invalid indexes are dropped and the rest go to the kit as one-based (column, row) pairs;
// accepted is emitted even for an empty list.
void GridModel::empty_cells(const QModelIndexList& indexes) {
    std::vector<std::array<int, 2>> cells;
    for (const QModelIndex& index : indexes)
        if (index.isValid()) cells.push_back({index.column() + 1, index.row() + 1});
    kit_->user_empty_cells(dialog_, grid_, cells);
    sync();
    emit accepted();
}

void GridModel::sync() {
    const Grid* g = grid();
    // A different grid or shape needs a full reset because the counts the views hold are stale;
    // with the same shape, one dataChanged over the table is enough.
    if (g != seen_grid_ || (g ? g->rows() : 0) != seen_rows_ ||
        (g ? g->columns() : 0) != seen_columns_) {
        // Another grid (the dialog was loaded again): its shape may differ.
        beginResetModel();
        remember_shape();
        seen_cells_ = shown_cells();
        endResetModel();
        return;
    }
    QStringList cells = shown_cells();
    if (cells == seen_cells_) return;
    seen_cells_ = std::move(cells);
    // A 0 x 0 table has no valid index, so there is no range to report.
    if (seen_rows_ == 0 || seen_columns_ == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace kit::qt
