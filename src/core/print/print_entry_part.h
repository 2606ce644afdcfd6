#pragma once

#include "base/controls.h"

namespace duno {

// The main window's print button of the summary band; the menu item "Vytlačiť ..." shares its
// handler.
struct PrintEntryPart {
    PrintEntryPart(ControlRegistry& r, Control& summary)
        : Button7(r, "Button7", ControlKind::Button, &summary) {
        Button7.Caption = "Vytlačiť";
    }
    Control Button7;
};

}  // namespace duno
