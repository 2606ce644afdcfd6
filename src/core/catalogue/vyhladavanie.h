#pragma once

#include "base/window_model.h"

namespace duno {

// Catalogue search window: created but never shown and without behaviour.
struct TDUNO_vyhladavanie : WindowModel {
    TDUNO_vyhladavanie() : WindowModel("DUNO_vyhladavanie", "DUNO_vyhladavanie") {}
};

}  // namespace duno
