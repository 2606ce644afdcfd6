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

// The same for the way back, with "?" for what Windows-1250 lacks; the original text when
// ICU fails.
std::string icu_utf8_to_cp1250(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* from = ucnv_open("UTF-8", &status);
    UConverter* to = ucnv_open("windows-1250", &status);
    ucnv_setSubstChars(to, "?", 1, &status);
    std::string out(text.size() * 3 + 4, '\0');
    char* target = out.data();
    const char* source = text.data();
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, text.data() + text.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    ucnv_close(from);
    ucnv_close(to);
    if (U_FAILURE(status)) return text;
    out.resize(static_cast<size_t>(target - out.data()));
    return out;
}

std::string utf8_of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(CodepageTest, EveryCharacterEncodesAsIcuEncodesTheWholeText) {
    // Every code point of the basic plane (surrogates too, as the bytes that would spell
    // them) and some beyond, alone and between text, then malformed UTF-8.
    std::string all;
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        const std::string u = utf8_of(cp);
        all += u;
        for (const std::string& text : {u, "Rúra " + u + " č. 5"})
            ASSERT_EQ(utf8_to_cp1250(text), icu_utf8_to_cp1250(text))
                << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_EQ(utf8_to_cp1250(all), icu_utf8_to_cp1250(all));
    for (char32_t cp : {0x10000u, 0x1F600u, 0x10FFFFu})
        EXPECT_EQ(utf8_to_cp1250("a" + utf8_of(cp) + "b"),
                  icu_utf8_to_cp1250("a" + utf8_of(cp) + "b"));
    for (const std::string& text :
         {std::string("\xc3"), std::string("ab\xc3"), std::string("\xc3\x28"),
          std::string("\xc0\xaf"), std::string("\xe0\x80\xaf"), std::string("\xed\xa0\x80"),
          std::string("\xf8\x88\x80\x80\x80"), std::string("\x80\xbf"),
          std::string("Komínová \xe8 rúra\xff"), std::string()})
        EXPECT_EQ(utf8_to_cp1250(text), icu_utf8_to_cp1250(text));
    EXPECT_EQ(utf8_to_cp1250("Rúra č. 5 – 1 €"),
              "R\xfa"
              "ra \xe8. 5 \x96 1 \x80");
}

TEST(CodepageTest, EveryByteConvertsAsIcuConvertsTheWholeText) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string mixed = "KOD;Komínová rúra \x8a\x9a\x8e\x9e\xe8\xc8;\r\n" + all + all;
    // ASCII runs of whole and partial eight-byte blocks, at the start, middle and end.
    for (const std::string& text :
         {all, mixed, std::string("\x81"), std::string(), std::string("abcdefgh"),
          std::string("abcdefghijklmnop"), std::string("abcdefghi\xe8"),
          std::string("\xe8"
                      "abcdefgh")})
        EXPECT_EQ(cp1250_to_utf8(text), icu_cp1250_to_utf8(text));
    // A letter of the code page at every place of the eight-byte words, alone and in pairs.
    for (int at = 0; at < 20; ++at)
        for (const std::string& letters : {std::string("\xe8"), std::string("\x8a\x9e")}) {
            const std::string text =
                std::string(static_cast<size_t>(at), 'a') + letters + "bcdefghijk";
            EXPECT_EQ(cp1250_to_utf8(text), icu_cp1250_to_utf8(text)) << at;
        }
    EXPECT_EQ(cp1250_to_utf8("R\xfara \xe8. 5"), "Rúra č. 5");
}

}  // namespace
}  // namespace duno
