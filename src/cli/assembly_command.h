#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// "zostava": builds one chimney assembly headless through the handlers a user's clicks run
// and prints the BOM grid, every control of the main window and every message as JSON.
// Role "1" needs the installation's remembered login of that role or, with --heslo-stdin, the
// role's password on standard input.
int command_zostava(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace duno::cli
