// The program's start-up: the splash, the main window with its menu, toolbar, status bar
// and three panes, the terms of use and the first drawing of the system view.
#pragma once

#include <string>

#include "kit/kit.h"
#include "ui/program.h"

namespace tarnovel {

// The current directory, or "" when it cannot be taken or is longer than 256 characters.
std::string take_start_dir();

// The main window's full inside size, which its panes are laid out for, and the smallest
// screen that holds it whole with the window's frame, menu bar and a desktop panel.
constexpr kit::PixelSize full_window_size{1024, 650};
constexpr kit::ScreenSize full_size_screen{1024, 768};

// The inside size of the main window: the full size in each direction where the screen
// holds it (full_size_screen), else 80% of the screen in single precision, truncated.
kit::PixelSize main_window_size(kit::ScreenSize screen);

// "Program Tarnovel " and the version.
std::string main_window_title(const std::string& version_text);

// Shows the splash picture for two seconds in a hidden root window, then closes both.
void show_splash(Program& program);

// Opens the main window, divides it into its three panes and sets the identifiers.
void open_main_window(Program& program);

// Runs the start-up to the first drawing of the system view. Returns false when the terms
// of use were refused; every window has been closed then.
bool start_program(Program& program);

}  // namespace tarnovel
