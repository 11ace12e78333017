// The GUI-kit layer: dialogs loaded from resources with their fields and grids, modal
// message boxes and dialogs, and the cursor. The kit keeps every value (cells, fields,
// check states) itself; a Presenter only shows it and takes the user's answers, so the
// program runs the same with the headless presenter of the tests. The model and the
// analysis see only the kit's UserPort (kit/user_port.h) and the grids (kit/grid.h).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/drawing.h"
#include "kit/events.h"
#include "kit/graph.h"
#include "kit/grid.h"
#include "kit/resource_definitions.h"
#include "kit/text.h"
#include "kit/user_port.h"

namespace kit {

struct Field {
    const FieldSpec* spec = nullptr;
    int integer = 0;  // integer fields; drop-down lists: the selected entry, 1 for the first
    double real = 0.0;
    bool checked = false;
    bool filled = false;  // a numeric field holds a value
    bool enabled = true;
    std::string text;  // what the field shows; number fields in their display format
    std::vector<std::string> entries;  // drop-down lists: the options, from the resource
                                       // until the program puts its own
};

// The text a number field shows for a value, in the field's display format.
std::string field_text(const FieldSpec& spec, double value);

// The general form of a number with `digits` significant digits: fixed-point when the value
// rounded to those digits lies from 0.1 up to below 10^digits (0.00, 12.5, 999.), else the
// exponent form 0.ddd with a signed exponent of two digits (0.125E+06, -0.400E-02).
std::string general_form(double value, int digits);

class Dialog {
  public:
    explicit Dialog(const DialogSpec& spec);
    const DialogSpec& spec() const { return *spec_; }
    Field* field(int id);
    const Field* field(int id) const;
    Grid* grid(int id);
    const Grid* grid(int id) const;
    // The drawing surface of a picture field; nullptr for other fields.
    Surface* surface(int id);
    const Surface* surface(int id) const;
    int shown_page() const { return shown_page_; }  // tab dialogs: the page shown
    void set_shown_page(int page) { shown_page_ = page; }
    bool visible = false;  // shown by show_dialog or in a pane
    // Where show_dialog placed its left edge on the 0..9999 scale of the screen's width;
    // nothing: centred.
    std::optional<int> shown_x;

  private:
    const DialogSpec* spec_;
    std::map<int, Field> fields_;
    std::map<int, Grid> grids_;
    std::map<int, Surface> surfaces_;
    int shown_page_ = 0;
};

// Window flags, summed: 1 system menu, 2 minimise, 4 maximise, 32 status bar, 128 hidden.
enum WindowFlag {
    window_system_menu = 1,
    window_minimise = 2,
    window_maximise = 4,
    window_status_bar = 32,
    window_hidden = 128
};

enum class WindowKind { root, main, pane };

// Split styles: 3 stacks the panes top and bottom, 4 places them side by side.
enum SplitStyle { split_stacked = 3, split_side_by_side = 4 };
constexpr int pane_no_title_bar = 1024;

struct Window {
    int id = 0;
    WindowKind kind = WindowKind::main;
    int flags = 0;
    std::string title;
    int width = 0, height = 0;  // inside size in pixels; panes: their size along the split
    int menu = 0;
    std::array<int, 4> toolbars{};
    int parent = 0;  // panes: the window that was split
    int dialog = 0;  // panes: the dialog shown in it, 0 for none
    int pane_options = 0;
    int split_style = 0;             // a window that has been split: its style
    std::array<int, 2> panes{};      // ... and its two panes
    std::vector<int> status_widths;  // on the 0..9999 scale of the width, -1 for the rest
    std::vector<std::string> status_texts;
};

struct ScreenSize {
    int width = 0, height = 0;
};

struct PixelSize {
    int width = 0, height = 0;
};

// File dialog flags, summed: 1 a save dialog, 2 ask before overwriting, 8 the chosen file's
// directory stays current, 32 a name without an extension gets one, 128 only existing files.
enum FileFlag {
    file_save = 1,
    file_confirm_overwrite = 2,
    file_keep_directory = 8,
    file_add_extension = 32,
    file_must_exist = 128
};

struct FileFilter {
    std::string description;
    std::string pattern;  // "*.inp", "*.*"
};

struct FileRequest {
    std::vector<FileFilter> filters;
    int flags = 0;
    std::string initial_name;
    std::string title;
};

// Parses a filter list of descriptions and patterns, each followed by "|".
std::vector<FileFilter> parse_file_filters(const std::string& list);

// How show_dialog shows a dialog: 1 modal (use show_modal), 2 modeless, 3 semi-modeless: its
// push buttons report events and the caller waits for them.
enum ShowMode { show_modal_mode = 1, show_modeless = 2, show_semi_modeless = 3 };

class Kit;

// What a backend does where a person takes part. The headless one records and answers
// from a script; the Qt one shows real windows.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual Answer message_box(const MessageBox& box) = 0;
    // Shows a loaded dialog modally until the user closes it; returns the id of the
    // push button that closed it (0 when closed otherwise).
    virtual int show_modal(Kit& kit, int dialog_id) = 0;
    virtual void set_cursor(Cursor cursor) = 0;

