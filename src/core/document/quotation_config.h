#pragma once

#include <optional>
#include <string>

#include "base/string_grid.h"
#include "config/assembly_config.h"

namespace duno {

// What a quotation file carries beyond the cell map: the assembly's configuration, so a
// reopened quotation can be rebuilt, and the quotation's revision. They live in rows 108 and
// 109 of the storage table, which the cell map leaves empty: unpacking reads neither row and
// packing empties them, so a program that knows nothing of them opens such a file as before
// and drops them on its next save, leaving a file without them, which opens as before too.
//
// Row 108: column 2 "zostava", column 3 the number n of parts (1 to 48) of the configuration;
// column 5 "verzia", column 6 the revision (1 and more). Row 109, columns 2 to n + 1: the
// configuration's text form with "\" written "\\", a line break "\n", a carriage return "\r"
// and a character the file's code page lacks "\u{hex}", cut into parts of at most
// kMaxPartBytes bytes between characters.
struct QuotationExtrasLayout {
    static constexpr int kHeaderRow = 108;
    static constexpr int kPartsRow = 109;
    static constexpr int kFirstPartColumn = 2;
    static constexpr int kMaxParts = 48;
    static constexpr size_t kMaxPartBytes = 4000;
    static constexpr int kMaxRevision = 9999;
};

// Writes the configuration into the table; one too large for the parts writes none.
void zapis_konfiguraciu(StringGrid& table, const AssemblyConfig& config);
// The table's configuration; nothing, with the reason in error, when it has none or a bad one.
std::optional<AssemblyConfig> precitaj_konfiguraciu(const StringGrid& table,
                                                    std::string* error = nullptr);

// The revision the table names; 1 when it names none or a bad one.
int precitaj_verziu(const StringGrid& table);
void zapis_verziu(StringGrid& table, int revision);

}  // namespace duno
