#pragma once

#include <string>
#include <vector>

namespace duno {

// Loads a list file (one item per line) as a drop-down's item list does: a file with a
// UTF-8 or UTF-16 byte-order mark is read in that encoding, any other in the data files'
// code page. False, and the items untouched, when the file cannot be read.
bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items);
// Why an existing list file could not be loaded, in Slovak ("súbor je väčší ako 1024 kB").
std::string preco_zoznam_chyba(const std::string& fullPath);

}  // namespace duno