    // Blocks until an event exists and returns it.
    virtual Event wait_event(Kit& kit) = 0;
    // Serves window messages for the given time.
    virtual void pause(Kit& kit, int milliseconds) = 0;
    virtual ScreenSize screen_size() const = 0;
    // The file dialog: the full path after OK, nothing after Cancel. A save dialog with
    // file_confirm_overwrite has asked before a file of that very name is replaced.
    virtual std::optional<std::string> select_file(Kit& kit, const FileRequest& request) = 0;
    // Opens a document in the desktop's viewer for its kind and returns at once; false when
    // no viewer could be started for it.
    virtual bool open_document(const std::string& path) = 0;
    // The pixel size of a picture image, nothing when it is missing or unreadable. By
    // default from the PNG file's header.
    virtual std::optional<PixelSize> image_size(const std::string& path) const;
    // The pixel size of a field of a loaded dialog. By default from its dialog units with
    // the nominal 8-point font: 1.5 pixels a horizontal and 1.625 a vertical unit.
    virtual PixelSize field_pixels(const Kit& kit, int dialog, int field) const;

    // What changed, for backends that show it. Windows opened, split or closed, titles,
    // status bar; a dialog shown or hidden.
    virtual void windows_changed(Kit&) {}
    virtual void dialog_shown(Kit&, int /*dialog*/, ShowMode) {}
    virtual void dialog_hidden(Kit&, int /*dialog*/) {}
};

class Kit : public UserPort {
  public:
    explicit Kit(Presenter& presenter) : presenter_(&presenter) {}
    // Closes every window first, so that no window of the presenter outlives the values it
    // shows. The presenter must outlive the kit.
    ~Kit() { close_all_windows(); }
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    // Dialogs. Loading an unknown resource fails and changes nothing.
    bool load_dialog(int id);
    void unload_dialog(int id);
    bool is_loaded(int id) const;
    void select_dialog(int id);
    int current_dialog_id() const { return current_; }
    Dialog* dialog(int id);

    // Fields of the current dialog.
    void put_integer(int field, int value);
    void put_double(int field, double value);
    void put_text(int field, const std::string& text);
    void put_checked(int field, bool checked);
    void set_enabled(int field, bool enabled);
    int get_integer(int field) const;
    double get_double(int field) const;
    std::string get_text(int field) const;
    bool get_checked(int field) const;

    // Grids of the current dialog; cells are addressed (column, row) from 1.
    void grid_put_integer(int grid, int column, int row, int value);
    void grid_put_double(int grid, int column, int row, double value);
    void grid_put_text(int grid, int column, int row, const std::string& text);
    int grid_get_integer(int grid, int column, int row) const;
    double grid_get_double(int grid, int column, int row) const;
    std::string grid_get_text(int grid, int column, int row, int length) const;
    bool grid_holds_data(int grid, int column, int row) const;
    void grid_clear(int grid);
    void grid_sort(int grid, int column);
    int grid_row_capacity(int grid) const;
    Grid* grid(int id);

