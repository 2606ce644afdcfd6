#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/string_grid.h"

namespace duno {

class Dialogs;

// Two packed quotations side by side: the rows of the bill of materials added, removed and
// changed from the first to the second, and every total with its difference.
struct Comparison {
    struct Row {
        std::string kod, nazov;
        std::string pocet_a, cena_a, suma_a;  // count, unit price, line price in the first
        std::string pocet_b, cena_b, suma_b;  // and in the second (empty where it has none)
    };
    struct Total {
        std::string nazov;  // as the window names it
        std::string a, b, rozdiel;
    };
    std::vector<Row> pridane, odobrane, zmenene;
    std::vector<Total> sucty;

    // The comparison for the user.
    std::string text() const;
};

// The storage tables of two quotations (as read from their files or packed).
Comparison porovnaj_ponuky(const StringGrid& a, const StringGrid& b);

// Reads a quotation file into a storage table; false, with the reason, when it cannot be read.
bool nacitaj_ponuku_na_porovnanie(const std::string& path, StringGrid& table, std::string& why);

// The open quotation as "Porovnať s …" needs it: its name, its file (empty before the first
// save, then the quotations folder holds it) and its revision.
struct OpenQuotation {
    std::string nazov;
    std::string subor;
    std::string cesta_ponuky;
    int verzia = 1;
};

// "Porovnať s …": the user picks another file, by default the quotation's previous revision;
// the comparison with the open quotation's packed table (asked for only once a file was read)
// is shown and returned; nothing when no file was compared.
std::optional<Comparison> porovnaj_s_inou(const OpenQuotation& open, Dialogs& dialogs,
                                          const std::function<const StringGrid&()>& packed);

}  // namespace duno
