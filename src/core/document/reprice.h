#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_grid.h"

namespace duno {

class BomGrid;
class Dialogs;
class TDatabaza;

// A saved quotation priced again by today's catalogue: every row's catalogue columns (unit
// prices, weights, names, …) taken again for its code.
struct Reprice {
    struct Row {
        std::string kod;
        std::string nazov;       // the name the row now takes
        std::string stara_cena;  // unit price as the row had it
        std::string nova_cena;   // unit price of today's catalogue
        std::string rozdiel;     // new less old, "+" for a rise
    };
    std::vector<Row> zmenene;            // rows whose catalogue columns differ, in row order
    std::vector<std::string> chybajuce;  // codes no longer in the catalogue (rows kept as they are)
    StringGrid grid;                     // the list as repricing leaves it, before recalculation
    bool uplatnene = false;              // the quotation was repriced

    bool nic() const { return zmenene.empty() && chybajuce.empty(); }
    // The list for the user: one line per changed row, then the missing codes.
    std::string text() const;
};

// What repricing the list by the catalogue would change; the list itself is not touched.
Reprice navrhni_prepocet(const StringGrid& grid, const TDatabaza& databaza);

// "Prepočítať podľa aktuálneho cenníka" on a list: the catalogue read again as the file is
// now, the changes shown first and applied once confirmed (ask false: applied at once), then
// `recalculate` brings the totals along.
Reprice prepocitaj_zoznam(BomGrid& grid, TDatabaza& databaza, Dialogs& dialogs, bool ask,
                          const std::function<void()>& recalculate);

}  // namespace duno
