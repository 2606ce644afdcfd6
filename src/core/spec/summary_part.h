#pragma once

#include "app/controls.h"

namespace duno {

// The summary band at the bottom of the main window.
struct SummaryPart {
    explicit SummaryPart(ControlRegistry& r);

    Control ZA_LA_zlava2;
    Control ZA_ED_zlava2;
    Control LA_percento_znak;
    Control ZA_ED_cena_material;
};

}  // namespace duno
