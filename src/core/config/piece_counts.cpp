/*
 * Turns a length still to be covered into a number of pieces, each rule treating the rest in its
 * own way. Quotients are formed in 64 bits or as doubles before they are narrowed to an int. A
 * zero piece length or divisor gives zero.
 */
#include "config/piece_counts.h"

#include <cmath>
#include <limits>

#include "base/funkcie.h"

namespace duno {

int round_half_even(double v) {
    return checked_int(std::nearbyint(v));  // the default rounding mode sends halves to even
}

bool whole_number(const std::string& text, int& out) {
    size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i >= text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Stops before v can overflow, yet lets 2147483648 through, which is valid with a minus
        // sign.
        if (v > 2147483648LL) return false;
    }
    if (text[0] == '-') v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(v);
    return true;
}

namespace {
// In 64 bits: INT_MIN / -1 and the rest's products do not fit an int.
int with_rest(int p, int L, double share) {
    if (L == 0) return 0;
    long long k = static_cast<long long>(p) / L;
    // With L 1000 and share 0.6, 2500 gives 2 pieces and 2700 gives 3.
    if (static_cast<double>(p - k * L) > share * L) ++k;
    return checked_int(k);
}
}  // namespace

int kusy_06(int p, int L) { return with_rest(p, L, 0.6); }
int kusy_04(int p, int L) { return with_rest(p, L, 0.4); }

int kusy_120(int p, int L) {
    if (L == 0) return 0;
    long long k = static_cast<long long>(p) / L;
    // With L 1000, 2130 gives 3 pieces, but 9130 gives 9: above 9000 the rest is dropped.
    if (p <= 9000 && p - k * L > 120) ++k;
    return checked_int(k);
}

int kusy_160(int p, int L) {
    if (L == 0) return 0;
    return round_half_even((static_cast<double>(p) + 160) / L);
}

// For 6000: 5850 / 333 is cut to 17, giving 34.
int pary_333(int p) { return checked_int(2 * ((static_cast<long long>(p) - 150) / 333)); }
int pary_333_plus(int p) { return checked_add(pary_333(p), 2); }

int podiel_zaokruhleny(int a, int b) {
    return b == 0 ? 0 : round_half_even(static_cast<double>(a) / b);
}

int podiel_orezany(int a, int b) { return b == 0 ? 0 : checked_int(static_cast<long long>(a) / b); }

}  // namespace duno
