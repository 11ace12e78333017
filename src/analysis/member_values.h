// The check of a solve that the member can mean something: every beam has a length, a
// section and a material of the tables, every material a stiffness and a positive shear
// modulus, no section a negative plate. Without it such a model gives load factors that look
// like any other (a negative length or E gives the factor of the positive one), or a
// message that names no cause.
#pragma once

#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Over the rows in use of the model arrays as last filled: shows one box (caption "ERROR",
// stop icon) for each value that makes the model meaningless, in the words that its cell
// uses to refuse it (meaningless_value_text), and for each Section No. or Material No. of a
// beam that names no row of its table ("Meaningless value: Beams, row 2, column Section No.
// must name a row of Sections, a number from 1 to 3"); sets error_flag when there was any.
void check_member_values(kit::UserPort& user, const Model& model, bool& error_flag);

}  // namespace tarnovel
