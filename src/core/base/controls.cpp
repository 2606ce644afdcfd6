#include "base/controls.h"

namespace duno {

Control::Control(ControlRegistry& owner, std::string name, ControlKind kind, Control* parent)
    : Name(std::move(name)), Kind(kind), Parent(parent), owner_(owner) {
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

}  // namespace duno
