/*
 * Decides whether a command may run in the role it was asked for. Role 0 passes at once without
 * loading the settings; role 1 is proved by a password or a remembered login.
 */
#include "cli/role_check.h"

#include <istream>
#include <ostream>

#include "base/installation_settings.h"
#include "base/login.h"
#include "cli/cli_options.h"

namespace duno::cli {

bool role_granted(const std::string& rola, bool hesloStdin, std::istream& in, std::ostream& err) {
    if (rola == "0") return true;
    if (rola != "1") {
        err << "Chyba: --rola musí byť 0 alebo 1.\n";
        return false;
    }
    InstallationSettings settings;
    settings.load();
    const RoleVerifiers v = RoleVerifiers::from(settings);
    // Comes before both proofs, so damaged settings are reported as such and not as a wrong
    // password.
    if (const std::string key = v.damaged_key(); !key.empty()) {
        err << "Chyba: " << damaged_settings_message(key) << "\n";
        return false;
    }
    // When the password was asked for it alone decides; a remembered login does not make up for a
    // wrong one.
    if (hesloStdin) {
        std::string password;
        if (!read_secret(in, err, "Heslo: ", password) ||
            !login::verify(v.staff.verifier, password)) {
            err << "Chyba: nesprávne heslo roly 1.\n";
            return false;
        }
        return true;
    }
    bool legacy = false;
    std::string line;
    if (remembered_role(v, legacy, line) == "1") return true;
    err << "Chyba: rola 1 potrebuje zapamätané prihlásenie roly 1 tejto inštalácie alebo heslo "
           "roly (--heslo-stdin).\n";
    return false;
}

}  // namespace duno::cli
