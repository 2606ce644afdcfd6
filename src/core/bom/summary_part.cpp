/*
 * Builds the controls of the summary band with their starting values and groups the fields that
 * share a behaviour. The constructor does not run CP_Spocitaj, so the VAT column and the main
 * totals are not computed until someone calls it. The three list methods return pointers into this
 * object, which must outlive them. A field added to the band has to be entered in the fitting
 * lists by hand.
 */
#include "bom/summary_part.h"

#include "base/funkcie.h"

namespace duno {
namespace {
using K = ControlKind;
}

SummaryPart::SummaryPart(ControlRegistry& r)
    : ZA_cena_zostam(r, "ZA_cena_zostam", K::Label),
      ZA_LA_zlava(r, "ZA_LA_zlava", K::Label),
      ZA_LA_zlava2(r, "ZA_LA_zlava2", K::Label),
      SU_LA_doprava(r, "SU_LA_doprava", K::Label),
      SU_LA_montaz(r, "SU_LA_montaz", K::Label),
      ZA_LA_cena_bez_DPH(r, "ZA_LA_cena_bez_DPH", K::Label),
      ZA_LA_cena_s_DPH(r, "ZA_LA_cena_s_DPH", K::Label),
      LA_percento_znak(r, "LA_percento_znak", K::Label),
      ZA_LA_zlava_percento(r, "ZA_LA_zlava_percento", K::Label),
      ZA_LA_DPH_percento(r, "ZA_LA_DPH_percento", K::Label),
      LabelEuro1(r, "LabelEuro1", K::Label),
      LabelEuro_express(r, "LabelEuro_express", K::Label),
      ZA_ED_cena_material(r, "ZA_ED_cena_material", K::Edit),
      ZA_ED_zlava(r, "ZA_ED_zlava", K::Edit),
      ZA_ED_zlava2(r, "ZA_ED_zlava2", K::Edit),
      SU_doprava(r, "SU_doprava", K::Edit),
      SU_montaz(r, "SU_montaz", K::Edit),
      SU_ED1_ine(r, "SU_ED1_ine", K::Edit),
      SU_ED2_ine(r, "SU_ED2_ine", K::Edit),
      CB_ex_dor(r, "CB_ex_dor", K::CheckBox),
      ZA_ED_DPH(r, "ZA_ED_DPH", K::Edit),
      ZA_ED_cena_materialDPH(r, "ZA_ED_cena_materialDPH", K::Edit),
      ZA_ED_cena_material_zlava(r, "ZA_ED_cena_material_zlava", K::Edit),
      ZA_ED_cena_material_zlavaDPH(r, "ZA_ED_cena_material_zlavaDPH", K::Edit),
      SU_dopravaDPH(r, "SU_dopravaDPH", K::Edit),
      SU_montazDPH(r, "SU_montazDPH", K::Edit),
      SU_ED2_ineDPH(r, "SU_ED2_ineDPH", K::Edit),
      SU_ED2_expressDPH(r, "SU_ED2_expressDPH", K::Edit),
      ZA_LA_h_cena_bez_DPH(r, "ZA_LA_h_cena_bez_DPH", K::Label),
      ZA_LA_h_cena_s_DPH(r, "ZA_LA_h_cena_s_DPH", K::Label),
      SKONTO_LA(r, "SKONTO_LA", K::Label),
      SKONTO_ED_vyska(r, "SKONTO_ED_vyska", K::Edit),
      SKONTO_LA_vyska(r, "SKONTO_LA_vyska", K::Label),
      SKONTO_LA_cena_bez_DPH(r, "SKONTO_LA_cena_bez_DPH", K::Label),
      SKONTO_LA_bez_dpH(r, "SKONTO_LA_bez_dpH", K::Label),
      SKONTO_LA_cena_s_DPH(r, "SKONTO_LA_cena_s_DPH", K::Label),
      SKONTO_LA_vyska_s_dph(r, "SKONTO_LA_vyska_s_dph", K::Label),
      ZA_LA_platnost(r, "ZA_LA_platnost", K::Label),
      Datum_settt(r, "Datum_settt", K::DatePicker),
      Datum_platnosti(r, "Datum_platnosti", K::Edit) {
    ZA_cena_zostam.Caption = "Základná cena:";
    ZA_LA_zlava.Caption = "Zľava:";
    ZA_LA_zlava2.Caption = "Zľava 2:";
    SU_LA_doprava.Caption = "Doprava:";
    SU_LA_montaz.Caption = "Montáž:";
    ZA_LA_cena_bez_DPH.Caption = "Cena bez DPH:";
    ZA_LA_cena_s_DPH.Caption = "Cena s DPH:";
    LA_percento_znak.Caption = "%";
    ZA_LA_zlava_percento.Caption = "%";
    ZA_LA_DPH_percento.Caption = "%";
    LabelEuro1.Caption = "€";
    LabelEuro_express.Caption = "€";
    LabelEuro_express.Visible = false;

    ZA_ED_cena_material.Text = "000000";
    ZA_ED_zlava.Text = "0";
    ZA_ED_zlava2.Text = "0";
    // Free text: CP_Spocitaj does not read this field, and number_fields leaves it out so that
    // letters can be typed.
    SU_ED1_ine.Text = "[ edit - vlastná ]";
    CB_ex_dor.Caption = "Expresné doručenie +7% ";
    CB_ex_dor.Hint = "Expresné doručenie: 7% príplatok z ceny matérialu.";
    // Hiding the box does not switch it off: CP_Spocitaj looks at Checked alone, so a tick set by
    // code still adds the 7 %.
    CB_ex_dor.Visible = false;
    // CP_Spocitaj turns this into the factor 20 / 100 + 1 = 1.2, by which it multiplies every
    // amount with VAT.
    ZA_ED_DPH.Text = "20";
    ZA_ED_DPH.ReadOnly = true;

    ZA_ED_cena_material_zlava.ReadOnly = true;
    // CP_Spocitaj shows this field and its VAT partner once the two discounts add up to more than
    // 0.
    ZA_ED_cena_material_zlava.Visible = false;
    ZA_ED_cena_material_zlavaDPH.Visible = false;
    SU_ED2_expressDPH.Visible = false;
    SU_ED2_expressDPH.Text = "0";

    SKONTO_LA.Caption = "Skonto (%)";
    // With 0 here CP_Spocitaj stops before the skonto part and leaves its three result labels at
    // "0", the same state as set below.
    SKONTO_ED_vyska.Text = "0";
    SKONTO_LA_cena_bez_DPH.Caption = "Cena bez DPH:";
    SKONTO_LA_cena_s_DPH.Caption = "Cena s DPH:";
    for (Control* c : {&SKONTO_LA_vyska, &SKONTO_LA_bez_dpH, &SKONTO_LA_vyska_s_dph})
        c->Caption = "0";

    ZA_LA_platnost.Caption = "Platnosť ponuky do:";
    // The clock is read once, at construction. Datum_platnosti stays untouched until
    // Datum_setttChange copies the picker's date into it; until then Datum_settt_shown can fall
    // back on this value.
    picker_date = now();
}

// These are not all the inputs of CP_Spocitaj: it also reads ZA_ED_cena_material, ZA_ED_DPH and
// CB_ex_dor, so a change to one of those needs a call of its own.
std::vector<Control*> SummaryPart::summary_fields() {
    return {&ZA_ED_zlava, &ZA_ED_zlava2, &SU_doprava, &SU_montaz, &SU_ED2_ine, &SKONTO_ED_vyska};
}

// Holds every field of summary_fields and vat_fields, and besides them the material price, the VAT
// rate and the discount amount. A field added to either of those lists for an amount or a
// percentage belongs here too.
std::vector<Control*> SummaryPart::number_fields() {
    return {&ZA_ED_cena_material,
            &ZA_ED_zlava,
            &ZA_ED_zlava2,
            &SU_doprava,
            &SU_montaz,
            &SU_ED2_ine,
            &ZA_ED_DPH,
            &SKONTO_ED_vyska,
            &ZA_ED_cena_materialDPH,
            &ZA_ED_cena_material_zlava,
            &ZA_ED_cena_material_zlavaDPH,
            &SU_dopravaDPH,
            &SU_montazDPH,
            &SU_ED2_ineDPH,
            &SU_ED2_expressDPH};
}

// CP_Spocitaj overwrites all six on each run, so a value typed into one of them lasts only until
// the next recalculation.
std::vector<Control*> SummaryPart::vat_fields() {
    return {&ZA_ED_cena_materialDPH, &ZA_ED_cena_material_zlavaDPH,
            &SU_dopravaDPH,          &SU_montazDPH,
            &SU_ED2_ineDPH,          &SU_ED2_expressDPH};
}

}  // namespace duno
