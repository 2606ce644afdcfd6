#pragma once

#include <string>

#include "app/controls.h"

namespace duno {

// A window model: its caption and the registry of its controls.
struct WindowModel {
    explicit WindowModel(std::string name, std::string caption)
        : Self(registry, std::move(name), ControlKind::Window) {
        Self.Caption = std::move(caption);
        Self.Visible = false;
    }
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    ControlRegistry registry;
    Control Self;  // the window itself: caption, visibility, size
};

// The print preview window; its composer and preview arrive with printing.
struct Ttlacovy_formular : WindowModel {
    Ttlacovy_formular() : WindowModel("tlacovy_formular", "Tlač") {}
    Control TL_tlac_bez_cien{registry, "TL_tlac_bez_cien", ControlKind::Button};
};

// Catalogue search window: created but never shown and without behaviour.
struct TDUNO_vyhladavanie : WindowModel {
    TDUNO_vyhladavanie() : WindowModel("DUNO_vyhladavanie", "DUNO_vyhladavanie") {}
};

// The floating element information window.
struct TPrvok_info : WindowModel {
    TPrvok_info() : WindowModel("Prvok_info", "Prvok_info") {}
};

// The batch assembly generator window.
struct TGenerator : WindowModel {
    TGenerator() : WindowModel("Generator", "DUNO Generátor") {}
};

}  // namespace duno
