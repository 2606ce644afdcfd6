#pragma once

// Which controls of an assembly's parts are a user's choices, and how a choice is read and
// set back: shared by the window's configuration and the builds without a window.

#include <string>

#include "base/controls.h"

namespace duno::assembly_choices {

inline bool is_choice(const Control& c) {
    switch (c.Kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::ComboBox:
        case ControlKind::Edit:
            // The pipe slots are what a rebuild derives, not what a user chose.
            return c.Name.rfind("BM_", 0) != 0;
        default:
            return false;
    }
}

inline std::string state_of(const Control& c) {
    if (c.IsToggle()) return c.Checked ? "1" : "0";
    return c.Text;
}

inline bool inside(const Control& c, const Control& panel) {
    for (const Control* p = c.Parent; p; p = p->Parent)
        if (p == &panel) return true;
    return false;
}

// A list takes a text as a user's pick does: the matching item, or none.
inline void set_quietly(Control& c, const std::string& value) {
    if (c.IsToggle()) {
        c.Checked = value == "1";
        return;
    }
    c.Text = value;
    if (c.Kind == ControlKind::ComboBox) {
        c.ItemIndex = -1;
        for (size_t i = 0; i < c.Items.size(); ++i)
            if (c.Items[i] == value) c.ItemIndex = static_cast<int>(i);
    }
}

}  // namespace duno::assembly_choices
