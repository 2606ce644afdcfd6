#include "bom/recalculation.h"

#include "base/funkcie.h"
#include "base/line_families.h"
#include "bom/bom_rows.h"

namespace duno {

RecalculationResult recalculate(const RecalculationView& v) {
    BomGrid& g = v.grid;
    auto add = [&](const std::string& code, const std::string& count) {
        v.origins.note(code, RowSource::ClampBalance);
        Pridaj_prvok_do_specifikacie(g, v.catalogue, v.dialogs, code, count);
    };

    // Clamp balance of RVQF and the BQX lines: one clamp per pipe joint ("s") less the pieces
    // that bring their own ("o").
    const bool bqx = line_series(v.line) == "BQX";
    const bool rvqf = v.line == "RVQF";
    const std::string& spona = v.clamp;
    if ((bqx || rvqf) && v.running_metres_auto && !spona.empty()) {
        long long n = 0;
        for (int r = 1; r < g.RowCount(); ++r) {
            const std::string& cls = g.Cell(bom::kTrieda, r);
            if (cls != "s" && cls != "o") continue;
            int k = 0;
            if (!round_half_even(Text_na_cislo(g.Cell(bom::kPocet, r)), k)) k = 0;
            n += cls == "s" ? k : -k;
        }
        if (rvqf) n += 1;
        const std::string& spona50 = v.clamp50;
        if (bqx && !spona50.empty()) {
            if (spona == spona50) n -= 3;
            if (Je_v_stlpci(g, spona50, bom::kKod)) Nastav_pocet_prvku(g, spona50, "0");
            add(spona50, "3");
        }
        if (n > 0) {
            if (Je_v_stlpci(g, spona, bom::kKod)) Nastav_pocet_prvku(g, spona, "0");
            add(spona, std::to_string(n));
        }
    }

    const float f = Text_na_cislo(v.vat) / 100.0f + 1.0f;
    // The rows and totals are reckoned on the bill of materials, and the grid is filled from it.
    // The origins stay in the view: the reckoning does not read them.
    Bom b = take_bom(g, RowOrigins());
    const BomTotals totals = reckon(b);
    fill_grid(std::move(b), g);
    const float W = totals.weight.value(), T = totals.price.value();
    const float m = Text_na_cislo(v.count);

    const float Tf = T * f;
    RecalculationResult out;
    out.price = Cislo_na_text(T);
    out.price_vat = Cislo_na_text(Tf);
    out.price_all = Cislo_na_text(T * m);
    out.price_vat_all = Cislo_na_text(Tf * m);
    out.weight = Amount(W).whole();
    out.weight_all = Amount(W * m).whole();
    const int S = Sucet_sucinov_stlpcov(g, bom::kDlzka, bom::kPocet);
    out.height = Cislo_na_text(static_cast<float>(S) / (v.two_stacks ? 2000.0f : 1000.0f));
    return out;
}

}  // namespace duno
