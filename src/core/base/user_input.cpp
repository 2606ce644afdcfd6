/*
 * Changes a control's state first and then calls its handler, so the handler reads the new value;
 * a handler that is not set is skipped.
 */
#include "base/user_input.h"

namespace duno {

void user_click(Control& c) {
    if (c.Kind == ControlKind::CheckBox)
        c.SetChecked(!c.Checked);
    else if (c.Kind == ControlKind::RadioButton)
        c.SetChecked(true);
    if (c.OnClick) c.OnClick(c);
}

void user_set_text(Control& c, const std::string& text) {
    c.Text = text;
    if (c.Kind == ControlKind::ComboBox) {
        // Text that matches no item leaves -1; among equal items the first wins, so "B" in {"A",
        // "B", "B"} gives 1.
        c.ItemIndex = -1;
        for (size_t i = 0; i < c.Items.size(); ++i)
            if (c.Items[i] == text) {
                c.ItemIndex = static_cast<int>(i);
                break;
            }
    }
    if (c.OnChange)
        c.OnChange(c);
    else if (c.OnClick)
        c.OnClick(c);
}

void user_double_click(Control& c) {
    if (c.OnDblClick) c.OnDblClick(c);
}

void user_enter(Control& c) {
    if (c.OnEnter) c.OnEnter(c);
}

void user_exit(Control& c) {
    if (c.OnExit) c.OnExit(c);
}

}  // namespace duno
