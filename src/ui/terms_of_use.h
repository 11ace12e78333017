// The terms of use, asked once at start-up before the program can be used.
#pragma once

#include "ui/program.h"

namespace tarnovel {

// Shows the terms of use and waits for one of its two buttons; every other event is
// dropped. Returns true for "ACCEPT", false for "Exit Tarnovel".
bool ask_terms_of_use(Program& program);

}  // namespace tarnovel
