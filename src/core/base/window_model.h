#pragma once

#include <string>

#include "base/controls.h"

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

}  // namespace duno
