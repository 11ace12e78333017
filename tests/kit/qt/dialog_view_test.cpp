// Dialogs built from their resources: where their controls stand, what they show and how
// they hand the user's answers to the kit.
#include "kit/qt/dialog_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <cmath>

#include "kit/headless.h"
#include "kit/qt/dialog_units.h"
#include "kit/qt/grid_view.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"

namespace kit::qt {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

using testing::application;

// Pixels a dialog unit of an 8-point dialog: a quarter of the letters' average width across,
// an eighth of the line height down.
std::pair<double, double> pixels_per_unit() {
    // One dialog unit across is a quarter of the average letter width, taken over the 52 letters;
    // down, it is an eighth of the line height. For example, 52 letters measuring 312 px give an
    // average of 6 px, so one unit across is 1.5 px.
    const QFontMetricsF metrics(dialog_font(8));
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(letters) / 52.0 / 4.0, metrics.height() / 8.0};
}

// Each test calls application(), from the test support, before any widget is built. show() loads
// the dialog into the kit and then builds its view; a later show() replaces and destroys the
// earlier view.
class DialogViewTest : public ::testing::Test {
  protected:
    void SetUp() override { application(); }
    DialogView& show(int dialog) {
        EXPECT_TRUE(kit.load_dialog(dialog));
        view = std::make_unique<DialogView>(kit, dialog);
        return *view;
    }
    HeadlessPresenter presenter;
    Kit kit{presenter};
    std::unique_ptr<DialogView> view;
};

class ControlPlaces : public DialogViewTest, public ::testing::WithParamInterface<int> {};

// Every field's widget must stand at its dialog units times the pixels per unit, within 1 px. The
// one exception is a widget wider than its field, as with a long caption. It may start further
// left and extend further right, but it must still cover its field and stay inside the dialog's
// width.
TEST_P(ControlPlaces, EveryControlStandsWhereItsDialogUnitsPutIt) {
    const DialogView& v = show(GetParam());
    const auto [px, py] = pixels_per_unit();
    const DialogSpec& spec = *find_dialog_spec(GetParam());
    ASSERT_FALSE(spec.fields.empty());
    for (const FieldSpec& f : spec.fields) {
        QWidget* w = v.field_widget(f.id);
        ASSERT_NE(w, nullptr) << "field " << f.id;
        EXPECT_NEAR(w->y(), f.y * py, 1.0) << "field " << f.id;
        EXPECT_NEAR(w->height(), f.height * py, 1.0) << "field " << f.id;
        if (w->width() > f.width * px + 1.0) {
            // A caption wider than its field takes more room and still covers its field.
            EXPECT_LE(w->x(), f.x * px + 1.0) << "field " << f.id;
            EXPECT_GE(w->x() + w->width(), (f.x + f.width) * px - 1.0) << "field " << f.id;
            EXPECT_LE(w->x() + w->width(), spec.width * px + 1.0) << "field " << f.id;
            continue;
        }
        EXPECT_NEAR(w->x(), f.x * px, 1.0) << "field " << f.id;
        EXPECT_NEAR(w->width(), f.width * px, 1.0) << "field " << f.id;
    }
    // The dialog's own size follows the same conversion from its spec width and height.
    EXPECT_NEAR(v.dialog_size().width(), spec.width * px, 1.0);
    EXPECT_NEAR(v.dialog_size().height(), spec.height * py, 1.0);
}

// The system view, the About box, the terms of use, Options and Model Status.
INSTANTIATE_TEST_SUITE_P(Dialogs, ControlPlaces,
                         ::testing::Values(system_view_dialog_id, about_dialog_id, terms_dialog_id,
                                           options_dialog_id, model_status_dialog_id));

