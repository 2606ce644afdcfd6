/*
 * Loads a text file of key=value lines into a map, which single values and separated lists are
 * then read from.
 */
#include "app/installation_settings.h"

#include <vector>

#include "app/funkcie.h"

namespace duno {

void InstallationSettings::load() { load_from(cesta() + kRelativePath); }

void InstallationSettings::load_from(const std::string& fullPath) {
    // Emptied before reading, so after a failed read every get returns its fallback.
    values_.clear();
    std::vector<std::string> lines;
    if (!read_text_lines(fullPath, lines)) return;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        // The value is kept as written, spaces and further "=" signs included; a repeated key
        // keeps its last value.
        values_[key] = line.substr(eq + 1);
    }
}

std::string InstallationSettings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace duno

namespace duno {

std::vector<std::string> InstallationSettings::list(const std::string& key) const {
    std::vector<std::string> out;
    const std::string v = get(key);
    size_t start = 0;
    // The test is <= so that the end position after a final separator is still handled; "a, b;;c"
    // gives a, b and c, blank items being dropped.
    while (start <= v.size()) {
        size_t end = v.find_first_of(",;", start);
        if (end == std::string::npos) end = v.size();
        std::string item = v.substr(start, end - start);
        size_t a = item.find_first_not_of(" \t");
        size_t b = item.find_last_not_of(" \t");
        if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
        start = end + 1;
    }
    return out;
}

}  // namespace duno
