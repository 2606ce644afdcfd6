#include <gtest/gtest.h>
#include <string>
#include <unicode/ucnv.h>

#include "base/codepage.h"

namespace duno {
namespace {

// What ICU itself makes of the bytes in one call, the reference the table-driven conversion
// must equal.
std::string icu_cp1250_to_utf8(const std::string& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* from = ucnv_open("windows-1250", &status);
    UConverter* to = ucnv_open("UTF-8", &status);
    std::string out(bytes.size() * 3 + 4, '\0');
    char* target = out.data();
    const char* source = bytes.data();
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, bytes.data() + bytes.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    ucnv_close(from);
    ucnv_close(to);
    EXPECT_FALSE(U_FAILURE(status));
    out.resize(static_cast<size_t>(target - out.data()));
    return out;
}

TEST(CodepageTest, EveryByteConvertsAsIcuConvertsTheWholeText) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string mixed = "KOD;Komínová rúra \x8a\x9a\x8e\x9e\xe8\xc8;\r\n" + all + all;
    // ASCII runs of whole and partial eight-byte blocks, at the start, middle and end.
    for (const std::string& text : {all, mixed, std::string("\x81"), std::string(),
                                    std::string("abcdefgh"), std::string("abcdefghijklmnop"),
                                    std::string("abcdefghi\xe8"), std::string("\xe8abcdefgh")})
        EXPECT_EQ(cp1250_to_utf8(text), icu_cp1250_to_utf8(text));
    EXPECT_EQ(cp1250_to_utf8("R\xfara \xe8. 5"), "Rúra č. 5");
}

}  // namespace
}  // namespace duno
