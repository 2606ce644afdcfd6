#pragma once

#include "base/controls.h"
#include "base/platform.h"

namespace duno {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The summary band at the bottom of the main window: the totals of the quotation, the skonto
// panel and the validity date.
struct SummaryPart {
    explicit SummaryPart(ControlRegistry& r);

    // Row captions.
    Control ZA_cena_zostam;  // "Základná cena:"
    Control ZA_LA_zlava;
    Control ZA_LA_zlava2;
    Control SU_LA_doprava;
    Control SU_LA_montaz;
    Control ZA_LA_cena_bez_DPH;
    Control ZA_LA_cena_s_DPH;
    Control LA_percento_znak;      // "%" after the second discount
    Control ZA_LA_zlava_percento;  // "%" after the first discount
    Control ZA_LA_DPH_percento;    // "%" after the VAT rate
    Control LabelEuro1;            // euro sign beside the material price
    Control LabelEuro_express;     // euro sign of the express amount, never shown

    // Entry fields.
    Control ZA_ED_cena_material;
    Control ZA_ED_zlava;
    Control ZA_ED_zlava2;
    Control SU_doprava;
    Control SU_montaz;
    Control SU_ED1_ine;
    Control SU_ED2_ine;
    Control CB_ex_dor;
    Control ZA_ED_DPH;

    // The VAT column and the totals.
    Control ZA_ED_cena_materialDPH;
    Control ZA_ED_cena_material_zlava;
    Control ZA_ED_cena_material_zlavaDPH;
    Control SU_dopravaDPH;
    Control SU_montazDPH;
    Control SU_ED2_ineDPH;
    Control SU_ED2_expressDPH;
    Control ZA_LA_h_cena_bez_DPH;
    Control ZA_LA_h_cena_s_DPH;

    // Skonto panel.
    Control SKONTO_LA;
    Control SKONTO_ED_vyska;
    Control SKONTO_LA_vyska;
    Control SKONTO_LA_cena_bez_DPH;  // caption "Cena bez DPH:"
    Control SKONTO_LA_bez_dpH;
    Control SKONTO_LA_cena_s_DPH;  // caption "Cena s DPH:"
    Control SKONTO_LA_vyska_s_dph;

    // Validity date.
    Control ZA_LA_platnost;
    Control Datum_settt;
    Control Datum_platnosti;
    LocalTime picker_date;  // the picker's date
    // The date the picker shows: the validity date of the field, or the picker's own date
    // while the field holds no date.
    LocalTime Datum_settt_shown() const;

    bool VlastnaCena = false;  // the material price was typed by hand
    // The euro sign beside the material price: red while the own-price mark is set. Derived,
    // so that every place that sets or clears the mark also recolours the sign.
    Rgb euro_sign_color() const { return VlastnaCena ? Rgb{255, 0, 0} : Rgb{128, 128, 128}; }

    // Recomputes every total from the entry fields.
    void CP_Spocitaj();
    // The fields whose change, focus entry and focus exit run CP_Spocitaj.
    std::vector<Control*> summary_fields();
    // The amount and percentage fields that take only digits and the comma.
    std::vector<Control*> number_fields();
    // The VAT column fields whose double click restores the computed material price.
    std::vector<Control*> vat_fields();
    // The picker's date into Datum_platnosti.
    void Datum_setttChange();
};

}  // namespace duno
