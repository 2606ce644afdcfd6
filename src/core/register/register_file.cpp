/*
 * Names the SQLite file of a program folder and picks the SQLite or the server register by whether
 * a server text is given.
 */
#include "register/register.h"

namespace duno::reg {

std::string register_path(const std::string& programFolder) {
    // The folder is joined as it stands, so it must already end with a separator.
    return programFolder + "register_ponuk.sqlite";
}

std::unique_ptr<Register> open_register(const std::string& programFolder, const std::string& server,
                                        std::string& error) {
    if (server.empty()) return open_register(programFolder, error);
    return open_server_register(server, error);
}

}  // namespace duno::reg
