// The build without libpq: a register on a server cannot be reached.
#include "register/register.h"

namespace duno::reg {

std::unique_ptr<Register> open_server_register(const std::string&, std::string& error) {
    error = "Táto zostava programu sa nepripája k registru na serveri PostgreSQL.";
    return nullptr;
}

bool server_without_password(const std::string&, std::string&) { return true; }

}  // namespace duno::reg
