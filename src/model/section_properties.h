// Section values of a mono-symmetric I-section from its seven plate dimensions.
#pragma once

#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Checks the dimensions of section isec (section_data columns 1-7, mm) and, when they are
// valid, writes A, Iy, Iz, Iw, It, im, zm, beta_w, zs into columns 8-16. An invalid section
// gets its error box(es), error_flag set and keeps columns 8-16; unusual flange proportions
// get the warning box and are computed all the same. A number outside 1..20 reads as a
// row of zeros and so fails the check.
void section_properties(kit::UserPort& user, Model& model, int isec, bool& error_flag);

// "Incorrect data section No. " + isec in 5 characters; caption "ERROR"; sets error_flag.
void msg_section_data(kit::UserPort& user, bool& error_flag, int isec);

// "Ratio tflange/tw out of Limits - Section No. " + isec in 3 characters + 2 blanks.
void msg_flange_ratio(kit::UserPort& user, int isec);

}  // namespace tarnovel
