// The window's assembly as a configuration, and a configuration built in a window.
#include "app/assembly_capture.h"

#include "app/main_window.h"
#include "base/user_input.h"
#include "config/assembly_choices.h"

namespace duno {

using namespace assembly_choices;

AssemblyConfig capture(const TDUNO_systems& m) {
    AssemblyConfig c;
    c.line = m.tlacidlo;
    for (const Control* control : m.configuration_controls())
        if (is_choice(*control)) c.choices.emplace_back(control->Name, state_of(*control));
    c.choices.emplace_back(m.SPC_CB_mnozstvo.Name, m.SPC_CB_mnozstvo.Text);
    return c;
}

bool apply(const AssemblyConfig& config, TDUNO_systems& m) {
    Control* button = m.registry.find(config.line);
    if (!button || !m.line_button(*button)) return false;
    user_click(*button);

    // The base settings as a user sets them: each through its own handler.
    auto set_by_hand = [](Control& c, const std::string& value) {
        if (state_of(c) == value) return;
        if (c.IsToggle()) {
            if (value == "1" || c.Kind == ControlKind::CheckBox) user_click(c);
        } else {
            user_set_text(c, value);
        }
    };
    for (const auto& [name, value] : config.choices) {
        Control* c = m.registry.find(name);
        if (c && is_choice(*c) && inside(*c, m.Panel_zakladne_nastavenia)) set_by_hand(*c, value);
    }
    user_click(m.MASKA_TL_vygenerovat_zostavu);

    // The mask's ticks are taken as they stood (they already obey the exclusions); the lists
    // then run their handlers in order, since one list fills the next (the reduction
    // selectors), and one rebuild ends it.
    std::vector<std::pair<Control*, const std::string*>> lists;
    for (const auto& [name, value] : config.choices) {
        Control* c = m.registry.find(name);
        if (!c || !is_choice(*c) || inside(*c, m.Panel_zakladne_nastavenia)) continue;
        if (c == &m.SPC_CB_mnozstvo || c == &m.SPC_meno_specifikacie) continue;
        if (c->IsToggle())
            set_quietly(*c, value);
        else
            lists.emplace_back(c, &value);
    }
    m.user_step([&] {
        for (auto& [c, value] : lists) {
            if (c->Text == *value) continue;
            set_quietly(*c, *value);
            if (c->OnChange)
                c->OnChange(*c);
            else if (c->OnClick)
                c->OnClick(*c);
        }
        m.d_MeidingerClick(m.MASKA_TL_vygenerovat_zostavu);
    });
    if (const std::string* name = config.choice(m.SPC_meno_specifikacie.Name))
        if (*name != m.SPC_meno_specifikacie.Text) user_set_text(m.SPC_meno_specifikacie, *name);
    if (const std::string* count = config.choice(m.SPC_CB_mnozstvo.Name))
        if (*count != m.SPC_CB_mnozstvo.Text) user_set_text(m.SPC_CB_mnozstvo, *count);
    return true;
}

}  // namespace duno
