#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// "porovnaj A.dcx B.dcx": the rows added, removed and changed from A to B and every total's
// difference, as JSON; exit 1 when a file cannot be read.
int command_porovnaj(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
