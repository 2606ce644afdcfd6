/*
 * Reads the installation's key=value file into a map and answers lookups from it. Loading replaces
 * the whole map, and the list lookups split the stored text again on each call.
 */
#include "base/installation_settings.h"

#include <vector>

#include "base/funkcie.h"

namespace duno {

void InstallationSettings::load() { load_from(cesta() + kRelativePath); }

void InstallationSettings::load_from(const std::string& fullPath) {
    // Cleared before reading, so a failed load leaves no values of an earlier file.
    values_.clear();
    std::vector<std::string> lines;
    if (!read_text_lines(fullPath, lines)) return;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        // The value is kept exactly as written after the first "=", blanks included; a repeated
        // key keeps its last value.
        values_[key] = line.substr(eq + 1);
    }
}

std::string InstallationSettings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> InstallationSettings::get_list(const std::string& key) const {
    std::vector<std::string> items;
    const std::string value = get(key);
    size_t start = 0;
    // For "a;;b" the items are "a" and "b": the empty part at position 2 is skipped.
    while (start <= value.size()) {
        size_t semi = value.find(';', start);
        if (semi == std::string::npos) semi = value.size();
        if (semi > start) items.push_back(value.substr(start, semi - start));
        start = semi + 1;
    }
    return items;
}

}  // namespace duno

namespace duno {

std::string InstallationSettings::list_value(const std::string& key,
                                             const std::string& name) const {
    for (const std::string& item : get_list(key)) {
        const size_t colon = item.find(':');
        // The whole text before the first colon must equal the name, so "AB:5" does not answer for
        // "A".
        if (colon != std::string::npos && item.compare(0, colon, name) == 0)
            return item.substr(colon + 1);
    }
    return {};
}

}  // namespace duno
