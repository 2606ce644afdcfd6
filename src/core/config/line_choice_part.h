#pragma once

#include "app/controls.h"

namespace duno {

// The product-line choice panel.
struct LineChoicePart {
    explicit LineChoicePart(ControlRegistry& r);

    Control TL_GMQ;
    Control TL_GMQV;
};

}  // namespace duno
