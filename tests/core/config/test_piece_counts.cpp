/*
 * Pins the integer count rules to exact results close to the inputs where each result changes. The
 * first test sends the rules with two int arguments through one table of function pointers, and
 * the second checks the one-argument pair counts and the rounding of halves.
 */
#include <gtest/gtest.h>

#include "config/piece_counts.h"

namespace duno {
namespace {

TEST(PieceCounts, RulesWithTheirThresholds) {
    struct Case {
        const char* rule;
        int (*f)(int, int);
        // Rows with L = 0 expect 0, so a rule has to deal with a zero length before it divides by
        // it.
        int p, L, expected;
    } cases[] = {
        {"kusy_06", kusy_06, 8000, 1000, 8},
        {"kusy_06", kusy_06, 7300, 1000, 7},
        {"kusy_06", kusy_06, 7700, 1000, 8},
        {"kusy_06", kusy_06, 7600, 1000, 7},
        {"kusy_06", kusy_06, 500, 500, 1},
        {"kusy_06", kusy_06, 100, 0, 0},
        {"kusy_06", kusy_06, -300, 1000, 0},
        {"kusy_04", kusy_04, 1000, 441, 2},
        {"kusy_04", kusy_04, 1100, 441, 3},
        {"kusy_04", kusy_04, 1058, 441, 2},
        {"kusy_120", kusy_120, 8121, 1000, 9},
        {"kusy_120", kusy_120, 8120, 1000, 8},
        {"kusy_120", kusy_120, 9500, 1000, 9},
        {"kusy_120", kusy_120, 9000, 1000, 9},
        {"kusy_120", kusy_120, 100, 0, 0},
        {"kusy_160", kusy_160, 7840, 1000, 8},
        {"kusy_160", kusy_160, 2340, 1000, 2},
        {"kusy_160", kusy_160, 2340, 0, 0},
        {"podiel_zaokruhleny", podiel_zaokruhleny, 4000, 335, 12},
        {"podiel_zaokruhleny", podiel_zaokruhleny, 4500, 250, 18},
        {"podiel_zaokruhleny", podiel_zaokruhleny, 125, 250, 0},  // half to even
        {"podiel_zaokruhleny", podiel_zaokruhleny, 375, 250, 2},
        {"podiel_zaokruhleny", podiel_zaokruhleny, 5, 0, 0},
        {"podiel_orezany", podiel_orezany, 4990, 240, 20},
        {"podiel_orezany", podiel_orezany, 5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.f(c.p, c.L), c.expected) << c.rule << "(" << c.p << ", " << c.L << ")";
}

// The two pair rules differ on the same input: 8000 gives 46 against 48, and 100 gives 0 against
// 2.
TEST(PieceCounts, PairsOf333) {
    EXPECT_EQ(pary_333(8000), 2 * 23);
    EXPECT_EQ(pary_333_plus(8000), 48);
    EXPECT_EQ(pary_333(100), 0) << "cut toward zero";
    EXPECT_EQ(pary_333_plus(100), 2);
    // Halves go to the even neighbour, so 4.5 drops to 4 while 5.5 rises to 6.
    EXPECT_EQ(round_half_even(4.5), 4);
    EXPECT_EQ(round_half_even(5.5), 6);
    EXPECT_EQ(round_half_even(7.5), 8);
    EXPECT_EQ(round_half_even(-2.5), -2);
}

}  // namespace
}  // namespace duno
