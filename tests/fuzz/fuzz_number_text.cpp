// The number texts: Text_na_cislo, Text_na_cele_cislo and Cislo_na_text.
#include <cmath>
#include <cstring>

#include "base/funkcie.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.reset_logs();
    const std::string text = duno::fuzz::bytes_of(data, size);
    const float f = duno::Text_na_cislo(text);
    duno::Text_na_cele_cislo(text);
    const std::string shown = duno::Cislo_na_text(f);
    // A finite value's text reads back within the half cent it was rounded to, give or take
    // the single-precision step at that size.
    if (std::isfinite(f) && std::fabs(f) < 1e6f) {
        const float again = duno::Text_na_cislo(shown);
        const float step = std::nextafter(std::fabs(f), INFINITY) - std::fabs(f);
        if (std::fabs(again - f) > 0.005f + 2 * step) __builtin_trap();
    }
    if (size >= sizeof(float)) {
        float raw;
        std::memcpy(&raw, data, sizeof raw);
        duno::Cislo_na_text(raw);
    }
    return 0;
}
