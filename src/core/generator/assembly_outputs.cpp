#include "generator/assembly_outputs.h"

#include "app/main_window.h"
#include "base/funkcie.h"
#include "base/os.h"
#include "base/user_input.h"
#include "bom/bom_rows.h"

namespace duno {

AssemblyOutputs assembly_outputs(const TDUNO_systems& m) {
    AssemblyOutputs o;
    o.SPC_nazov = m.SPC_nazov.Caption;
    o.SPC_LA_Hmotnost = m.SPC_LA_Hmotnost.Caption;
    o.SPC_LA_cena_s_DPH = m.SPC_LA_cena_s_DPH.Caption;
    o.SPC_vyska = m.SPC_vyska.Caption;
    o.SPC_LA_Hmotnost_v = m.SPC_LA_Hmotnost_v.Caption;
    o.SPC_DN1 = m.SPC_DN1.Caption;
    o.SPC_meno_specifikacie = m.SPC_meno_specifikacie.Text;
    o.SPC_LA_cena_bez_DPH = m.SPC_LA_cena_bez_DPH.Caption;

    // The same single-precision running sum and VAT factor as the first price list's.
    const StringGrid& g = m.Tabulka_specifikacie;
    float T2 = 0.0f;
    for (int r = 1; r < g.RowCount(); ++r) T2 = T2 + Text_na_cislo(g.Cell(bom::kSuma2, r));
    const float f = Text_na_cislo(m.ZA_ED_DPH.Text) / 100.0f + 1.0f;
    const float T2f = T2 * f;
    o.cena2_bez_DPH = Cislo_na_text(T2);
    o.cena2_s_DPH = Cislo_na_text(T2f);
    return o;
}

bool select_item_ignoring_case(Control& list, const std::string& text) {
    for (const std::string& item : list.Items)
        if (os::equal_ignoring_case(item, text)) {
            user_set_text(list, item);
            return true;
        }
    list.ItemIndex = -1;
    list.Text.clear();
    return false;
}

}  // namespace duno
