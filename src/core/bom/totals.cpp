// The quotation totals. Every intermediate value is a float so that each stored product and
// sum is rounded to single precision, as the saved quotations were computed.
#include "base/funkcie.h"
#include "bom/summary_part.h"

namespace duno {

// Goes from the material price through the discount to the extras, the total and last the skonto.
// M is the material price, reduced by the discount on the way; E gathers the extras, which neither
// discount nor skonto touches.
void SummaryPart::CP_Spocitaj() {
    const float f = Text_na_cislo(ZA_ED_DPH.Text) / 100.0f + 1.0f;
    // The two discounts are added, not applied in turn: 10 and 5 take off 15 %, not 14.5 %.
    const float d = Text_na_cislo(ZA_ED_zlava2.Text) + Text_na_cislo(ZA_ED_zlava.Text);

    float M = Text_na_cislo(ZA_ED_cena_material.Text);
    const float Mf = M * f;
    ZA_ED_cena_materialDPH.Text = Cislo_na_text(Mf);
    ZA_ED_cena_material.Hint = ZA_ED_cena_materialDPH.Text;

    // The discount counts even while its fields are hidden (a negative one is a surcharge).
    ZA_ED_cena_material_zlava.Visible = d > 0;
    ZA_ED_cena_material_zlavaDPH.Visible = d > 0;
    const float Md = M * d;
    const float discount = Md / -100.0f;
    ZA_ED_cena_material_zlava.Text = Cislo_na_text(discount);
    // The discount is read back from its text, so the total uses the figure the field shows. With
    // M = 1000 and d = 10, Z is -100 and M becomes 900.
    const float Z = Text_na_cislo(ZA_ED_cena_material_zlava.Text);
    M = M + Z;
    const float Zf = Z * f;
    ZA_ED_cena_material_zlavaDPH.Text = Cislo_na_text(Zf);
    ZA_ED_cena_material_zlava.Hint = ZA_ED_cena_material_zlavaDPH.Text;

    float E = 0.0f;
    struct Extra {
        Control& amount;
        Control& withVat;
    } extras[] = {
        {SU_doprava, SU_dopravaDPH}, {SU_montaz, SU_montazDPH}, {SU_ED2_ine, SU_ED2_ineDPH}};
    for (auto& x : extras) {
        const float v = Text_na_cislo(x.amount.Text);
        E = E + v;
        const float vf = v * f;
        x.withVat.Text = Cislo_na_text(vf);
        x.amount.Hint = x.withVat.Text;
    }

    if (CB_ex_dor.Checked) {
        // Reckoned on the discounted material price without the extras: 900 gives 63.
        const float express = 0.07f * M;
        const float expressF = express * f;
        SU_ED2_expressDPH.Text = "+" + Cislo_na_text(expressF);
        E = E + express;
    } else {
        SU_ED2_expressDPH.Text = "0";
    }

    const float T = M + E;
    const float Tf = T * f;
    ZA_LA_h_cena_bez_DPH.Caption = Cislo_na_text(T);
    ZA_LA_h_cena_s_DPH.Caption = Cislo_na_text(Tf);

    SKONTO_LA_vyska_s_dph.Caption = "0";
    SKONTO_LA_bez_dpH.Caption = "0";
    SKONTO_LA_vyska.Caption = "0";
    const float s = Text_na_cislo(SKONTO_ED_vyska.Text);
    // The labels were set to "0" above, so leaving here also clears an earlier skonto.
    if (!(s > 0)) return;
    const float rest = 100.0f - s;
    const float Mrest = M * rest;
    // With M = 900, E = 100 and s = 2 this is 882, the price with skonto is 982 and the skonto
    // label shows -18.
    const float Mafter = Mrest / 100.0f;
    const float withSkonto = Mafter + E;
    SKONTO_LA_bez_dpH.Caption = Cislo_na_text(withSkonto);
    const float sM = s * M;
    const float skonto = sM / 100.0f;
    SKONTO_LA_vyska.Caption = Cislo_na_text(-skonto);
    const float withSkontoF = Text_na_cislo(SKONTO_LA_bez_dpH.Caption) * f;
    SKONTO_LA_vyska_s_dph.Caption = Cislo_na_text(withSkontoF);
}

LocalTime SummaryPart::Datum_settt_shown() const {
    // Preset with the picker's date, which remains the answer when the field holds no date.
    LocalTime shown = picker_date;
    read_date_text(Datum_platnosti.Text, shown);
    return shown;
}

void SummaryPart::Datum_setttChange() { Datum_platnosti.Text = date_text(picker_date); }

}  // namespace duno