    // Modal interaction through the presenter. A box that only informs (OK alone) is shown
    // once per user action: when the same message has been shown since the last event wait,
    // it is answered OK without showing it again, so a check repeated inside one command
    // cannot bury the user in identical boxes. Questions are always shown. During a redraw
    // the user did not ask for (UnaskedRedraw), an informing box already answered for the
    // model as the input tables now hold it is answered OK unseen as well.
    Answer message_box(Buttons buttons, Icon icon, int default_button, const std::string& text,
                       const std::string& caption) override;
    // Whether a redraw the user did not ask for is under way.
    bool unasked_redraw() const { return unasked_redraws_ > 0; }
    int show_modal(int dialog_id);
    void set_cursor(Cursor cursor) override { presenter_->set_cursor(cursor); }

    Presenter& presenter() { return *presenter_; }

    // --- Dialogs shown outside panes
    // Modeless or semi-modeless; centred, or with its left edge at x on the 0..9999 scale of
    // the screen's width and centred vertically.
    void show_dialog(int id, ShowMode mode, std::optional<int> x = std::nullopt);
    void hide_dialog(int id);
    // Drop-down lists of the current dialog: the selected entry, 1 for the first.
    int get_choice(int field) const;
    void put_choice(int field, int entry);
    // Puts the program's own options into a drop-down list of the current dialog and
    // selects one (1 for the first; a number outside the list selects none).
    void put_choice_entries(int field, const std::vector<std::string>& entries, int selected);
    // Radio buttons of the current dialog. A group runs from a button that starts a group to
    // the last radio button before the next one that does, or before a field of another kind.
    // get: the set button of the group that `first` starts, counted from 1, 0 when none is;
    // put: sets that button and clears the others of the group (another number changes
    // nothing).
    int get_radio_button(int first) const;
    void put_radio_button(int first, int number);
    // A user's click on a radio button of a loaded dialog: it becomes the set one of its group.
    void user_set_radio_button(int dialog, int field);
    // A user's edit of a field of a loaded dialog: number fields parse the text and refuse
    // what is not a number or lies outside their range (the field keeps its text); blank
    // text empties the field. Returns false when refused.
    bool user_edit_field(int dialog, int field, const std::string& text);
    // A user's Delete on cells (column, row) of a grid of a loaded dialog: each one is emptied,
    // so a row goes once its first cell is empty. Cells outside the grid are passed over.
    void user_empty_cells(int dialog, int grid, const std::vector<std::array<int, 2>>& cells);
    // A user's choice of a tab page: returns the tab-change event to report, or an event of
    // no kind when that kind is not switched on or the page is already shown.
    Event user_show_page(int tab_dialog, int page);
    // The values empty number fields and cells read as.
    void set_empty_values(int integer, float single, double real);

    // --- Windows
    // Opens a window (a hidden root window when flags hold window_hidden and it is the first)
    // and makes it current; returns its identifier.
    int open_window(int flags, int width, int height, int menu, std::array<int, 4> toolbars,
                    const std::string& title);
    // Divides the current window into two panes without a split position: the first takes
    // its dialog's height (stacked) or width (side by side). Loads the named dialogs (a tab
    // dialog with its pages) unless loaded; 0 leaves a pane empty. Returns the two panes.
    std::array<int, 2> split_window(int style, int first_options, int second_options,
                                    int first_dialog, int second_dialog);
    void select_window(int id);
    int current_window() const { return current_window_; }
    const Window* window(int id) const;
    const std::map<int, Window>& windows() const { return windows_; }
    // Closes every window; the dialogs shown in panes stay loaded, hidden.
    void close_all_windows();
    ScreenSize screen_size() const { return presenter_->screen_size(); }
    // The status bar of the current window: part widths on the 0..9999 scale, -1 for the rest.
    void set_status_parts(const std::vector<int>& widths);
    // A text into a part (1 for the first) of the current window's status bar; trailing
    // blanks are dropped.
    void set_status_text(int part, const std::string& text);
    // Clears a window to its background colour.
    void clear_window(int id);

