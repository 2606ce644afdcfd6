/*
 * Creates the controls of a quotation's header and gives some of them fixed captions. Each control
 * is constructed with the same registry, a name string equal to its member name, a kind and a
 * parent: the edits and labels get header, the two buttons get summary.
 */
#include "document/quotation_header_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

QuotationHeaderPart::QuotationHeaderPart(ControlRegistry& r, Control& header, Control& summary)
    : cislo_ponuky_label(r, "cislo_ponuky_label", K::Edit, &header),
      verzia_ponuky_label(r, "verzia_ponuky_label", K::Label, &header),
      ZA_Memo1(r, "ZA_Memo1", K::Edit, &header),
      ZA_memo_odberatel(r, "ZA_memo_odberatel", K::Edit, &header),
      ZA_kontakt(r, "ZA_kontakt", K::Edit, &header),
      ZA_email(r, "ZA_email", K::Edit, &header),
      SU_ME_text1(r, "SU_ME_text1", K::Edit, &header),
      Datum_vyhotovenia(r, "Datum_vyhotovenia", K::Edit, &header),
      La_spc_Nazov_systemu(r, "La_spc_Nazov_systemu", K::Label, &header),
      la_spc_vyska(r, "la_spc_vyska", K::Label, &header),
      LA_spc_typ1(r, "LA_spc_typ1", K::Label, &header),
      TL_ulozit_zavriet(r, "TL_ulozit_zavriet", K::Button, &summary),
      TL_nova_ponuka(r, "TL_nova_ponuka", K::Button, &summary) {
    // Set in the body, when the controls already exist; verzia_ponuky_label gets no caption here.
    La_spc_Nazov_systemu.Caption = "Názov systému";
    la_spc_vyska.Caption = "Výška (m):";
    LA_spc_typ1.Caption = "Typ:";
    TL_ulozit_zavriet.Caption = "Uložiť a zavrieť";
    TL_nova_ponuka.Caption = "Nová cenová ponuka";
}

}  // namespace duno