TEST_F(DialogViewTest, ControlsShowTheirResource) {
    const DialogView& v = show(system_view_dialog_id);
    auto* refresh = qobject_cast<QPushButton*>(v.field_widget(button_refresh));
    ASSERT_NE(refresh, nullptr);
    // Refresh is the default button. The ndiv check box draws its text in magenta and starts
    // unchecked, 1050 is built as a group box, and the eps_T field shows 0.1 with three decimals
    // and can be edited.
    EXPECT_TRUE(refresh->isDefault());
    EXPECT_EQ(refresh->text(), "Refresh");
    auto* ndiv = qobject_cast<QCheckBox*>(v.field_widget(box_ndiv_numbers));
    ASSERT_NE(ndiv, nullptr);
    EXPECT_EQ(ndiv->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_FALSE(ndiv->isChecked());
    EXPECT_NE(qobject_cast<QGroupBox*>(v.field_widget(1050)), nullptr);
    auto* eps = qobject_cast<QLineEdit*>(v.field_widget(eps_t_field));
    ASSERT_NE(eps, nullptr);
    EXPECT_EQ(eps->text(), "0.100");
    EXPECT_FALSE(eps->isReadOnly());
}

TEST_F(DialogViewTest, FontsColoursAndAlignmentOfTheAboutBox) {
    const DialogView& v = show(about_dialog_id);
    const DialogSpec& spec = *find_dialog_spec(about_dialog_id);
    for (const FieldSpec& f : spec.fields) {
        QWidget* w = v.field_widget(f.id);
        ASSERT_NE(w, nullptr);
        // A field with its own font size uses it; a field with 0 or less takes the dialog's size
        // instead.
        const int points = f.font_points > 0 ? f.font_points : spec.font_points;
        EXPECT_EQ(w->font().pointSize(), points) << "field " << f.id;
        EXPECT_EQ(w->font().bold(), f.bold) << "field " << f.id;
        EXPECT_EQ(w->font().capitalization() == QFont::AllUppercase, f.capitals) << f.id;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ((label->alignment() & Qt::AlignHCenter) != 0, f.centred) << f.id;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->isReadOnly(), !f.enabled) << f.id;
            EXPECT_EQ((edit->alignment() & Qt::AlignHCenter) != 0, f.centred) << f.id;
            if (f.has_background) {
                EXPECT_EQ(edit->palette().color(QPalette::Base),
                          QColor(f.background.r, f.background.g, f.background.b));
            }
            if (f.has_text_colour) {
                EXPECT_EQ(edit->palette().color(QPalette::Text),
                          QColor(f.text_colour.r, f.text_colour.g, f.text_colour.b));
            }
        }
    }
}

TEST_F(DialogViewTest, ShowsWhatTheProgramPutIntoTheKit) {
    DialogView& v = show(system_view_dialog_id);
    kit.select_dialog(system_view_dialog_id);
    kit.put_checked(box_support_symbols, true);
    kit.put_double(eps_t_field, 0.5);
    // What the program puts into the kit reaches the widgets only when sync() is called.
    v.sync();
    EXPECT_TRUE(qobject_cast<QCheckBox*>(v.field_widget(box_support_symbols))->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(v.field_widget(eps_t_field))->text(), "0.500");
}

