#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duno {

// Everything a user chose for one assembly, as a value: the line button and, in the window's
// control order, every choice of the base settings, the assembly header and the mask (ticks,
// list and field texts), and the number of assemblies. What the rules derive from them
// (captions, element codes, visibility, the bill of materials) is not part of it.
struct AssemblyConfig {
    static constexpr int kVersion = 1;
    // A text form holds at most this many choices of at most this many bytes: a longer one
    // is no configuration this program wrote.
    static constexpr size_t kMaxChoices = 4096;
    static constexpr size_t kMaxValueBytes = 4096;

    std::string line;  // the line button's control name, e.g. "TL_bqx"
    std::vector<std::pair<std::string, std::string>> choices;  // control name, "1"/"0" or text

    bool operator==(const AssemblyConfig&) const = default;

    // "DUNO-ZOSTAVA 1", then "tlacidlo=" and one "NAME=VALUE" line per choice, each line
    // ended by "\n"; a backslash and a line break in a value are written "\\" and "\n".
    std::string text() const;
    // The value of a text form; nothing, with the reason in error, for anything else.
    static std::optional<AssemblyConfig> from_text(std::string_view text,
                                                   std::string* error = nullptr);
    // The choice of a control, or nullptr.
    const std::string* choice(const std::string& name) const;
};

}  // namespace duno
