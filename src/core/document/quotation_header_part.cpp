#include "document/quotation_header_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

QuotationHeaderPart::QuotationHeaderPart(ControlRegistry& r, Control& header)
    : cislo_ponuky_label(r, "cislo_ponuky_label", K::Edit, &header),
      ZA_Memo1(r, "ZA_Memo1", K::Edit, &header),
      ZA_memo_odberatel(r, "ZA_memo_odberatel", K::Edit, &header),
      ZA_kontakt(r, "ZA_kontakt", K::Edit, &header),
      ZA_email(r, "ZA_email", K::Edit, &header),
      SU_ME_text1(r, "SU_ME_text1", K::Edit, &header),
      Datum_vyhotovenia(r, "Datum_vyhotovenia", K::Edit, &header) {}

}  // namespace duno