TEST_F(DialogViewTest, UserEditsOfANumberFieldGoThroughTheKitsCheck) {
    DialogView& v = show(system_view_dialog_id);
    auto* eps = qobject_cast<QLineEdit*>(v.field_widget(eps_t_field));
    kit.select_dialog(system_view_dialog_id);
    struct Case {
        const char* typed;
        const char* shown;  // after the edit is finished
        double value;       // what the program reads
    };
    for (const Case& c : {Case{"0.3", "0.3", 0.3}, Case{"5", "0.3", 0.3}, Case{"abc", "0.3", 0.3},
                          Case{"1.1", "1.1", 1.1}}) {
        // The text is marked modified, as a user's typing would leave it, before commit_edits
        // hands it to the kit.
        eps->setText(c.typed);
        eps->setModified(true);
        v.commit_edits();
        // "5" lies outside 0.01 to 1.1 and "abc" is no number, so both are refused: the field goes
        // back to "0.3" and the kit keeps 0.3. "1.1", the upper bound, is accepted. Accepted text
        // keeps the user's form rather than three decimals.
        EXPECT_EQ(eps->text(), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(kit.get_double(eps_t_field), c.value) << c.typed;
    }
}

TEST_F(DialogViewTest, TheLtModeButtonHasItsGreenFaceSetOrNot) {
    DialogView& v = show(results_dialog_id);
    auto* lt = qobject_cast<QPushButton*>(v.field_widget(mode_button_LT));
    ASSERT_NE(lt, nullptr);
    kit.select_dialog(results_dialog_id);
    for (int set : {1, 2, 1}) {
        // Setting radio value 1 checks the LT button and 2 unchecks it; its green face and text
        // colours stay the same either way.
        kit.put_radio_button(mode_button_LT, set);
        v.sync();
        EXPECT_EQ(lt->isChecked(), set == 1);
        EXPECT_EQ(lt->palette().color(QPalette::Button), QColor(0, 255, 0)) << set;
        EXPECT_EQ(lt->palette().color(QPalette::ButtonText), QColor(0, 191, 0)) << set;
    }
}

TEST_F(DialogViewTest, ThePicturePaneShrinksIntoASmallPaneAndOnlyThen) {
    DialogView& v = show(picture_pane_dialog_id);
    const QSize full = v.dialog_size();
    const QRect logo = v.field_widget(second_logo_field)->geometry();
    // Shrinking the pane to three quarters of its height scales the pictures by 0.75, so each
    // picture fits the smaller pane. A size larger than the full one restores the resource
    // geometry and never enlarges it.
    const QSize small(full.width(), full.height() * 3 / 4);
    v.fit_pictures(small);
    for (int id : {page_picture_field, first_logo_field, second_logo_field}) {
        const QRect r = v.field_widget(id)->geometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), small).contains(r)) << id;
    }
    EXPECT_NEAR(v.field_widget(second_logo_field)->width(), logo.width() * 0.75, 1.0);
    EXPECT_LE(v.height(), small.height());
    v.fit_pictures(full * 2);
    EXPECT_EQ(v.field_widget(second_logo_field)->geometry(), logo);
    EXPECT_EQ(v.size(), full);

    // A dialog with other fields is never scaled.
    DialogView& system = show(system_view_dialog_id);
    const QRect field = system.field_widget(eps_t_field)->geometry();
    // A dialog that also has other kinds of fields keeps its geometry, even at 10 by 10 pixels.
    system.fit_pictures(QSize(10, 10));
    EXPECT_EQ(system.field_widget(eps_t_field)->geometry(), field);
}

TEST_F(DialogViewTest, CheckBoxesAndListsTellTheKit) {
    DialogView& v = show(options_dialog_id);
    auto* list = qobject_cast<QComboBox*>(v.field_widget(help_language_field));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), "English");
    kit.select_dialog(0);
    // Index 1 in the list arrives in the kit as choice 2, so choices are counted from 1. The view
    // writes to its own dialog without changing the program's current dialog.
    emit list->activated(1);                // the user picks "German"
    EXPECT_EQ(kit.current_dialog_id(), 0);  // the program's current dialog stays
    kit.select_dialog(options_dialog_id);
    EXPECT_EQ(kit.get_choice(help_language_field), 2);

    DialogView& system = show(system_view_dialog_id);
    auto* points = qobject_cast<QCheckBox*>(system.field_widget(box_point_symbols));
    points->click();
    kit.select_dialog(system_view_dialog_id);
    EXPECT_TRUE(kit.get_checked(box_point_symbols));
}

TEST_F(DialogViewTest, PushButtonsAndTheDefaultButtonReport) {
    DialogView& v = show(system_view_dialog_id);
    QSignalSpy pushed(&v, &DialogView::button_pushed);
    // A click on the button and Return in the field each emit button_pushed once, with the dialog
    // id and the default button's id.
    qobject_cast<QPushButton*>(v.field_widget(button_refresh))->click();
    // Return in the field presses the default button of a dialog in a pane.
    auto* eps = qobject_cast<QLineEdit*>(v.field_widget(eps_t_field));
    QTest::keyClick(eps, Qt::Key_Return);
    ASSERT_EQ(pushed.count(), 2);
    for (const auto& args : pushed) {
        EXPECT_EQ(args.at(0).toInt(), system_view_dialog_id);
        EXPECT_EQ(args.at(1).toInt(), button_refresh);
    }
}

