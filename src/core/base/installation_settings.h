#pragma once

#include <map>
#include <string>
#include <vector>

namespace duno {

// The installation's own settings, one "key=value" per line in "settings\instalacia.txt"
// (Windows-1250, "#" starts a comment line). Everything the maker configures per installation
// lives here; nothing of it is built into the program.
class InstallationSettings {
  public:
    static constexpr const char* kRelativePath = "settings\\instalacia.txt";

    // Reads cesta + kRelativePath; a missing file leaves every key empty.
    void load();
    void load_from(const std::string& fullPath);

    std::string get(const std::string& key, const std::string& fallback = {}) const;
    // A value that lists several codes, separated by ";" (codes never hold one); empty parts
    // are dropped.
    std::vector<std::string> get_list(const std::string& key) const;
    // From a list of "name:value" items, the value of the given name (empty when absent).
    std::string list_value(const std::string& key, const std::string& name) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void set(const std::string& key, const std::string& value) { values_[key] = value; }

    // Keys in use.
    static constexpr const char* kDealerVerifier = "heslo_predajca";
    static constexpr const char* kStaffVerifier = "heslo_duno";
    // The digests that let a role be remembered (see base/login.h).
    static constexpr const char* kDealerLogin = "prihlasenie_predajca";
    static constexpr const char* kStaffLogin = "prihlasenie_duno";

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace duno
