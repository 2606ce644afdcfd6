#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// "zostava": builds one chimney assembly headless through the handlers a user's clicks run
// and prints the BOM grid, every control of the main window and every message as JSON.
int command_zostava(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
