// An input grid on a dialog: the table view over a GridModel, with the column headings and
// widths of the grid's resource.
#pragma once

#include <QTableView>

#include "kit/kit.h"
#include "kit/qt/dialog_units.h"
#include "kit/qt/grid_model.h"

namespace kit::qt {

class GridView : public QTableView {
  public:
    GridView(Kit& kit, int dialog, const GridSpec& spec, const DialogUnits& units,
             QWidget* parent = nullptr);

    GridModel& grid_model() { return *model_; }
    // Hands an edit still open in a cell to the grid, as leaving the cell would.
    void commit_open_editor();
    // The width that shows every column and the frame.
    int natural_width() const;
    void sync() { model_->sync(); }

    // Delete or Backspace on several selected cells empties them all, also while the current
    // cell has its editor open (a click opens it); returns whether the key was taken. With
    // one cell, an open editor takes the key as any text field does.
    bool erase_selection(const QKeyEvent& key);

  protected:
    // Delete and Backspace on the selected cells empty them, outside an open edit.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void tell_refusal(const QModelIndex& index, const QString& why);

    GridModel* model_;
};

}  // namespace kit::qt
