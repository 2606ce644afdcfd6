/*
 * Finds how a parts list differs from the catalogue and, once agreed, writes the differences back.
 * navrhni_prepocet changes only a copy of the grid, so prepocitaj_zoznam can show the proposal and
 * leave the list untouched on a refusal. After writing, the caller's recalculation runs, and only
 * then is the result marked as applied.
 */
#include "document/reprice.h"

#include <set>

#include "base/funkcie.h"
#include "base/platform.h"
#include "bom/bom_grid_model.h"
#include "bom/bom_rows.h"
#include "catalogue/databaza.h"

namespace duno {

std::string Reprice::text() const {
    std::string t;
    if (!zmenene.empty()) {
        t += "Zmenené položky (kód: stará → nová cena za kus, rozdiel):\n";
        for (const Row& r : zmenene)
            t += r.kod + ": " + r.stara_cena + " → " + r.nova_cena + " (" + r.rozdiel + ")\n";
    }
    if (!chybajuce.empty()) {
        if (!t.empty()) t += "\n";
        t += "Už nie sú v cenníku (ostávajú bez zmeny):\n";
        for (const std::string& k : chybajuce) t += k + "\n";
    }
    return t;
}

Reprice navrhni_prepocet(const StringGrid& grid, const TDatabaza& databaza) {
    Reprice p;
    p.grid = grid;
    std::set<std::string> missing;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::string& code = grid.Cell(bom::kKod, r);
        if (code.empty()) continue;
        const int row = databaza.row_of(code);
        if (row == 0) {
            // A code that stands in several rows is reported once, where it first appears.
            if (missing.insert(code).second) p.chybajuce.push_back(code);
            continue;
        }
        copy_catalogue_columns(p.grid, r, databaza, row);
        bool changed = false;
        // The whole row is compared, so a new name or weight counts as a change even when the
        // price stays the same.
        for (int c = 0; c < grid.ColCount() && !changed; ++c)
            changed = p.grid.Cell(c, r) != grid.Cell(c, r);
        if (!changed) continue;
        const std::string& before = grid.Cell(bom::kCena, r);
        const std::string& after = p.grid.Cell(bom::kCena, r);
        // From 10 to 12.5 gives d = 2.5 and a plus in front; a fall or no difference gets no added
        // sign.
        const float d = Text_na_cislo(after) - Text_na_cislo(before);
        p.zmenene.push_back({code, p.grid.Cell(bom::kNazov, r), before, after,
                             (d > 0 ? "+" : "") + Cislo_na_text(d)});
    }
    return p;
}

}  // namespace duno

namespace duno {

Reprice prepocitaj_zoznam(BomGrid& g, TDatabaza& databaza, Dialogs& dialogs, bool ask,
                          const std::function<void()>& recalculate) {
    // Today's catalogue is the file as it is now, not as it was when the program started.
    databaza.TL_nacitaj_databazuClick();
    Reprice p = navrhni_prepocet(g, databaza);
    // Missing codes alone also count as something to report, so the user is still asked and the
    // totals are still recalculated.
    if (p.nic()) {
        if (ask) dialogs.message("Ceny všetkých položiek zodpovedajú aktuálnemu cenníku.");
        return p;
    }
    if (ask && dialogs.confirm("Prepočítať podľa aktuálneho cenníka\n\n" + p.text() +
                                   "\nPrepočítať cenovú ponuku podľa aktuálneho cenníka?",
                               DialogButtons::OkCancel) != DialogResult::Ok)
        return p;
    // Row 0 is the title row and stays. Only cells that differ are set.
    for (int r = 1; r < g.RowCount() && r < p.grid.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.Cell(c, r) != p.grid.Cell(c, r)) g.SetCell(c, r, p.grid.Cell(c, r));
    recalculate();
    p.uplatnene = true;
    return p;
}

}  // namespace duno
