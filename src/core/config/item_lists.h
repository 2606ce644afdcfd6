#pragma once

#include <string>
#include <vector>

namespace duno {

// Loads a list file (one item per line) as a drop-down's item list does: a file with a
// UTF-8 or UTF-16 byte-order mark is read in that encoding, any other in the data files'
// code page. False, and the items untouched, when the file cannot be read.
bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items);

}  // namespace duno
