#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// duno-cli ponuky: the register of quotations searched, rebuilt, a status set, a file given
// back.
int command_ponuky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
