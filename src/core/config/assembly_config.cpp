#include "config/assembly_config.h"

#include "app/main_window.h"
#include "base/user_input.h"
#include "config/assembly_choices.h"

namespace duno {

namespace {

using namespace assembly_choices;

constexpr std::string_view kHeader = "DUNO-ZOSTAVA ";
constexpr std::string_view kLineKey = "tlacidlo";

std::string escaped(const std::string& v) {
    std::string out;
    for (char ch : v) {
        if (ch == '\\')
            out += "\\\\";
        else if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else
            out += ch;
    }
    return out;
}

bool unescaped(std::string_view v, std::string& out) {
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\') {
            out += v[i];
            continue;
        }
        if (++i == v.size()) return false;
        if (v[i] == '\\')
            out += '\\';
        else if (v[i] == 'n')
            out += '\n';
        else if (v[i] == 'r')
            out += '\r';
        else
            return false;
    }
    return true;
}

}  // namespace

std::string AssemblyConfig::text() const {
    std::string out;
    out += kHeader;
    out += std::to_string(kVersion);
    out += '\n';
    out += kLineKey;
    out += '=' + escaped(line) + '\n';
    for (const auto& [name, value] : choices) out += name + '=' + escaped(value) + '\n';
    return out;
}

std::optional<AssemblyConfig> AssemblyConfig::from_text(std::string_view text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<AssemblyConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    AssemblyConfig c;
    size_t at = 0;
    int n = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return fail("neukončený riadok");
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++n;
        if (line.size() > kMaxValueBytes + 256)
            return fail("príliš dlhý riadok " + std::to_string(n));
        if (n == 1) {
            if (line != std::string(kHeader) + std::to_string(kVersion))
                return fail("neznáma verzia konfigurácie");
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return fail("chybný riadok " + std::to_string(n));
        std::string value;
        if (!unescaped(line.substr(eq + 1), value))
            return fail("chybný riadok " + std::to_string(n));
        const std::string name(line.substr(0, eq));
        if (n == 2) {
            if (name != kLineKey) return fail("chýba tlačidlo systému");
            c.line = std::move(value);
            continue;
        }
        if (c.choices.size() == kMaxChoices) return fail("príliš veľa volieb");
        c.choices.emplace_back(name, std::move(value));
    }
    if (n < 2) return fail("chýba tlačidlo systému");
    return c;
}

const std::string* AssemblyConfig::choice(const std::string& name) const {
    for (const auto& [n, v] : choices)
        if (n == name) return &v;
    return nullptr;
}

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
