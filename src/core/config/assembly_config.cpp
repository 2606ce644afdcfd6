/*
 * Writes an assembly's configuration as text lines and reads it back. The first line carries the
 * format version, the second the line value, and each later one a choice as name=value, in list
 * order. Reading stops at the first fault and returns no partial result.
 */
#include "config/assembly_config.h"

namespace duno {

namespace {

constexpr std::string_view kHeader = "DUNO-ZOSTAVA ";
constexpr std::string_view kLineKey = "tlacidlo";

// The backslash is escaped too, so a backslash and n typed in a value do not read back as a line
// break.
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
        // Steps onto the escaped character; a value ending in a lone backslash is refused.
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
    // Names are written unescaped: to read back they must be non-empty and hold no '=' or line
    // break.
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
        // The last line needs its line break too, so a text cut off mid-line is refused.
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
        // The first '=' splits, so a=b=c gives name a and value b=c.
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
    // Catches an empty text or a lone header; having no choices is valid.
    if (n < 2) return fail("chýba tlačidlo systému");
    return c;
}

// The reader keeps repeated names, and the first one answers here. The pointer leads into choices
// and holds only until that list changes.
const std::string* AssemblyConfig::choice(const std::string& name) const {
    for (const auto& [n, v] : choices)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace duno
