// The build without a register (-DDUNO_REGISTER=OFF): saving works as before, nothing is kept.
#include "register/register.h"

namespace duno::reg {

bool register_available() { return false; }

std::unique_ptr<Register> open_register(const std::string&, std::string& error) {
    error = "Táto zostava programu nemá register ponúk.";
    return nullptr;
}

}  // namespace duno::reg
