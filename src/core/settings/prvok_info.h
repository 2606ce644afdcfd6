#pragma once

#include "base/window_model.h"

namespace duno {

// The floating element information window.
struct TPrvok_info : WindowModel {
    TPrvok_info() : WindowModel("Prvok_info", "Prvok_info") {}
};

}  // namespace duno
