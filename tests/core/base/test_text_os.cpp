#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "base/funkcie.h"
#include "base/os.h"

// The text services of base/os.h (ICU on Linux, the Windows API on Windows) checked against
// the same recorded answers, so both systems convert and sort alike.
namespace duno {
namespace {

std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Windows-1250 bytes 0x80 to 0xFF as Unicode; the five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control characters of the same number.
constexpr char32_t kCp1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

TEST(TextOsTest, EveryWindows1250ByteConvertsToTheRecordedCharacterAndBack) {
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string expected = utf8_of(kCp1250High[b - 0x80]);
        EXPECT_EQ(os::cp1250_byte_to_utf8(static_cast<unsigned char>(b)), expected) << "byte " << b;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp1250_to_utf8(byte), expected) << "byte " << b;
        EXPECT_EQ(utf8_to_cp1250(expected), byte) << "byte " << b;
    }
    EXPECT_EQ(utf8_to_cp1250("Komín Žilina ľadová €"),
              "Kom\xedn \x8eilina \xbe"
              "adov\xe1 \x80");
    // Characters the code page cannot hold, with no best fit: "?" each.
    EXPECT_EQ(utf8_to_cp1250("ø → ∞ Ω"), "? ? ? ?");
}

TEST(TextOsTest, Utf16ListFilesConvertInBothByteOrders) {
    // "Rúra č." with a character outside the basic plane (U+1F525) as a surrogate pair.
    const std::string le("\xff\xfeR\0\xfa\0r\0a\0 \0\x0d\x01.\0\x3d\xd8\x25\xdd", 20);
    const std::string be("\xfe\xff\0R\0\xfa\0r\0a\0 \x01\x0d\0.\xd8\x3d\xdd\x25", 20);
    EXPECT_EQ(list_text_to_utf8(le), "Rúra č.\xf0\x9f\x94\xa5");
    EXPECT_EQ(list_text_to_utf8(be), "Rúra č.\xf0\x9f\x94\xa5");
}

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(TextOsTest, SlovakCollationOrdersTheTableOfWords) {
    // Each pair in Slovak order; the comment says what decides it.
    const std::pair<const char*, const char*> less[] = {
        {"cesta", "čas"},     // č is a letter after c
        {"hrad", "chata"},    // ch is a letter after h
        {"chata", "ihla"},    //
        {"mazať", "mäso"},    // ä is a letter after a
        {"kozub", "kôň"},     // ô is a letter after o
        {"sova", "šálka"},    // š after s
        {"zub", "žaba"},      // ž after z
        {"rad", "rád"},       // an accent counts after the letters
        {"Ďateľ", "dub"},     // ď is d with an accent
        {"ľad", "lúka"},      // ľ is l with an accent
        {"komín", "Komín"},   // small letters before capitals
        {"DN 120", "DN 80"},  // digits as text
        {"ZENTA LUXA", "ZENTA-FLAV"},
        {"Rúra", "Rúra 1000"},
    };
    for (const auto& [a, b] : less) {
        EXPECT_EQ(sign(os::compare_slovak(a, b)), -1) << a << " < " << b;
        EXPECT_EQ(sign(os::compare_slovak(b, a)), 1) << b << " > " << a;
    }
    EXPECT_EQ(os::compare_slovak("Komín", "Komín"), 0);

    // The symbols and the space between words, in the order both systems give them.
    const std::string symbols = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
    for (size_t i = 0; i + 1 < symbols.size(); ++i) {
        const std::string x = std::string("BQX") + symbols[i] + "RAL";
        const std::string y = std::string("BQX") + symbols[i + 1] + "RAL";
        EXPECT_EQ(sign(os::compare_slovak(x, y)), -1) << x << " < " << y;
    }

    std::vector<std::string> words = {"žaba", "chata", "čas",   "hrad", "cesta", "ihla",
                                      "mäso", "mazať", "Ďateľ", "dub",  "šálka", "sova"};
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return os::compare_slovak(a, b) < 0;
    });
    EXPECT_EQ(words, (std::vector<std::string>{"cesta", "čas", "Ďateľ", "dub", "hrad", "chata",
                                               "ihla", "mazať", "mäso", "sova", "šálka", "žaba"}));
}

