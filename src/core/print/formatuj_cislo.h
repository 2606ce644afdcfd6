#pragma once

#include <string>

namespace duno {

// The printed form of a number held as text: thousands grouped with a space, "," and exactly
// two decimals ("1234,5" gives "1 234,50"); an empty text counts as "0"; a text that is not a
// number gives "---". Rounding is decimal, halves away from zero, on the digits as written.
std::string Formatuj_cislo(const std::string& text);

}  // namespace duno
