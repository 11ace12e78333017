// The Model Status dialog: the eight table counts, read-only, until the user closes it.
#pragma once

#include "kit/kit.h"
#include "model/model.h"

namespace tarnovel {

// Shows the counts of the model (as the last check counted them) modally.
void show_model_status(kit::Kit& kit, const Model& model);

}  // namespace tarnovel
