// The check of a solve that every support, spring and load row names a part of the member:
// a row the analyses cannot place would otherwise be ignored and its load or support lost
// from a result shown as a success.
#pragma once

#include "kit/user_port.h"
#include "model/model.h"

namespace tarnovel {

// Shows one box (caption "ERROR", stop icon) for each row whose point is not a point of the
// member or whose beam matches no beam, naming the kind of item and the number; returns
// error_flag set when any row failed. Sets entity_name as the model check does.
void check_member_rows(kit::UserPort& user, Model& model, bool& error_flag);

}  // namespace tarnovel
