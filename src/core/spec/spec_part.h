#pragma once

#include "app/controls.h"

namespace duno {

// The bill-of-materials panel of the main window: the grid, its pop-up menu and price view.
struct SpecPart {
    explicit SpecPart(ControlRegistry& r);

    Control LA_maloobchod;   // price list: "Maloobchod" / "Veľkoobchod"
    Control Editovatabuku1;  // pop-up item "Povoliť / zakázať editovať zoznam prvkov"
};

}  // namespace duno
