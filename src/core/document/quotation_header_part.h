#pragma once

#include "base/controls.h"

namespace duno {

// The quotation's own fields: number, who prepared it, the customer, the dates; the captions
// of the header that the packed quotation carries; the quotation buttons of the summary band.
struct QuotationHeaderPart {
    QuotationHeaderPart(ControlRegistry& r, Control& header, Control& summary);

    Control cislo_ponuky_label;
    Control verzia_ponuky_label;  // "/ v2" beside the number from the second revision on
    Control ZA_Memo1;             // prepared by: three lines
    Control ZA_memo_odberatel;    // customer
    Control ZA_kontakt;
    Control ZA_email;
    Control SU_ME_text1;  // free text
    Control Datum_vyhotovenia;

    Control La_spc_Nazov_systemu;  // "Názov systému"
    Control la_spc_vyska;          // "Výška (m):"
    Control LA_spc_typ1;           // "Typ:"

    Control TL_ulozit_zavriet;  // "Uložiť a zavrieť"
    Control TL_nova_ponuka;     // "Nová cenová ponuka"
};

}  // namespace duno
