#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// One thing wrong with the installation's data: the file (as the program names it, relative
// to the program folder), its line (0 when the finding is about the whole file) and what is
// wrong, in Slovak.
struct Finding {
    std::string subor;
    int riadok = 0;
    std::string popis;
    bool operator==(const Finding&) const = default;
};

// Reads the installation at cesta() as the program would and lists what is wrong with it:
// catalogue codes that occur twice (naming both lines), prices, weights and heights that are
// not numbers or are negative, codes that modules, code lists and reductions name but the
// catalogue lacks, element pictures that are missing, unreadable or outside "obr\", list
// files beyond their limits, settings keys that are missing or damaged and the update key's
// form. Each finding once, in file order.
std::vector<Finding> check_installation();

// "kontrola [--json]": the findings as text lines ("FILE:LINE: TEXT") or as JSON; exit 0 when
// there are none, 1 with findings.
int command_kontrola(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace duno::cli
