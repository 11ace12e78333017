// The tab dialog and its eight input-table pages. Each grid's columns come from a column
// template (its number is kept in the grid) with their display formats and ranges.
#include "resources/dialogs/field_builders.h"
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

// A page fills the inside of the tab control below its row of tabs.
constexpr int page_width = 448;
// page() makes every grid 8 units shorter than this, so each grid is 176 units tall on every page.
constexpr int page_height = 184;

// An integer column has no display format and no lower bound of zero, and its last value is 0;
// only the text column Profil sets that value, to 15.
ColumnSpec integer_column(const char* heading, int width) {
    return ColumnSpec{heading, CellType::integer, width, {}, false, 0};
}

// The notation, w and d together form the display format. at_least_zero is passed into the spec as
// it is: the stiffness columns of the two spring pages set it, while the offset columns such as
// z_Cv and z_S do not.
ColumnSpec real_column(const char* heading, int width, Notation notation, int w, int d,
                       bool at_least_zero = false) {
    return ColumnSpec{heading, CellType::real, width, {notation, w, d}, at_least_zero, 0};
}

// Most real columns use fixed notation. Only Poisson (kit default notation, w and d both 0) and
// Cwarp (general notation) call real_column directly.
ColumnSpec fixed(const char* heading, int width, int w, int d, bool at_least_zero = false) {
    return real_column(heading, width, Notation::fixed, w, d, at_least_zero);
}

// The grid's width on its page: the columns with room for a scroll bar, or less where
// buttons or labels stand beside it (the grid then scrolls sideways).
int grid_width(int page_id) {
    // Where nothing stands beside a grid, its width is the sum of its column widths plus 12 for
    // the scroll bar. For example, Beams has 40+60+50+50 = 200, so its grid is 212. The loads EL
    // page falls to the default, 232 = 220 + 12. Sections (columns 385, grid 364) and Springs N
    // (columns 455, grid 440) are narrower than their columns, so those grids scroll sideways.
    switch (page_id) {
        case tarnovel::beams_page_id:
            return 212;
        case tarnovel::materials_page_id:
            return 232;
        case tarnovel::sections_page_id:
            return 364;
        case tarnovel::supports_page_id:
            return 262;
        case tarnovel::node_springs_page_id:
            return 440;
        case tarnovel::beam_springs_page_id:
            return 412;
        case tarnovel::node_loads_page_id:
            return 292;
        default:
            return 232;
    }
}

// The grid's width and height are always overwritten here, so any width or height the GridSpec
// held has no effect. The extras become the page's whole field list.
DialogSpec page(int id, const char* caption, GridSpec grid, std::vector<FieldSpec> extras = {}) {
    grid.width = grid_width(id);
    grid.height = page_height - 8;
    DialogSpec d;
    d.id = id;
    d.caption = caption;
    d.width = page_width;
    d.height = page_height;
    d.grids.push_back(std::move(grid));
    d.fields = std::move(extras);
    return d;
}

}  // namespace

