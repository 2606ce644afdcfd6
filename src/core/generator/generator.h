#pragma once

#include "base/window_model.h"

namespace duno {

// The batch assembly generator window.
struct TGenerator : WindowModel {
    TGenerator() : WindowModel("Generator", "DUNO Generátor") {}
};

}  // namespace duno
