#pragma once

#include "app/string_grid.h"
#include "app/windows.h"

namespace duno {

// Holder of the element catalogue; never shown.
struct TDatabaza : WindowModel {
    TDatabaza() : WindowModel("Databaza", "Databaza") {}
    StringGrid TAB1;
};

}  // namespace duno
