#include "register/register.h"

namespace duno::reg {

std::string register_path(const std::string& programFolder) {
    return programFolder + "register_ponuk.sqlite";
}

}  // namespace duno::reg
