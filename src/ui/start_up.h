// The program's start-up: the splash, the main window with its menu, toolbar, status bar
// and three panes, the terms of use and the first drawing of the system view.
#pragma once

#include <string>

#include "kit/kit.h"
#include "ui/program.h"

namespace tarnovel {

// The current directory, or "" when it cannot be taken or is longer than 256 characters.
std::string take_start_dir();

// The inside size of the main window: 80% of the screen in single precision, truncated,
// at most 1024 x 650.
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