    // --- Events
    void enable_event(int kind) { enabled_events_.insert(kind); }
    bool event_enabled(int kind) const { return enabled_events_.count(kind) != 0; }
    // Every event starts a new user action (see message_box), also the events that the wait
    // of a dialog takes.
    Event wait_event();
    // Starts a new user action without an event wait.
    void begin_action() { informed_.begin_action(); }
    // Waits the given hundredths of a second while window messages are served.
    void wait_hundredths(int hundredths) { presenter_->pause(*this, hundredths * 10); }

    // --- File dialogs and documents
    // Shows the file dialog; after OK `name` holds the full path and true is returned,
    // after Cancel `name` is unchanged. Trailing blanks of the name are dropped, and with
    // file_add_extension a file name without a dot gets the first filter's extension, as the
    // dialog gives its default suffix. A save dialog with file_confirm_overwrite asks before
    // a file is replaced: the dialog about the name it gave, this routine about a name it
    // changed (the question of the Qt dialog: "keep.inp already exists." and "Do you want
    // to replace it?"); No shows the dialog again, offering the name. With file_keep_directory the
    // chosen file's directory becomes the current directory; without it the current one is
    // restored.
    bool select_file(const std::string& filter_list, int flags, std::string& name,
                     const std::string& title);
    // 1 when the last file dialog was closed with OK, else 0.
    int last_file_dialog_answer() const { return last_file_answer_; }
    // Opens a document in the desktop's viewer and returns at once; false when the file does
    // not exist or no viewer could open it.
    bool open_document(const std::string& path);

    // --- Drawing into a picture field of the current dialog
    // Makes that field the drawing surface; false (and no surface) when it is none.
    bool select_surface(int field);
    int surface_dialog() const { return surface_dialog_; }
    int surface_field() const { return surface_field_; }
    Surface* surface();
    Surface* surface(int dialog, int field);
    // The drawing area as fractions of the field, x from the left and y from the bottom.
    void set_area(float x1, float y1, float x2, float y2);
    // User units of the area; an empty or reversed range gives 0 .. 1 on that axis.
    void set_units(float x1, float y1, float x2, float y2);
    // A pixel of the surface (from its top left corner) in user units.
    std::array<float, 2> pixel_to_user(float px, float py) const;
    void clear_area();
    void set_line_width(int width) { state_.line_width = width; }
    void set_line_type(int type) { state_.line_type = type; }
    void set_colour(const std::string& name) { state_.colour = colour_by_name(name); }
    void set_colour(Colour colour) { state_.colour = colour; }
    // Font family and type, character cell width and height as fractions of the drawing
    // area; an absent value keeps its setting.
    void set_text_font(std::optional<int> family, std::optional<int> type,
                       std::optional<float> width, std::optional<float> height);
    void set_text_justification(Justify justify, bool centre_vertically);
    void set_text_angle(float degrees) { state_.text_angle = degrees; }
    void draw_line(float x1, float y1, float x2, float y2);
    void draw_marker(float x, float y, int marker);
    // An arrow whose tip is at (x, y), with a shaft of `length` pixels pointing away from
    // the tip opposite to `angle` (the direction of the arrow, degrees counter-clockwise
    // from +x), and a head of `head_size` pixels.
    void draw_arrow(float x, float y, float length, float angle, int head_type, float head_size);
    void draw_text(float x, float y, const std::string& text);
    // Polygons: how the next ones are filled (see FillStyle), and one through the points
    // (x[i], y[i]) of the shorter of the two lists, filled and outlined in the line settings.
    void set_fill(int style, int density, int direction);
    void draw_polygon(const std::vector<float>& x, const std::vector<float>& y);
    // The pen: move_to puts it at a point, line_to draws a line from it to a point and
    // leaves it there.
    void move_to(float x, float y);
    void line_to(float x, float y);
    // An integer right-aligned in a field of `width` characters, asterisks when it does not fit.
    void draw_integer(float x, float y, int value, int width);
    // Draws a PNG picture fitted into the whole field. A missing or unreadable file changes
    // nothing and returns false.
    bool load_image(const std::string& path);
    const DrawState& draw_state() const { return state_; }

