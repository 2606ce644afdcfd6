/*
 * Puts the quotation header's controls into the registry, with the header panel or the grid area
 * as parent, and gives a few of them the texts and the width they have before a line is chosen.
 */
#include "config/assembly_header_part.h"

namespace duno {
namespace {
using K = ControlKind;
}

// Members are built in the order the struct declares them, so Paneldn must stay declared before
// DN_KAMIR, which takes it as its parent.
AssemblyHeaderPart::AssemblyHeaderPart(ControlRegistry& r, Control& header, Control& bomArea)
    : SPC_nazov(r, "SPC_nazov", K::Label, &header),
      SPC_meno_specifikacie(r, "SPC_meno_specifikacie", K::Edit, &header),
      I_logo_systemu2(r, "I_logo_systemu2", K::Image, &header),
      SPC_DN1(r, "SPC_DN1", K::Label, &header),
      SPC_DN2(r, "SPC_DN2", K::Label, &header),
      Paneldn(r, "Paneldn", K::Panel, &header),
      DN_KAMIR(r, "DN_KAMIR", K::Label, &Paneldn),
      SPC_la_charakteristika(r, "SPC_la_charakteristika", K::Label, &header),
      SPC_vyska_pozadovana(r, "SPC_vyska_pozadovana", K::Label, &header),
      HL_LA_Orientacna_ponuka(r, "HL_LA_Orientacna_ponuka", K::Label, &header),
      MASKA_ScrollBox1(r, "MASKA_ScrollBox1", K::Panel, &bomArea) {
    Paneldn.Visible = false;
    SPC_meno_specifikacie.Text = "Komin cislo 1";
    SPC_meno_specifikacie.Hint = "Názov komínového zostavy";
    HL_LA_Orientacna_ponuka.Caption = "Cenová ponuka komínového systému";
    MASKA_ScrollBox1.Width = 580;
}

}  // namespace duno
