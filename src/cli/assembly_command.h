#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno {
class TDUNO_systems;
}

namespace duno::cli {

// "zostava": builds one chimney assembly headless through the handlers a user's clicks run
// and prints the BOM grid, every control of the main window and every message as JSON.
// Role "1" needs the installation's remembered login of that role or, with --heslo-stdin, the
// role's password on standard input.
int command_zostava(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

// "ponuka": opens a quotation file headless as "Otvoriť existujúcu cenovú ponuku" does and
// prints the same JSON; "--rola 1" is checked as for "zostava".
int command_ponuka(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// The BOM grid, every control of the main window and the messages as one JSON object; false,
// with nothing printed and the reason on `err`, when a text is not UTF-8.
bool print_window_json(TDUNO_systems& m, const std::vector<std::string>& messages,
                       std::ostream& out, std::ostream& err);

}  // namespace duno::cli
