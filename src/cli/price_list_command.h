#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// duno-cli cennik: every visible line, diameter and height as one price list in CSV and/or
// XLSX. Exit 0 when every assembly was built clean, 1 when some showed messages (or a file
// could not be written), 2 for bad arguments. Progress goes to err when it is a terminal.
int command_cennik(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool progressOnTerminal);

}  // namespace duno::cli
