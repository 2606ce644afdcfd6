/*
 * Registers a window's controls for lookup by name, and saves and restores their state. A control
 * joins its registry while it is built; a snapshot copies the states of the controls given and
 * later writes them back pairwise.
 */
#include "base/controls.h"

namespace duno {

Control::Control(ControlRegistry& owner, std::string name, ControlKind kind, Control* parent)
    : Name(std::move(name)), Kind(kind), Parent(parent), owner_(owner) {
    // The registry stores this bare pointer, so the control must outlive its use there. With a
    // duplicate name, find keeps returning the first control.
    owner_.add(this);
}

void Control::SetChecked(bool value) {
    if (value && Kind == ControlKind::RadioButton) {
        for (Control* c : owner_.all())
            if (c != this && c->Kind == ControlKind::RadioButton && c->Parent == Parent)
                c->Checked = false;
    }
    Checked = value;
}

Control* ControlRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

ControlState ControlState::of(const Control& c) {
    // Filled by position, so the order must match the fields of ControlState.
    return {c.Visible,   c.Enabled, c.Checked, c.ReadOnly, c.Caption, c.Text, c.Hint, c.Items,
            c.ItemIndex, c.Left,    c.Top,     c.Width,    c.Height,  c.Tag,  c.Color};
}

void ControlState::restore(Control& c) const {
    c.Visible = Visible;
    c.Enabled = Enabled;
    // Set directly: SetChecked would also clear sibling radio buttons.
    c.Checked = Checked;
    c.ReadOnly = ReadOnly;
    c.Caption = Caption;
    c.Text = Text;
    c.Hint = Hint;
    c.Items = Items;
    c.ItemIndex = ItemIndex;
    c.Left = Left;
    c.Top = Top;
    c.Width = Width;
    c.Height = Height;
    c.Tag = Tag;
    c.Color = Color;
}

ControlSnapshot::ControlSnapshot(std::vector<Control*> controls) : controls_(std::move(controls)) {
    states_.reserve(controls_.size());
    for (const Control* c : controls_) states_.push_back(ControlState::of(*c));
}

void ControlSnapshot::restore() const {
    for (size_t i = 0; i < controls_.size(); ++i) states_[i].restore(*controls_[i]);
}

}  // namespace duno
