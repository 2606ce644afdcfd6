/*
 * Registers two labels and two edits in the caller's registry and gives the labels their fixed
 * captions.
 */
#include "spec/summary_part.h"

namespace duno {

SummaryPart::SummaryPart(ControlRegistry& r)
    : ZA_LA_zlava2(r, "ZA_LA_zlava2", ControlKind::Label),
      ZA_ED_zlava2(r, "ZA_ED_zlava2", ControlKind::Edit),
      LA_percento_znak(r, "LA_percento_znak", ControlKind::Label),
      ZA_ED_cena_material(r, "ZA_ED_cena_material", ControlKind::Edit) {
    ZA_LA_zlava2.Caption = "Zľava 2:";
    LA_percento_znak.Caption = "%";
}

}  // namespace duno
