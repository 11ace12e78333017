// A program over the headless kit with the input tables and the system view's dialog loaded
// and a window for the system-view pane, with helpers that read what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit_fixture.h"
#include "resources/resource_ids.h"
#include "ui/program.h"

namespace tarnovel::testing {

// A text without its leading and trailing blanks.
inline std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The texts of drawn items, trimmed.
inline std::vector<std::string> texts_of(const std::vector<kit::DrawItem>& items) {
    std::vector<std::string> texts;
    for (const kit::DrawItem& item : items) texts.push_back(trimmed(item.text));
    return texts;
}

// Where an item should stand: x in user units, y in pixels from y = 0 (up positive).
struct Place {
    float x;
    float y_pixels;
};

inline void expect_places(const std::vector<kit::DrawItem>& items, const std::vector<Place>& places,
                          float py) {
    ASSERT_EQ(items.size(), places.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_FLOAT_EQ(items[i].x1, places[i].x);
        EXPECT_NEAR(items[i].y1, places[i].y_pixels * py, 1e-5);
    }
}

class ProgramTest : public KitTest {
  protected:
    ProgramTest() {
        loaded_system_view = kit.load_dialog(system_view_dialog_id);
        program.main_window_id = kit.open_window(kit::window_status_bar, 1000, 650, 0, {}, "Test");
        program.system_pane_id = program.main_window_id;
    }

    void SetUp() override {
        ASSERT_TRUE(loaded_system_view) << "the system view's dialog is not a resource";
    }

    void set_check(int field, bool on) {
        kit.select_dialog(system_view_dialog_id);
        kit.put_checked(field, on);
    }

    // Everything drawn into the system view's surface since its last clear, clears left out.
    std::vector<kit::DrawItem> drawn_items() {
        std::vector<kit::DrawItem> items;
        const kit::Surface* surface = kit.surface(system_view_dialog_id, system_drawing_field);
        if (surface == nullptr) return items;
        for (const kit::DrawItem& item : surface->items)
            if (item.op != kit::DrawOp::clear) items.push_back(item);
        return items;
    }

    // The items of one kind and colour, in the order drawn.
    static std::vector<kit::DrawItem> of(const std::vector<kit::DrawItem>& items, kit::DrawOp op,
                                         const char* colour) {
        std::vector<kit::DrawItem> out;
        for (const kit::DrawItem& item : items)
            if (item.op == op && item.colour == kit::colour_by_name(colour)) out.push_back(item);
        return out;
    }

    // The height of one pixel of the current surface in user units, as the units stand.
    float py() const {
        const auto a = kit.pixel_to_user(0, 0);
        const auto b = kit.pixel_to_user(1, 1);
        return std::fabs(b[1] - a[1]);
    }

    std::string field_text(int field) {
        const kit::Dialog* d = kit.dialog(system_view_dialog_id);
        const kit::Field* f = d ? d->field(field) : nullptr;
        return f ? trimmed(f->text) : std::string("<no field>");
    }

    Program program{kit};
    bool loaded_system_view = false;
};

}  // namespace tarnovel::testing
