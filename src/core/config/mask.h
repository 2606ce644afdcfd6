#pragma once

#include <string>

namespace duno {

// Pieces needed to fill a length (both in whole millimetres): the whole pieces plus an
// addition for the remainder that depends on the piece size.
int pocet_kusov_na_vysku(int dlzka, int kus);

// The integer nearest to x, halves to the even neighbour; 0 (and the log line of
// checked_int) when an int cannot hold it.
int najblizsie(double x);
// x with its fraction cut off; 0 (and the log line) when an int cannot hold it.
int cela_cast(double x);
// Whole times a value read from a decimal text goes into another, fraction cut off. The
// single-precision readings of texts such as "1,2" are a little off, so a quotient within
// a millionth of a whole number counts as that number (18 / 1,2 is 15, not 14).
int cele_krat(float delenec, float delitel);

}  // namespace duno
