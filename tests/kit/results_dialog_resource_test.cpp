// The results dialog, "Results": every control with its place, the colours, bold titles, the mode
// buttons, the framed plot fields and the display forms of the value fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "kit/headless.h"
#include "resources/resource_ids.h"

namespace kit {
namespace {

using namespace tarnovel;  // the numbers of the program's resources

// Looks the spec up by its resource number on every call. It throws instead of returning null, so
// a test whose dialog is missing fails with a message rather than dereferencing nothing.
const DialogSpec& results_dialog() {
    const DialogSpec* d = find_dialog_spec(results_dialog_id);
    if (d == nullptr) throw std::runtime_error("the results dialog is not a resource");
    return *d;
}

// Searches the results dialog's fields in resource order and returns the first with this id. It
// throws with the id in the text when none matches, so a test that names an absent control fails
// loudly.
const FieldSpec& control(int id) {
    for (const FieldSpec& f : results_dialog().fields)
        if (f.id == id) return f;
    throw std::runtime_error("no control " + std::to_string(id));
}

TEST(ResultsDialogResource, CaptionSizeAndFont) {
    const DialogSpec& d = results_dialog();
    EXPECT_EQ(d.caption, "Results");
    EXPECT_EQ(d.width, 561);
    EXPECT_EQ(d.height, 371);
    EXPECT_EQ(d.font, "MS Sans Serif");
    EXPECT_EQ(d.font_points, 8);
    EXPECT_TRUE(d.close_box);
}

// One expected row of the resource: id, kind, initial text and the rectangle, compared member by
// member with the FieldSpec at the same index.
struct Control {
    int id;
    FieldKind kind;
    const char* text;
    int x, y, width, height;
};

// Short names for the field kinds, so that each control of the table below fits on one row.
constexpr FieldKind group = FieldKind::group_box, radio = FieldKind::radio_button,
                    check = FieldKind::check_box, label = FieldKind::label, real = FieldKind::real,
                    picture = FieldKind::graphics, button = FieldKind::push_button;

// Kept in the same order as the resource's fields, because the test below pairs them by index.
// Inserting, removing or moving a control in the resource needs the same change here. Titles and
// labels without a named constant appear as their bare ids, and the text of a value field is its
// initial text, such as "0.0000".
const Control controls[] = {
    {1102, group, "Eigenmodes", 10, 8, 310, 48},
    {mode_button_LT, radio, "LT", 15, 20, 65, 14},
    {mode_button_T, radio, "T", 90, 20, 65, 14},
    {mode_button_BKy, radio, "BKy", 170, 20, 65, 14},
    {mode_button_BKz, radio, "BKz", 249, 20, 65, 14},
    {box_v, check, "v(x)", 14, 38, 40, 14},
    {box_w, check, "w(x)", 64, 38, 40, 14},
    {box_phi_x, check, "phi_x(x)", 117, 38, 40, 14},
    {box_phi_y, check, "phi_y(x)", 171, 38, 40, 14},
    {box_phi_z, check, "phi_z(x)", 222, 38, 40, 14},
    {box_phi_x_prime, check, "phi_x'(x)", 272, 38, 40, 14},
    {1116, group, "Displacements", 336, 8, 64, 48},
    {1117, label, "1st Order", 348, 23, 40, 8},
    {box_deflection, check, "w(x) [mm]", 348, 38, 45, 14},
    {mode_shape_field, picture, "", 10, 64, 400, 125},
    {1118, group, "Normal Forces - Shear Forces - Bending Moments 1st Order", 10, 196, 310, 35},
    {box_Nx, check, "Nx(x) [kN]", 17, 212, 80, 14},
    {box_Vz, check, "Vz(x) [kN]", 123, 212, 80, 14},
    {box_My, check, "My(x) [kNm]", 233, 212, 80, 14},
    {internal_force_field, picture, "", 10, 238, 400, 125},
    {1049, group, "Critical Load Factors", 418, 8, 140, 108},
    {1065, label, "Lateral Torsional Buckling (LT)", 422, 30, 60, 16},
    {field_mu_LT, real, "0.0000", 490, 32, 60, 14},
    {1105, label, "Torsional Buckling  (T)", 422, 54, 60, 16},
    {field_mu_T, real, "0.0000", 490, 53, 60, 14},
    {1066, label, "Flexural Buckling y-axis (BKy)", 422, 74, 60, 16},
    {field_mu_BKy, real, "0.0000", 490, 74, 60, 14},
    {1106, label, "Flexural Buckling z-axis (BKz)", 422, 95, 60, 16},
    {field_mu_BKz, real, "0.0000", 490, 95, 60, 14},
    {1068, label, "Total Length         [mm]", 422, 122, 60, 17},
    {field_total_length, real, "0.0", 490, 123, 60, 14},
    {1069, label, "maximum eps_T", 422, 144, 60, 14},
    {field_max_eps, real, "0.000", 490, 143, 60, 14},
    {1098, group, "Results Theory 1st Order", 422, 174, 134, 172},
    {1099, label, "min/max w", 435, 198, 40, 8},
    {field_w_min, real, "0.0000", 490, 187, 60, 14},
    {field_w_max, real, "0.0000", 490, 205, 60, 14},
    {1089, label, "min/max Nx", 435, 239, 40, 8},
    {field_Nx_min, real, "0.000", 490, 226, 60, 14},
    {field_Nx_max, real, "0.000", 490, 244, 60, 14},
    {1090, label, "min/max Vz", 435, 277, 40, 8},
    {field_Vz_min, real, "0.000", 490, 266, 60, 14},
    {field_Vz_max, real, "0.000", 490, 284, 60, 14},
    {1091, label, "min/max My", 435, 316, 40, 8},
    {field_My_min, real, "0.000", 490, 305, 60, 14},
    {field_My_max, real, "0.000", 490, 324, 60, 14},
    {results_cancel_button, button, "Cancel", 440, 351, 40, 14},
    {results_refresh_button, button, "Refresh", 495, 351, 40, 14},
};

TEST(ResultsDialogResource, EveryControlInItsPlace) {
    const DialogSpec& d = results_dialog();
    // Asserting the count first keeps the indexed loop from reading past the end of either list.
    ASSERT_EQ(d.fields.size(), std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
        const Control& c = controls[i];
        const FieldSpec& f = d.fields[i];
        // Labels each failing comparison with the control's id, because a row's index alone is
        // hard to trace back.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(f.id, c.id);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.text, c.text);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
    }
    // Refresh is the default button and Cancel is not.
    EXPECT_TRUE(control(results_refresh_button).is_default);
    EXPECT_FALSE(control(results_cancel_button).is_default);
}

TEST(ResultsDialogResource, TitlesAndCentring) {
    // Bold goes to the five group boxes and label 1117. The last loop requires every other field
    // not to be bold, so exactly this set is bold. Group box 1116 is bold but not centred.
    for (int id : {1049, 1098, 1102, 1116, 1118, 1117}) EXPECT_TRUE(control(id).bold) << id;
    for (int id : {1102, 1118, 1049, 1098, 1065, 1105, 1066, 1106, 1068, 1069, 1117})
        EXPECT_TRUE(control(id).centred) << id;
    for (int id : {1116, 1099, 1089, 1090, 1091}) EXPECT_FALSE(control(id).centred) << id;
    for (const FieldSpec& f : results_dialog().fields)
        if (f.kind != FieldKind::group_box && f.id != 1117) {
            EXPECT_FALSE(f.bold) << f.id;
        }
}

// Only LT starts the group and only LT is checked, so the four buttons form one group that opens
// with LT set. No check box starts checked.
TEST(ResultsDialogResource, ThePushLikeModeButtonsFormOneGroupWithLTSet) {
    for (int id : {mode_button_LT, mode_button_T, mode_button_BKy, mode_button_BKz}) {
        EXPECT_TRUE(control(id).push_like) << id;
        EXPECT_EQ(control(id).group_start, id == mode_button_LT) << id;
        EXPECT_EQ(control(id).checked, id == mode_button_LT) << id;
    }
    for (const FieldSpec& f : results_dialog().fields)
        if (f.kind == FieldKind::check_box) {
            EXPECT_FALSE(f.checked) << f.id;
        }
}

TEST(ResultsDialogResource, CheckBoxesTakeTheHueOfTheirCurves) {
    // Some hues are shared: w(x) and Nx(x) are both {0, 128, 0}, v(x) and Vz(x) are {0, 0, 255},
    // and phi_x(x) and My(x) are {255, 0, 0}. The LT button is the one control outside the check
    // boxes with a text colour.
    const std::map<int, RGB> colours = {
        {box_v, {0, 0, 255}},         {box_phi_x, {255, 0, 0}},   {box_w, {0, 128, 0}},
        {box_phi_y, {0, 255, 255}},   {box_phi_z, {255, 255, 0}}, {box_phi_x_prime, {255, 0, 255}},
        {box_Nx, {0, 128, 0}},        {box_Vz, {0, 0, 255}},      {box_My, {255, 0, 0}},
        {mode_button_LT, {0, 191, 0}}};
    for (const FieldSpec& f : results_dialog().fields) {
        SCOPED_TRACE(f.id);
        const auto it = colours.find(f.id);
        // A field must have a text colour exactly when it is listed, so an extra colour on any
        // other control fails too.
        ASSERT_EQ(f.has_text_colour, it != colours.end());
        if (it == colours.end()) continue;
        EXPECT_EQ(f.text_colour.r, it->second.r);
        EXPECT_EQ(f.text_colour.g, it->second.g);
        EXPECT_EQ(f.text_colour.b, it->second.b);
    }
    const FieldSpec& lt = control(mode_button_LT);
    // Only the LT button has a background: green at 255, with red plus blue adding to 0.
    ASSERT_TRUE(lt.has_background);
    EXPECT_EQ(lt.background.g, 255);
    EXPECT_EQ(lt.background.r + lt.background.b, 0);
    for (const FieldSpec& f : results_dialog().fields)
        if (f.id != mode_button_LT) {
            EXPECT_FALSE(f.has_background) << f.id;
        }
}

// Loading the dialog must create a drawing surface for exactly the two framed plot fields. For
// every other field, surface returns null.
TEST(ResultsDialogResource, BothPlotsAreFramedDrawingSurfaces) {
    HeadlessPresenter presenter;
    Kit kit(presenter);
    ASSERT_TRUE(kit.load_dialog(results_dialog_id));
    for (const FieldSpec& f : results_dialog().fields) {
        const bool plot = f.id == mode_shape_field || f.id == internal_force_field;
        EXPECT_EQ(f.framed, plot) << f.id;
        EXPECT_EQ(kit.surface(results_dialog_id, f.id) != nullptr, plot) << f.id;
    }
}

TEST(ResultsDialogResource, ValueFieldsAreReadOnlyRightAlignedInTheirDisplayForms) {
    struct Form {
        std::set<int> ids;
        DisplayFormat format;
    };
    // Each form lists its fields with notation, width and digits. For example, the four load
    // factors use general notation, 16 wide, with 5 digits.
    const Form forms[] = {
        {{field_mu_LT, field_mu_T, field_mu_BKy, field_mu_BKz}, {Notation::general, 16, 5}},
        {{field_total_length}, {Notation::fixed, 12, 1}},
        {{field_max_eps}, {Notation::fixed, 12, 3}},
        {{field_w_min, field_w_max}, {Notation::fixed, 16, 4}},
        {{field_Nx_min, field_Nx_max, field_Vz_min, field_Vz_max, field_My_min, field_My_max},
         {Notation::fixed, 16, 3}}};
    // The ids are distinct across the forms. So if every listed id is a real field, a count equal
    // to the number of real fields means no real field was left out.
    int seen = 0;
    for (const Form& form : forms)
        for (int id : form.ids) {
            const FieldSpec& f = control(id);
            SCOPED_TRACE(id);
            // Every value field is disabled, right-aligned and has no range.
            EXPECT_FALSE(f.enabled);
            EXPECT_TRUE(f.right_aligned);
            EXPECT_FALSE(f.ranged);
            EXPECT_EQ(f.format.notation, form.format.notation);
            EXPECT_EQ(f.format.width, form.format.width);
            EXPECT_EQ(f.format.digits, form.format.digits);
            ++seen;
        }
    int number_fields = 0;
    // The bool comparison adds 1 for each field of kind real.
    for (const FieldSpec& f : results_dialog().fields) number_fields += f.kind == FieldKind::real;
    EXPECT_EQ(seen, number_fields);
}

// The load factors can be anything from tiny to infinite: each must stay readable in the
// field's 16 characters, never a row of asterisks.
TEST(ResultsDialogResource, LoadFactorsOfEverySizeStayReadable) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* part;  // what the text must show
    };
    // Each part is only a substring that the text must contain, so the exact layout, such as the
    // exponent form, is left to field_text. Example: 1.23456 with 5 significant digits rounds to
    // 1.2346, and 12.5 shows as 12.500.
    const Case cases[] = {{1.23456, "1.2346"},  {12.5, "12.500"},  {123456789.0, "12346"},
                          {-0.0001234, "1234"}, {1e-12, "E-11"},   {1e300, "301"},
                          {-4.2e-300, "-0.42"}, {inf, "Infinity"}, {-inf, "-Infinity"},
                          {0.0, "0.0000"}};
    // Uses the LT field's spec; the four load-factor fields share one format, as the test above
    // checks.
    const FieldSpec& f = control(field_mu_LT);
    for (const Case& c : cases) {
        const std::string text = field_text(f, c.value);
        SCOPED_TRACE(c.value);
        // The text may be at most 16 bytes long, the field's width, and may hold no asterisk.
        EXPECT_LE(text.size(), 16u) << text;
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
        EXPECT_NE(text.find(c.part), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace kit
