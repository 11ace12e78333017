/*
 * Maps a tab page's dialog id to its picture file and loads that picture, then the two logos, from
 * the start directory into the picture pane's fields.
 */
#include "ui/tab_picture.h"

namespace tarnovel {

std::string page_picture_name(int page_id) {
    switch (page_id) {
        case beams_page_id:
            return "system.png";
        case materials_page_id:
            return "material.png";
        case sections_page_id:
            return "section.png";
        case supports_page_id:
            return "support.png";
        case node_springs_page_id:
            return "spring_p.png";
        case beam_springs_page_id:
            return "spring_e.png";
        case node_loads_page_id:
            return "load_p.png";
        case beam_loads_page_id:
            return "load_e.png";
        // Any id without a case of its own, 0 among them, gets the default picture.
        default:
            return "Tarnovel_Default.png";
    }
}

void load_start_dir_picture(Program& program, int field, const std::string& name) {
    kit::Kit& kit = program.kit;
    // The image is loaded only when the field can be selected as a surface; otherwise the call
    // does nothing.
    if (kit.select_surface(field)) kit.load_image(start_dir_path(program, name));
}

void show_tab_picture(Program& program, int page_id) {
    // The three fields belong to the picture pane's dialog, so it must be current before they are
    // loaded.
    program.kit.select_dialog(picture_pane_dialog_id);
    load_start_dir_picture(program, page_picture_field, page_picture_name(page_id));
    load_start_dir_picture(program, first_logo_field, "unilogo.png");
    load_start_dir_picture(program, second_logo_field, "welmlogo.png");
}

}  // namespace tarnovel
