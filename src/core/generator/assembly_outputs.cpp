/*
 * Gathers the built assembly's figures as display texts by reading the window's controls, so these
 * must already hold the results; only the second price list's two totals are computed here, from
 * the grid's rows.
 */
#include "generator/assembly_outputs.h"

#include "base/funkcie.h"
#include "base/os.h"
#include "base/user_input.h"
#include "bom/amount.h"
#include "bom/bom_rows.h"
#include "bom/spec_part.h"
#include "bom/summary_part.h"
#include "config/assembly_header_part.h"

namespace duno {

AssemblyOutputs assembly_outputs(const AssemblyHeaderPart& header, const SpecPart& spec,
                                 const SummaryPart& summary) {
    AssemblyOutputs o;
    o.SPC_nazov = header.SPC_nazov.Caption;
    o.SPC_LA_Hmotnost = spec.SPC_LA_Hmotnost.Caption;
    o.SPC_LA_cena_s_DPH = spec.SPC_LA_cena_s_DPH.Caption;
    o.SPC_vyska = spec.SPC_vyska.Caption;
    o.SPC_LA_Hmotnost_v = spec.SPC_LA_Hmotnost_v.Caption;
    o.SPC_DN1 = header.SPC_DN1.Caption;
    o.SPC_meno_specifikacie = header.SPC_meno_specifikacie.Text;
    o.SPC_LA_cena_bez_DPH = spec.SPC_LA_cena_bez_DPH.Caption;

    // The same rule and VAT factor as the first price list's: the shown row totals added.
    const StringGrid& g = spec.Tabulka_specifikacie;
    Amount T2;
    // Row 0 holds the titles, so adding starts at row 1.
    for (int r = 1; r < g.RowCount(); ++r) T2 += Amount::of_text(g.Cell(bom::kSuma2, r));
    // The VAT field is a percentage: 20 gives 20 / 100 + 1 = 1.2.
    const float f = Text_na_cislo(summary.ZA_ED_DPH.Text) / 100.0f + 1.0f;
    o.cena2_bez_DPH = T2.text();
    o.cena2_s_DPH = (T2 * f).text();
    return o;
}

bool select_item_ignoring_case(Control& list, const std::string& text) {
    for (const std::string& item : list.Items)
        if (os::equal_ignoring_case(item, text)) {
            // Passes the list's own spelling, not the caller's; the first match wins.
            user_set_text(list, item);
            return true;
        }
    // An earlier choice is dropped, not kept, when nothing matches.
    list.ItemIndex = -1;
    list.Text.clear();
    return false;
}

}  // namespace duno
