#pragma once

#include <string>

namespace duno {

// The two material groups of the line identifiers.
inline bool is_nerez(const std::string& l) {
    return l == "BQX" || l == "BQX-RAL" || l == "RVQ" || l == "RVQF" || l == "RVQM" || l == "GMQ" ||
           l == "GMQV";
}
inline bool is_keramika(const std::string& l) {
    return l == "ZENTA" || l == "ZENTA LUXA" || l == "BRIO" || l == "BRIO VELOR" || l == "KAMIR" ||
           l == "FLAV" || l == "ZENTA-FLAV";
}

}  // namespace duno
