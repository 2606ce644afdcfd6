#include "config/assembly_header_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

AssemblyHeaderPart::AssemblyHeaderPart(ControlRegistry& r, Control& header, Control& bomArea)
    : SPC_nazov(r, "SPC_nazov", K::Label, &header),
      SPC_DN1(r, "SPC_DN1", K::Label, &header),
      SPC_DN2(r, "SPC_DN2", K::Label, &header),
      Paneldn(r, "Paneldn", K::Panel, &header),
      DN_KAMIR(r, "DN_KAMIR", K::Label, &Paneldn),
      SPC_la_charakteristika(r, "SPC_la_charakteristika", K::Label, &header),
      SPC_vyska_pozadovana(r, "SPC_vyska_pozadovana", K::Label, &header),
      HL_LA_Orientacna_ponuka(r, "HL_LA_Orientacna_ponuka", K::Label, &header),
      MASKA_ScrollBox1(r, "MASKA_ScrollBox1", K::Panel, &bomArea),
      CB_zoznam_SYSTEM(r, "CB_zoznam_SYSTEM", K::ComboBox, &bomArea),
      CB_zoznam_DN1(r, "CB_zoznam_DN1", K::ComboBox, &bomArea) {
    Paneldn.Visible = false;
    HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komínového systému";
    MASKA_ScrollBox1.Width = 580;
}

}  // namespace duno