TEST_F(DialogViewTest, TabDialogHoldsItsPagesInOrder) {
    kit.load_dialog(tab_dialog_id);
    // The pages are loaded before the view is built, so the view can add a tab for each page.
    for (int page : find_dialog_spec(tab_dialog_id)->pages) kit.load_dialog(page);
    view = std::make_unique<DialogView>(kit, tab_dialog_id);
    auto* tabs = qobject_cast<QTabWidget*>(view->field_widget(tab_control_id));
    ASSERT_NE(tabs, nullptr);
    const std::vector<int>& pages = find_dialog_spec(tab_dialog_id)->pages;
    ASSERT_EQ(tabs->count(), static_cast<int>(pages.size()));
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i).toStdString(), find_dialog_spec(pages[i])->caption);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Every page and its grid can be found through the tab dialog's view.
    EXPECT_EQ(view->views().size(), pages.size() + 1);
}

TEST_F(DialogViewTest, TabChangeByTheUserReportsTheKitsEvent) {
    kit.load_dialog(tab_dialog_id);
    for (int page : find_dialog_spec(tab_dialog_id)->pages) kit.load_dialog(page);
    view = std::make_unique<DialogView>(kit, tab_dialog_id);
    auto* tabs = qobject_cast<QTabWidget*>(view->field_widget(tab_control_id));
    QSignalSpy raised(view.get(), &DialogView::event_raised);
    // While the tab-change event is not enabled, a change only updates the kit's shown page, here
    // to the materials page.
    tabs->setCurrentIndex(1);  // not switched on: the kit only notes the page
    EXPECT_EQ(raised.count(), 0);
    EXPECT_EQ(kit.dialog(tab_dialog_id)->shown_page(), materials_page_id);
    kit.enable_event(event_tab_change);
    // Once enabled, a user's change raises one event carrying the old page in value1 and the new
    // one in value2.
    tabs->setCurrentIndex(2);
    ASSERT_EQ(raised.count(), 1);
    const auto event = raised.at(0).at(0).value<Event>();
    EXPECT_EQ(event.kind, event_tab_change);
    EXPECT_EQ(event.window, tab_dialog_id);
    EXPECT_EQ(event.value1, materials_page_id);
    EXPECT_EQ(event.value2, sections_page_id);
    // The program choosing a page is no user's change: no event.
    kit.dialog(tab_dialog_id)->set_shown_page(beams_page_id);
    view->sync();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(raised.count(), 1);
}

// Each column takes its heading and its width in dialog units from the grid spec, and the row
// count comes from the spec as well.
TEST_F(DialogViewTest, GridColumnsTakeTheirHeadingsAndWidths) {
    DialogView& v = show(sections_page_id);
    const GridSpec& spec = find_dialog_spec(sections_page_id)->grids.front();
    GridView* grid = v.grid_view(spec.id);
    ASSERT_NE(grid, nullptr);
    const auto [px, py] = pixels_per_unit();
    ASSERT_EQ(grid->model()->columnCount(), static_cast<int>(spec.columns.size()));
    EXPECT_EQ(grid->model()->rowCount(), spec.rows);
    for (int c = 0; c < static_cast<int>(spec.columns.size()); ++c) {
        EXPECT_EQ(
            grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            spec.columns[c].heading);
        EXPECT_NEAR(grid->columnWidth(c), spec.columns[c].width * px, 1.0);
    }
    // The grid stays left of the page's push buttons.
    EXPECT_LE(grid->geometry().right(), v.field_widget(button_read_database)->x());
}

}  // namespace
}  // namespace kit::qt
