/*
 * Builds a fixed in-memory string table for tests: a header block in rows 101 to 110, a title row
 * at 111, then one row per element. Cells are addressed by column first, then row. Numbers are
 * text with a decimal comma, as "6,5", and n sets how many element rows follow the title.
 */
#pragma once

#include <string>

#include "base/string_grid.h"

namespace duno::testing {

// The storage table of a packed quotation, laid out by the cell map of the quotation file,
// with `n` plain element rows "E1" … "En".
inline StringGrid quotation_table(int n) {
    const int R = n + 1;  // the BOM grid's title row and its rows
    StringGrid t(50, R + 120, 1, 1);
    t.SetCell(1, 1, "hodnoty");
    for (int r = 101; r <= 110; ++r) {
        t.SetCell(0, r, "CP");
        t.SetCell(1, r, "1");
    }
    t.SetCell(2, 101, "Názov systému");
    t.SetCell(2, 102, "BQX");
    t.SetCell(3, 101, "Výška (m):");
    t.SetCell(3, 102, "6,5");
    t.SetCell(4, 102, "6,5");
    t.SetCell(5, 102, "150");
    t.SetCell(7, 102, "NEREZ");
    t.SetCell(3, 106, "1234,5");
    t.SetCell(4, 106, "2469");
    t.SetCell(6, 106, "1500");
    t.SetCell(8, 106, "3000");
    t.SetCell(3, 107, "1");
    t.SetCell(4, 107, "Komín rodinný dom");
    t.SetCell(5, 107, "Nerezový komín s izoláciou");
    t.SetCell(2, 110, "info tab");
    // The stored count includes the title row: n = 3 stores 4, for rows 111 to 114. It must agree
    // with the loop below.
    t.SetCell(3, 110, std::to_string(R));
    t.SetCell(4, 110, "25");
    const int title = 111;
    for (int r = title; r < title + R; ++r) {
        t.SetCell(0, r, "CP");
        t.SetCell(1, r, "1");
    }
    t.SetCell(3, title, "Kód");
    t.SetCell(4, title, "Názov");
    t.SetCell(5, title, "Počet");
    t.SetCell(6, title, "Cena");
    t.SetCell(8, title, "Hmotnosť 1ks");
    t.SetCell(9, title, "Hmotnosť");
    t.SetCell(22, title, "Cena 1ks");
    t.SetCell(23, title, "Cena spolu");
    for (int i = 1; i <= n; ++i) {
        const int r = title + i;
        t.SetCell(3, r, "E" + std::to_string(i));
        t.SetCell(4, r, "Prvok " + std::to_string(i));
        t.SetCell(5, r, "2");
        t.SetCell(6, r, "10,5");
        t.SetCell(8, r, "1,5");
        t.SetCell(9, r, "3");
        // Totals match the count of 2: 12,6 a piece gives 25,2 and 1,5 gives 3.
        t.SetCell(22, r, "12,6");
        t.SetCell(23, r, "25,2");
    }
    return t;
}

}  // namespace duno::testing
