#pragma once

#include <string>

namespace duno {

// The user's own choices that outlive a run (the drawing page of the print, the drawing pane
// of the main window): "settings\volby.txt" in the program folder, one "NAME=VALUE" a line.
// A missing, damaged or oversized file reads as no choices; the program's defaults hold.
inline constexpr const char* kUserPreferencesPath = "settings\\volby.txt";
// What the file may hold; a longer line or a line beyond the count is not read.
inline constexpr size_t kMaxPreferences = 64;
inline constexpr size_t kMaxPreferenceLine = 512;

// The value of NAME under the program folder, or `fallback`.
std::string read_preference(const std::string& folder, const std::string& name,
                            const std::string& fallback);
// Sets NAME to VALUE (the other lines kept) and writes the file atomically; false when the
// write failed or the name or value cannot be stored (empty name, "=" or a line end in it).
bool write_preference(const std::string& folder, const std::string& name, const std::string& value);

}  // namespace duno
