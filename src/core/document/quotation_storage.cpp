/*
 * Keeps key-value pairs in the order they were first set and finds a key by scanning from the
 * front; replacing a value leaves the entry's position unchanged.
 */
#include "document/quotation_storage.h"

namespace duno {

void ValueList::SetValue(const std::string& key, const std::string& value) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = value;
            return;
        }
    entries_.emplace_back(key, value);
}

std::string ValueList::Value(const std::string& key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return {};
}

bool ValueList::HasKey(const std::string& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return true;
    return false;
}

}  // namespace duno
