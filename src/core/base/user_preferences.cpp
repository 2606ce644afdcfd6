/*
 * Stores preferences as NAME=VALUE lines in one text file, with nothing cached between calls. A
 * lookup loads the file anew through read_lines. A write loads it the same way, changes the list
 * in memory and puts the whole file back, without the lines read_lines skipped.
 */
#include "base/user_preferences.h"

#include <vector>

#include "base/funkcie.h"

namespace duno {
namespace {

std::vector<std::string> read_lines(const std::string& folder) {
    std::vector<std::string> lines, kept;
    const std::string path = folder + kUserPreferencesPath;
    if (!subor_existuje(path) || !read_text_lines(path, lines)) return kept;
    for (std::string& l : lines) {
        if (kept.size() >= kMaxPreferences) break;
        if (l.size() > kMaxPreferenceLine || l.find('=') == std::string::npos) continue;
        kept.push_back(std::move(l));
    }
    return kept;
}

bool storable(const std::string& s) {
    // Each part is at most 255 bytes, so the joined line is at most 255 + 1 + 255 = 511 and
    // read_lines accepts it again.
    return s.find_first_of("\r\n") == std::string::npos && s.size() < kMaxPreferenceLine / 2;
}

}  // namespace

std::string read_preference(const std::string& folder, const std::string& name,
                            const std::string& fallback) {
    // The "=" must follow the name directly, so "PAGE" does not match "PAGES=1".
    for (const std::string& l : read_lines(folder))
        if (l.compare(0, name.size(), name) == 0 && l.size() > name.size() && l[name.size()] == '=')
            return l.substr(name.size() + 1);
    return fallback;
}

bool write_preference(const std::string& folder, const std::string& name,
                      const std::string& value) {
    if (name.empty() || name.find('=') != std::string::npos || !storable(name) || !storable(value))
        return false;
    std::vector<std::string> lines = read_lines(folder);
    bool found = false;
    for (std::string& l : lines)
        if (l.compare(0, name.size(), name) == 0 && l.size() > name.size() &&
            l[name.size()] == '=') {
            l = name + "=" + value;
            found = true;
        }
    if (!found) {
        // A new name in a full list pushes out the first line, keeping the count at 64.
        if (lines.size() >= kMaxPreferences) lines.erase(lines.begin());
        lines.push_back(name + "=" + value);
    }
    return write_text_lines(folder + kUserPreferencesPath, lines);
}

}  // namespace duno
