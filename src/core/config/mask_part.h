#pragma once

#include "app/controls.h"

namespace duno {

// The element mask: option groups, options and their count boxes.
struct MaskPart {
    explicit MaskPart(ControlRegistry& r);

    Control d_spona50;
};

}  // namespace duno
