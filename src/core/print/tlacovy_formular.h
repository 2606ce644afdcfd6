#pragma once

#include "base/window_model.h"

namespace duno {

// The print preview window; its composer and preview arrive with printing.
struct Ttlacovy_formular : WindowModel {
    Ttlacovy_formular() : WindowModel("tlacovy_formular", "Tlač") {}
    Control TL_tlac_bez_cien{registry, "TL_tlac_bez_cien", ControlKind::Button};
};

}  // namespace duno
