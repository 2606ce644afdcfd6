#pragma once

#include <string>

namespace duno {

// Which product line the open configuration is for.
struct LineState {
    std::string otvoreny_system;  // line identifier; empty before the first choice
    std::string tlacidlo;         // control name of the line button pressed last
    std::string obr_param;        // "", " IS" or " II": picture-name suffix only
    bool vetracia_sachta = false;
    bool dvojprieduch = false;
    int DN_v_stlpci = 0;  // module-table column of the chosen diameter
    std::string SPC_typ;  // "NEREZ" or "KERAMIKA"
};

}  // namespace duno
