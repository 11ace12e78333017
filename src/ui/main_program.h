// The program's main routine: start-up, then the event loop until Exit.
#pragma once

#include "kit/kit.h"

namespace tarnovel {

// Runs the program on the kit and returns its exit status (0 after Exit, a close request or
// the terms of use refused).
int main_program(kit::Kit& kit);

}  // namespace tarnovel
