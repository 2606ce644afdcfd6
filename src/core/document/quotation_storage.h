#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/string_grid.h"

namespace duno {

// An ordered key-value list with a title row ("Key", "Value"), like the value list editor
// the packed quotation was designed around. Keys are unique and case-sensitive.
class ValueList {
  public:
    static constexpr const char* kKeyTitle = "Key";
    static constexpr const char* kValueTitle = "Value";

    // Replaces the value of an existing key in place; a new key is appended at the end.
    void SetValue(const std::string& key, const std::string& value);
    // The value of a key; empty when the key is missing.
    std::string Value(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    // Entries, title row not counted; entry i (from 0) sits in row i + 1.
    int Count() const { return static_cast<int>(entries_.size()); }
    // Entries plus the title row.
    int RowCount() const { return Count() + 1; }
    const std::string& Key(int i) const { return entries_.at(static_cast<size_t>(i)).first; }
    const std::string& ValueAt(int i) const { return entries_.at(static_cast<size_t>(i)).second; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// The packed quotation of the main window: the storage table that files and printing are
// made from, and the value list that carries the quotation's fields into it.
struct QuotationStoragePart {
    static constexpr int kColumns = 50;

    QuotationStoragePart() : CP_data_tabulka(kColumns, 1000, 1, 1) {}

    StringGrid CP_data_tabulka;
    // Kept for the whole run: never emptied, so it holds every key set since start.
    ValueList CP_Hodnoty;
};

}  // namespace duno
