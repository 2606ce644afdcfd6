#pragma once

#include "base/controls.h"

namespace duno {

// The quotation's own fields: number, who prepared it, the customer, the dates.
struct QuotationHeaderPart {
    QuotationHeaderPart(ControlRegistry& r, Control& header);

    Control cislo_ponuky_label;
    Control ZA_Memo1;           // prepared by: three lines
    Control ZA_memo_odberatel;  // customer
    Control ZA_kontakt;
    Control ZA_email;
    Control SU_ME_text1;  // free text
    Control Datum_vyhotovenia;
};

}  // namespace duno
