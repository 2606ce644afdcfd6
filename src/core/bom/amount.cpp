/*
 * Reads amounts from number texts, multiplies them in float and writes them back as text, in full
 * or cut to the whole part.
 */
#include "bom/amount.h"

#include <cmath>
#include <cstdio>

#include "base/funkcie.h"

namespace duno {

Amount Amount::of_text(const std::string& text) { return Amount(Text_na_cislo(text)); }

Amount Amount::product(const std::string& price, const std::string& count) {
    const float v = Text_na_cislo(price) * Text_na_cislo(count);
    return Amount(v);
}

std::string Amount::text() const { return Cislo_na_text(value_); }

std::string Amount::whole() const {
    const double t = std::trunc(static_cast<double>(value_));
    if (!std::isfinite(t)) return "0";
    // -0.4 truncates to negative zero, which %.0f would print as "-0".
    if (t == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", t);
    return buf;
}

}  // namespace duno
