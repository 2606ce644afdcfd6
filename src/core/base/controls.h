#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace duno {

enum class ControlKind {
    Window,
    Panel,
    GroupBox,
    Label,
    Button,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,
    MenuItem,
    Image,
    StatusPanel,
    PageControl,
    DatePicker,
    Other,
};

class ControlRegistry;

// The state of one control as the rules read and write it, under the VCL property names.
// Which fields matter depends on the kind; the rest stay at their defaults.
struct Control {
    Control(ControlRegistry& owner, std::string name, ControlKind kind, Control* parent = nullptr);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string Name;
    ControlKind Kind;
    Control* Parent;

    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;   // check boxes, radio buttons, menu items with a check mark
    bool ReadOnly = false;  // edits
    std::string Caption;
    std::string Text;
    std::string Hint;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Tag = 0;
    int Color = -1;  // background as 0xRRGGBB; -1 is the default colour

    // Ticks the control; a radio button clears the other radio buttons of its parent.
    void SetChecked(bool value);
    // The event a user's click or change fires; the owning window sets it.
    std::function<void(Control&)> OnClick;
    std::function<void(Control&)> OnChange;
    // A double click, and the focus entering or leaving the control by the user's hand (mouse
    // or keyboard; not the program's own focus moves).
    std::function<void(Control&)> OnDblClick;
    std::function<void(Control&)> OnEnter;
    std::function<void(Control&)> OnExit;
    // The pointer moving over the control with no button held, and leaving it.
    std::function<void(Control&)> OnMouseMove;
    std::function<void(Control&)> OnMouseLeave;

    bool IsToggle() const {
        return Kind == ControlKind::CheckBox || Kind == ControlKind::RadioButton;
    }

  private:
    ControlRegistry& owner_;
};

// All controls of one window by name, in creation order.
class ControlRegistry {
  public:
    void add(Control* c) {
        controls_.push_back(c);
        byName_.emplace(c->Name, c);
    }
    Control* find(const std::string& name) const;
    const std::vector<Control*>& all() const { return controls_; }

  private:
    std::vector<Control*> controls_;
    std::unordered_map<std::string, Control*> byName_;
};

// The state of a control without its identity and its events: what a snapshot keeps.
struct ControlState {
    bool Visible, Enabled, Checked, ReadOnly;
    std::string Caption, Text, Hint;
    std::vector<std::string> Items;
    int ItemIndex, Left, Top, Width, Height, Tag, Color;

    static ControlState of(const Control& c);
    void restore(Control& c) const;
};

// The states of a run of controls, to put them back as they were.
class ControlSnapshot {
  public:
    ControlSnapshot() = default;
    explicit ControlSnapshot(std::vector<Control*> controls);
    void restore() const;
    bool empty() const { return controls_.empty(); }

  private:
    std::vector<Control*> controls_;
    std::vector<ControlState> states_;
};

// Where the registry stood when this base was built: two marks around a window's parts name
// the controls those parts registered. N only tells the marks apart.
template <int N>
struct RegistryMark {
    explicit RegistryMark(const ControlRegistry& r) : mark(r.all().size()) {}
    size_t mark;
};

}  // namespace duno