void add_input_table_dialogs(DialogMap& dialogs) {
    // The id is copied before the move so that the map key does not depend on the order in which
    // the two sides are evaluated. A later registration with the same id replaces the earlier one.
    auto register_dialog = [&dialogs](DialogSpec d) {
        const int id = d.id;
        dialogs[id] = std::move(d);
    };
    register_dialog(
        page(tarnovel::beams_page_id, "Beams",
             GridSpec{tarnovel::beams_grid_id,
                      20,
                      120,
                      {integer_column("Beam No.", 40), fixed("Length [mm]", 60, 10, 1),
                       integer_column("Section No.", 50), integer_column("Material No.", 50)}}));
    register_dialog(page(tarnovel::materials_page_id, "Materials",
                         GridSpec{tarnovel::materials_grid_id,
                                  20,
                                  126,
                                  {integer_column("Mat. No.", 40), fixed("E-Modul [MPa]", 60, 9, 1),
                                   real_column("Poisson", 60, Notation::kit_default, 0, 0),
                                   fixed("fy [MPa]", 60, 6, 1)}}));
    // This is the only text column and is spelled out in full because no builder makes text
    // columns. Its last value, 15, is the same length with which the section-database fuzzer reads
    // the names back through get_text.
    ColumnSpec profile{"Profil", CellType::text, 70, {}, false, 15};
    register_dialog(page(
        tarnovel::sections_page_id, "Sections",
        GridSpec{
            tarnovel::sections_grid_id,
            20,
            102,
            {integer_column("Sec. No.", 35), profile, fixed("bo [mm]", 40, 6, 1),
             fixed("to [mm]", 40, 6, 1), fixed("hw [mm]", 40, 6, 1), fixed("tw [mm]", 40, 6, 1),
             fixed("bu [mm]", 40, 6, 1), fixed("tu [mm]", 40, 6, 1), fixed("r [mm]", 40, 6, 1)}},
        {push_button(tarnovel::button_read_database, "Read Database", 374, 20, 70, 14),
         push_button(tarnovel::button_plot_section, "Plot Section", 374, 40, 70, 14)}));
    // The two labels at x 320 stand right of the 262-unit grid. They explain the 0 and 1 codes of
    // its seven constraint columns, u to phi_x'.
    register_dialog(page(
        tarnovel::supports_page_id, "Supports",
        GridSpec{tarnovel::supports_grid_id,
                 21,
                 110,
                 {integer_column("Pnt. No.", 40), integer_column("u", 30), integer_column("v", 30),
                  integer_column("w", 30), integer_column("phi_x", 30), integer_column("phi_y", 30),
                  integer_column("phi_z", 30), integer_column("phi_x'", 30)}},
        {make_field(1003, FieldKind::label, "0 = free", 320, 20, 60, 10),
         make_field(1004, FieldKind::label, "1 = fix", 320, 34, 60, 10)}));
    // This page has no extras, so at 440 units its grid almost fills the 448-unit page.
    register_dialog(page(
        tarnovel::node_springs_page_id, "Springs N",
        GridSpec{
            tarnovel::node_springs_grid_id,
            21,
            112,
            {integer_column("Pnt.No.", 40), fixed("Cw [kN/m]", 70, 12, 3, true),
             fixed("Cv [kN/m]", 70, 12, 3, true), fixed("z_Cv [mm]", 60, 10, 2),
             fixed("Cphi_x [kNm/rad]", 70, 12, 3, true), fixed("Cphi_y [kNm/rad]", 70, 12, 3, true),
             real_column("Cwarp [kNm^3/rad]", 75, Notation::general, 12, 3, true)}}));
    register_dialog(
        page(tarnovel::beam_springs_page_id, "Springs EL",
             GridSpec{tarnovel::beam_springs_grid_id,
                      20,
                      114,
                      {integer_column("Beam No.", 40), fixed("cw [kN/m^2]", 60, 15, 2, true),
                       fixed("cv [kN/m^2]", 60, 15, 2, true), fixed("z_cv [mm]", 60, 12, 2),
                       fixed("cphi_x [kN/rad]", 60, 15, 2, true), fixed("S [kN]", 60, 12, 2, true),
                       fixed("z_S [mm]", 60, 10, 2)}}));
    register_dialog(page(tarnovel::node_loads_page_id, "Loads N",
                         GridSpec{tarnovel::node_loads_grid_id,
                                  21,
                                  108,
                                  {integer_column("Pnt.No.", 40), fixed("Fx [kN]", 60, 10, 2),
                                   fixed("Fz [kN]", 60, 10, 2), fixed("z_Fz [mm]", 60, 7, 1),
                                   fixed("My [kNm]", 60, 10, 2)}}));
    register_dialog(page(tarnovel::beam_loads_page_id, "Loads EL",
                         GridSpec{tarnovel::beam_loads_grid_id,
                                  20,
                                  124,
                                  {integer_column("Beam No.", 40), fixed("qx [kN/m]", 60, 12, 3),
                                   fixed("qz [kN/m]", 60, 12, 3), fixed("z_qz [mm]", 60, 6, 1)}}));

    // No caption is set on the tab dialog. Its tab control (452 by 200) almost fills the 455 by
    // 201 dialog.
    DialogSpec tabs;
    tabs.id = tarnovel::tab_dialog_id;
    tabs.width = 455;
    tabs.height = 201;
    tabs.fields.push_back(
        make_field(tarnovel::tab_control_id, FieldKind::tab_control, "", 0, 0, 452, 200));
    // The tabs follow the order of this list. Each id names one of the eight pages registered
    // above.
    tabs.pages = {tarnovel::beams_page_id,        tarnovel::materials_page_id,
                  tarnovel::sections_page_id,     tarnovel::supports_page_id,
                  tarnovel::node_springs_page_id, tarnovel::beam_springs_page_id,
                  tarnovel::node_loads_page_id,   tarnovel::beam_loads_page_id};
    // The tab dialog is registered last and refers to its pages only by their ids.
    register_dialog(std::move(tabs));
}

}  // namespace kit
