// A loaded dialog shown as a widget: its fields, grids, picture fields and tab pages placed
// by their dialog units. It only shows the kit's values and hands the user's answers to the
// kit; what a push button or a tab change means is for its host to decide.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "kit/kit.h"
#include "kit/qt/dialog_units.h"

namespace kit::qt {

class GridView;
class PictureWidget;
class TabControl;

class DialogView : public QWidget {
    Q_OBJECT

  public:
    DialogView(Kit& kit, int dialog, QWidget* parent = nullptr);
    // Silences the controls first: nothing they report while they go may reach the kit,
    // which can be gone already.
    ~DialogView() override;

    int dialog_id() const { return dialog_; }
    const DialogUnits& units() const { return units_; }
    // The dialog's size in pixels.
    QSize dialog_size() const;
    // A dialog of pictures only (the picture pane) shrinks into `room` when it does not fit,
    // its pictures keeping their places in proportion, so that none is cut off by a small
    // window; with room enough it stands at its own size. Other dialogs stay as they are.
    void fit_pictures(QSize room);
    // The tab controls and grids shorten to end within `room` pixels from the top when they
    // would reach below it, so that no part of them is cut off: a grid scrolls its rows,
    // a tab page fits its own grids in turn. With room enough they keep their own height.
    void fit_height(int room);

    // Shows every value the program has changed since the last look.
    void sync();
    // Hands edits still open in fields and cells to the kit.
    void commit_edits();

    QWidget* field_widget(int field) const;
    GridView* grid_view(int grid) const;
    // This view and the views of its tab pages, if any.
    std::vector<DialogView*> views();

  signals:
    void button_pushed(int dialog, int button);
    void event_raised(const kit::Event& event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A tab page is given the height of its tab control's page area: its grids fit into it.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void add_field(const DialogSpec& spec, const FieldSpec& field);
    void add_grid(const DialogSpec& spec, const GridSpec& grid);
    void wire(QWidget* widget, const FieldSpec& field);
    void edit_finished(int field);
    void press_default_button();

    Kit* kit_;
    int dialog_;
    DialogUnits units_;
    std::map<int, QWidget*> fields_;
    std::map<int, GridView*> grids_;
    std::vector<PictureWidget*> pictures_;
    std::vector<TabControl*> tabs_;
};

// The grid's place on its dialog. Grids have no place of their own in their resource: one
// fills the dialog, left of the fields beside it, and no wider than its columns need.
QRect grid_rect(const DialogSpec& dialog, const GridSpec& grid, const DialogUnits& units,
                int natural_width);

}  // namespace kit::qt
