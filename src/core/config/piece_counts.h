#pragma once

#include <string>

namespace duno {

// Piece-count rules of the running metres; p and L in mm.
int kusy_06(int p, int L);
int kusy_04(int p, int L);
int kusy_120(int p, int L);
int kusy_160(int p, int L);
int pary_333(int p);
int pary_333_plus(int p);
int podiel_zaokruhleny(int a, int b);
int podiel_orezany(int a, int b);

// Reads a text that must be a 32-bit whole number: optional sign and digits, nothing else.
// False (out untouched) for any other text, the empty one included.
bool whole_number(const std::string& text, int& out);

// Nearest whole number, halves to the even neighbour (the rounding of counts and heights).
int round_half_even(double v);

}  // namespace duno
