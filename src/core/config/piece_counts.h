#pragma once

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

// Nearest whole number, halves to the even neighbour (the rounding of counts and heights).
int round_half_even(double v);

}  // namespace duno
