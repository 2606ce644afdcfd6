#pragma once

#include "base/controls.h"

namespace duno {

// The fields of the quotation header and the BOM grid area that the line choice and
// the mask activation fill: assembly name, flue diameters, the KAMIR diameter panel, the
// line description, the required height and the quotation title. (The built height SPC_vyska
// is the BOM grid's; the quick search's filters, which follow the line, are its own part's.)
struct AssemblyHeaderPart {
    AssemblyHeaderPart(ControlRegistry& r, Control& header, Control& bomArea);

    Control SPC_nazov;
    Control SPC_meno_specifikacie;  // name of the assembly, rewritten by every rebuild
    Control I_logo_systemu2;        // line logo of the header (Text: picture path)
    Control SPC_DN1;
    Control SPC_DN2;
    Control Paneldn;
    Control DN_KAMIR;
    Control SPC_la_charakteristika;
    Control SPC_vyska_pozadovana;  // required height in metres (Caption)
    Control HL_LA_Orientacna_ponuka;
    Control MASKA_ScrollBox1;  // the BOM grid area beside the mask
};

}  // namespace duno
