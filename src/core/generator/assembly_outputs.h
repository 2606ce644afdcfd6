#pragma once

#include <string>

#include "base/controls.h"

namespace duno {

struct AssemblyHeaderPart;
struct SpecPart;
struct SummaryPart;

// What the main window shows of the assembly it built last, copied unchanged from its labels.
struct AssemblyOutputs {
    std::string SPC_nazov;              // system name
    std::string SPC_LA_Hmotnost;        // weight of one assembly
    std::string SPC_LA_cena_s_DPH;      // material price with VAT of one assembly
    std::string SPC_vyska;              // height reached
    std::string SPC_LA_Hmotnost_v;      // weight of all assemblies
    std::string SPC_DN1;                // first flue diameter as shown
    std::string SPC_meno_specifikacie;  // assembly name
    std::string SPC_LA_cena_bez_DPH;    // material price without VAT of one assembly
    // The second price list (grid column 21), which the window does not sum: one assembly,
    // without and with VAT, computed as the window computes the first.
    std::string cena2_bez_DPH;
    std::string cena2_s_DPH;
};

// From the parts of the window that show it: the assembly header, the BOM panel (its grid
// and labels) and the summary (its VAT).
AssemblyOutputs assembly_outputs(const AssemblyHeaderPart& header, const SpecPart& spec,
                                 const SummaryPart& summary);

// Selects the item of a drop-down list equal to the text without regard to case, as a user's
// choice does (its handler runs); when no item matches, no item is selected and the handler
// does not run. False when nothing matched.
bool select_item_ignoring_case(Control& list, const std::string& text);

}  // namespace duno
