// The table model of an input grid: every cell is read from the kit's grid and every edit
// goes through the grid's own check, so the kit stays the one place that holds the values.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "kit/kit.h"

namespace kit::qt {

class GridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    GridModel(Kit& kit, int dialog, int grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A user's edit: refused entries leave the cell as it was and raise `refused`.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Shows what the program has put into the grid since the last look.
    void sync();
    // A user's Delete: the cells are emptied through the kit.
    void empty_cells(const QModelIndexList& indexes);

  signals:
    void refused(const QModelIndex& index, const QString& why);
    // An edit or emptying of cells was taken.
    void accepted();

  private:
    const Grid* grid() const;
    QStringList shown_cells() const;
    void remember_shape();

    Kit* kit_;
    int dialog_, grid_;
    // What the last look saw. The grid is never read through seen_grid_: the dialog may have
    // been unloaded since.
    const Grid* seen_grid_ = nullptr;
    int seen_rows_ = 0, seen_columns_ = 0;
    QStringList seen_cells_;
};

// Why a column refuses an entry, for the user.
QString refusal_text(const ColumnSpec& column);

}  // namespace kit::qt
