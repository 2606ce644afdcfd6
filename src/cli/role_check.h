#pragma once

#include <iosfwd>
#include <string>

namespace duno::cli {

// The one check of "--rola" for every command that takes it: "0" is granted; "1" needs the
// installation's remembered login of role 1 or, with hesloStdin, the role's password on
// standard input. False, with the reason on err, when the role is refused or unknown.
bool role_granted(const std::string& rola, bool hesloStdin, std::istream& in, std::ostream& err);

}  // namespace duno::cli
