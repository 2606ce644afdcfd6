#include "config/piece_counts.h"

#include <cmath>
#include <limits>

namespace duno {

int round_half_even(double v) {
    if (!std::isfinite(v)) return 0;
    double r = std::nearbyint(v);  // the default rounding mode sends halves to even
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(r);
}

namespace {
int with_rest(int p, int L, double share) {
    if (L == 0) return 0;
    int k = p / L;
    if (p - k * L > share * L) ++k;
    return k;
}
}  // namespace

int kusy_06(int p, int L) { return with_rest(p, L, 0.6); }
int kusy_04(int p, int L) { return with_rest(p, L, 0.4); }

int kusy_120(int p, int L) {
    if (L == 0) return 0;
    int k = p / L;
    if (p <= 9000 && p - k * L > 120) ++k;
    return k;
}

int kusy_160(int p, int L) {
    if (L == 0) return 0;
    return round_half_even(static_cast<double>(p + 160) / L);
}

int pary_333(int p) { return 2 * ((p - 150) / 333); }
int pary_333_plus(int p) { return pary_333(p) + 2; }

int podiel_zaokruhleny(int a, int b) {
    return b == 0 ? 0 : round_half_even(static_cast<double>(a) / b);
}

int podiel_orezany(int a, int b) { return b == 0 ? 0 : a / b; }

}  // namespace duno
