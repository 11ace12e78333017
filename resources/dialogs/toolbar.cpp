// Toolbar 30101 of the main window: the file commands, Solve, and Model Status with Help,
// in three groups. Each button sends the command of its menu item and shows that command's
// string-table text as its tooltip. The images are drawn one character a pixel.
#include "resources/dialogs/registry.h"

namespace kit {
namespace {

using Image = std::vector<std::string>;

// One image row a line, so that the images can be seen as drawn.
// clang-format off
Image blank_page() {
    return {
        "................",
        "...kkkkkkkk.....",
        "...kwwwwwwkk....",
        "...kwwwwwwkgk...",
        "...kwwwwwwkkkk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "...kkkkkkkkkkk..",
        "................",
    };
}

// The back of the folder in a deep yellow, its front flap opened towards the viewer.
Image open_folder() {
    return {
        "................",
        "................",
        ".kkkk...........",
        "kyyyyk..........",
        "kyyyyykkkkkkk...",
        "kyyyyyyyyyyyk...",
        "kyyykkkkkkkkkkkk",
        "kyykllllllllllk.",
        "kyykllllllllllk.",
        "kykllllllllllk..",
        "kykllllllllllk..",
        "kkllllllllllk...",
        "kkllllllllllk...",
        "kkkkkkkkkkkk....",
        "................",
        "................",
    };
}

// Metal shutter with its window at the top, the paper label at the bottom.
Image diskette() {
    return {
        "................",
        ".kkkkkkkkkkkk...",
        ".kbbgggggggbbk..",
        ".kbbggggkkgbbbk.",
        ".kbbggggkkgbbbk.",
        ".kbbgggggggbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbwwwwwwwwwwbk.",
        ".kbwwwwwwwwwwbk.",
        ".kbwddddddddwbk.",
        ".kbwwwwwwwwwwbk.",
        ".kbwddddddddwbk.",
        ".kbwwwwwwwwwwbk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    };
}

// A navy diskette behind, and up to the right of, a blue one.
Image two_diskettes() {
    return {
        ".....kkkkkkkkkk.",
        ".....knngggggnnk",
        ".....knnggkggnnk",
        ".....knngggggnnk",
        ".....knnnnnnnnnk",
        "kkkkkkkkkkkwwwnk",
        "kbbgggggbbkddwnk",
        "kbbggkggbbkwwwnk",
        "kbbgggggbbkddwnk",
        "kbbbbbbbbbkwwwnk",
        "kbwwwwwwwbkkkkkk",
        "kbwdddddwbk.....",
        "kbwwwwwwwbk.....",
        "kbwdddddwbk.....",
        "kbwwwwwwwbk.....",
        "kkkkkkkkkkk.....",
    };
}

// Display at the top, four rows of keys below, the right-hand column in red.
Image pocket_calculator() {
    return {
        "..kkkkkkkkkkkk..",
        "..kggggggggggk..",
        "..kgkkkkkkkkgk..",
        "..kgkeeeeeekgk..",
        "..kgkeeeeeekgk..",
        "..kgkkkkkkkkgk..",
        "..kggggggggggk..",
        "..kgddgddgrrgk..",
        "..kggggggggggk..",
        "..kgddgddgrrgk..",
        "..kggggggggggk..",
        "..kgddgddgrrgk..",
        "..kggggggggggk..",
        "..kgddgddgrrgk..",
        "..kggggggggggk..",
        "..kkkkkkkkkkkk..",
    };
}

Image information_sign() {
    return {
        ".....nnnnnn.....",
        "...nnbbbbbbnn...",
        "..nbbbbbbbbbbn..",
        ".nbbbbbwwbbbbbn.",
        ".nbbbbbwwbbbbbn.",
        "nbbbbbbbbbbbbbbn",
        "nbbbbbwwwbbbbbbn",
        "nbbbbbbwwbbbbbbn",
        "nbbbbbbwwbbbbbbn",
        "nbbbbbbwwbbbbbbn",
        "nbbbbbbwwbbbbbbn",
        ".nbbbbwwwwbbbbn.",
        ".nbbbbbbbbbbbbn.",
        "..nbbbbbbbbbbn..",
        "...nnbbbbbbnn...",
        ".....nnnnnn.....",
    };
}

Image question_sign() {
    return {
        ".....DDDDDD.....",
        "...DDGGGGGGDD...",
        "..DGGGGGGGGGGD..",
        ".DGGGGwwwwGGGGD.",
        ".DGGGwwGGwwGGGD.",
        "DGGGGGGGGwwGGGGD",
        "DGGGGGGGwwGGGGGD",
        "DGGGGGGwwGGGGGGD",
        "DGGGGGGwwGGGGGGD",
        "DGGGGGGGGGGGGGGD",
        "DGGGGGGwwGGGGGGD",
        ".DGGGGGwwGGGGGD.",
        ".DGGGGGGGGGGGGD.",
        "..DGGGGGGGGGGD..",
        "...DDGGGGGGDD...",
        ".....DDDDDD.....",
    };
}

// clang-format on

std::vector<std::pair<char, RGB>> toolbar_palette() {
    return {
        {'k', {0, 0, 0}},       {'w', {255, 255, 255}}, {'g', {192, 192, 192}},
        {'d', {128, 128, 128}}, {'y', {224, 168, 32}},  {'l', {255, 224, 120}},
        {'b', {32, 80, 200}},   {'n', {0, 0, 128}},     {'e', {176, 216, 168}},
        {'r', {208, 40, 40}},   {'G', {0, 160, 64}},    {'D', {0, 96, 32}},
    };
}

ToolButtonSpec button(int command, int image) {
    return ToolButtonSpec{command, image};
}

ToolButtonSpec separator() {
    return ToolButtonSpec{0, 0};
}

}  // namespace

ToolbarSpec make_main_toolbar() {
    ToolbarSpec t;
    t.id = tarnovel::main_toolbar_id;
    t.images = {blank_page(),        open_folder(),      diskette(),     two_diskettes(),
                pocket_calculator(), information_sign(), question_sign()};
    t.buttons = {button(tarnovel::command_new, 0),
                 button(tarnovel::command_open, 1),
                 button(tarnovel::command_save, 2),
                 button(tarnovel::command_save_as, 3),
                 separator(),
                 button(tarnovel::command_solve, 4),
                 separator(),
                 button(tarnovel::command_model_status, 5),
                 button(tarnovel::command_help, 6)};
    t.palette = toolbar_palette();
    return t;
}

}  // namespace kit