TEST(TextOsTest, CaseIsIgnoredForSlovakLetters) {
    EXPECT_TRUE(os::equal_ignoring_case("ŠTVORCOVÝ KOMÍN", "štvorcový komín"));
    EXPECT_TRUE(os::equal_ignoring_case("Ľadová ČIARA", "ľadová čiara"));
    EXPECT_FALSE(os::equal_ignoring_case("komin", "komín"));
    EXPECT_FALSE(os::equal_ignoring_case("komín", "komíny"));
}

// 64-bit FNV-1a, the fingerprint of a recorded order.
std::uint64_t fnv1a(const std::vector<std::string>& texts) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string& t : texts)
        for (unsigned char c : t + "\n") h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(TextOsTest, TheSampleCataloguesNamesSortAsRecorded) {
    std::vector<std::string> lines;
    ASSERT_TRUE(read_text_lines(std::string(DUNO_SAMPLE_DIR) + "/settings/databaza.csv", lines));
    // The distinct names (the eighth field) of the items, in Slovak order.
    std::set<std::string> distinct;
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t start = 0;
        for (int f = 0; f < 7 && start != std::string::npos; ++f) {
            start = lines[i].find(';', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos) continue;
        distinct.insert(lines[i].substr(start, lines[i].find(';', start) - start));
    }
    std::vector<std::string> names(distinct.begin(), distinct.end());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return os::compare_slovak(a, b) < 0;
    });
    // Checkpoints tell where an order departs; the fingerprint covers every name.
    ASSERT_EQ(names.size(), 4113u);
    const std::pair<size_t, const char*> checkpoints[] = {
        {0, "Betónová základová doska BRIO"},
        {171, "Izolácia pripojovacieho dielu ZENTA LUXA 45° DN160"},
        {342, "Koleno GMQ 30° DN110"},
        {513, "Koleno RVQ 90° s revíznym otvorom DN120"},
        {684, "Kondenzátna miska KAMIR 140/140"},
        {855, "Krycia rozeta RVQ DN350"},
        {1026, "Meracia rúra GMQ 250 mm DN160"},
        {1197, "Prechod jednoplášť – BQX pre T-kus 45° DN120/170"},
        {1368, "Pripojovacie predĺženie RVQ 300 mm DN100"},
        {1539, "Protidažďová manžeta RVQM 120/185"},
        {1710, "Redukcia RVQ DN160 – DN130 excentrická"},
        {1881, "Redukcia RVQ DN300 – DN110 centrická s revíznym otvorom"},
        {2052, "Redukcia RVQ DN450 – DN150 centrická"},
        {2223, "Revízny diel RVQM s dvierkami 120/170"},
        {2394, "Rozšírenie RVQ DN110 – DN150 excentrické s revíznym otvorom"},
        {2565, "Rozšírenie RVQ DN140 – DN350 excentrické"},
        {2736, "Rozšírenie RVQ DN225 – DN500 centrické s revíznym otvorom"},
        {2907, "Rúra BQX 500 mm DN350/400"},
        {3078, "Rúra GMQV koaxiálna 250 mm 250/350"},
        {3249, "Rúra RVQM 250 mm 120/230"},
        {3420, "Spojovacia spona BQX-RAL 50 mm DN200/250"},
        {3591, "Stenová objímka RVQ prestaviteľná 50–90 mm DN130"},
        {3762, "Strešný prestup BQX 35–50° s olovenou lemovkou DN180/230"},
        {3933, "T-kus RVQF 90° s prechodom na flexi DN200"},
        {4104, "Výstužná tyč 1000 mm pre tvárnicu KAMIR 400/400"},
        {4112, "Zberná nádoba kondenzátu ZENTA"},
    };
    for (const auto& [at, name] : checkpoints) EXPECT_EQ(names[at], name) << "position " << at;
    EXPECT_EQ(fnv1a(names), 3535872629761847905ull);
}

}  // namespace
}  // namespace duno