    // --- Presentation graphs (kit/graph.h), drawn into the drawing area of the surface
    // A colour of the kit's table of 256 colours.
    void set_colour_number(int number) { state_.colour = colour_number(number); }
    // Starts an x-y line graph of `sets` data sets with up to `values` values each; every
    // set is drawn solid and black until its style is set.
    void start_line_graph(int sets, int values);
    // The plot rectangle as fractions of the drawing area, x from the left, y from the bottom.
    void set_graph_rectangle(float x1, float y1, float x2, float y2);
    // The values on the left, bottom, right and top edges of the plot rectangle; each axis
    // may run either way, and equal limits give it 0 to 1 (graph_axis_range).
    void set_graph_range(float left, float bottom, float right, float top);
    void set_graph_style(int set, int line_type, int colour_number);
    // The axes at their default places: the vertical one at x = 0 and the horizontal one
    // through the value 0, each at the nearer edge when 0 lies outside the range.
    void draw_graph_axes();
    // Lines across the plot at the numbers of the scale along `axis`, in a line type.
    void draw_graph_grid(GraphAxis axis, int line_type);
    // The scale of an axis; options: "T" tick marks on the axis, "N" numbers beside the plot.
    void draw_graph_scale(GraphAxis axis, const std::string& options);
    // Draws the next data set through (x[i], y[i]) for the first `count` values (no more than
    // the lists and the graph hold) in its style and the current line width. A set drawn
    // with no values draws nothing but is used up all the same.
    void draw_graph_set(const std::vector<float>& x, const std::vector<float>& y, int count);
    const GraphState& graph_state() const { return graph_; }

  private:
    Dialog* current();
    const Dialog* current() const;
    Field* current_field(int id);
    const Field* current_field(int id) const;
    const Grid* current_grid(int id) const;
    void add_item(DrawItem item);
    void load_pane_dialog(int id);

    Presenter* presenter_;
    std::map<int, std::unique_ptr<Dialog>> dialogs_;
    int current_ = 0;
    int empty_integer_ = 0;
    double empty_real_ = 0.0;

    std::map<int, Window> windows_;
    int next_window_id_ = 1;
    int current_window_ = 0;
    std::set<int> enabled_events_;
    int last_file_answer_ = 0;
    InformedInAction informed_;  // informing boxes shown in this action
    AnsweredForModel answered_;  // ... and answered for the model as it stands
    int unasked_redraws_ = 0;    // UnaskedRedraw objects alive
    friend class UnaskedRedraw;
    // What the grids of the loaded dialogs hold, every cell exactly: the model's state.
    std::string grid_state() const;

    int surface_dialog_ = 0, surface_field_ = 0;
    DrawState state_;
    GraphState graph_;
    // Adds a graph item placed in the plot rectangle of the current graph.
    void add_graph_item(DrawItem item);
};

// Marks its lifetime as a redraw that the user did not ask for as a command (a repaint, a
// resize, the view drawn again once a dialog has closed): the checks it repeats do not show
// the boxes of an unchanged model again (Kit::message_box).
class UnaskedRedraw {
  public:
    explicit UnaskedRedraw(Kit& kit) : kit_(kit) { ++kit_.unasked_redraws_; }
    ~UnaskedRedraw() { --kit_.unasked_redraws_; }
    UnaskedRedraw(const UnaskedRedraw&) = delete;
    UnaskedRedraw& operator=(const UnaskedRedraw&) = delete;

  private:
    Kit& kit_;
};

// The text of an integer right-aligned in `width` characters, or `width` asterisks when it
// does not fit.
std::string integer_field_text(int value, int width);

}  // namespace kit
