/*
 * Checks the number, date, text file, list, log and grid routines against fixed tables and
 * independently computed references. The FunkcieTest cases share a fixture that owns a temporary
 * installation, so the routines work on files under its root and take the time from its clock.
 * Several tests write through one routine and read back through another or as raw bytes, which
 * pins both the content and the Windows-1250 encoding on disk. The two suites at the end need no
 * files: one compares number formatting with an expansion rounded by hand, the other follows grid
 * revisions through edits, copies and moves.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

#include "base/codepage.h"
#include "base/funkcie.h"
#include "support/fakes.h"

namespace duno {
namespace {

using testing::TempInstallation;

// GoogleTest builds a new fixture object for each test, so every test starts with its own inst.
// Expected log texts rely on that object's clock standing at 20.12.2026 9:05:07 until a test
// changes it.
class FunkcieTest : public ::testing::Test {
  protected:
    // The result of the read is ignored and the vector starts empty, so a log that was never
    // created counts as a log without lines. The tests that expect silence depend on this.
    std::vector<std::string> errorLog() {
        std::vector<std::string> lines;
        read_text_lines(inst.path("settings\\lo_er.txt"), lines);
        return lines;
    }
    TempInstallation inst;
};

// The decimal sign is a comma, blanks and tabs around the number are allowed, and digits may be
// missing on one side of the comma but not on both: ",5" and "7," are numbers, "," is not.
TEST_F(FunkcieTest, TextNaCisloFollowsTheNumberGrammar) {
    struct Case {
        const char* text;
        float value;
    } ok[] = {
        {"1,5", 1.5f},     {" 2,5 ", 2.5f},   {"-3", -3.0f},       {"+4,25", 4.25f},
        {"1,5E2", 150.0f}, {"2e-1", 0.2f},    {",5", 0.5f},        {"7,", 7.0f},
        {"0,1", 0.1f},     {"\t12\t", 12.0f}, {"1,2E+3", 1200.0f}, {"", 0.0f},
    };
    for (const auto& c : ok) EXPECT_EQ(Text_na_cislo(c.text), c.value) << c.text;
    EXPECT_TRUE(errorLog().empty()) << "valid texts and the empty text log nothing";

    // A refused text gives 0, just as the empty text does, so only the log tells them apart.
    // "1e99" has a valid form but exceeds the float range and is refused too.
    const char* bad[] = {"1.5", "1 000", "abc", "1,5,0", "E5", "1e", "--1", "1,5 x", ",", "1e99"};
    for (const char* text : bad) EXPECT_EQ(Text_na_cislo(text), 0.0f) << text;
    auto log = errorLog();
    // Exactly one line for each refused text, in the order of the calls.
    ASSERT_EQ(log.size(), std::size(bad));
    // Two blanks follow the colon because the message itself begins with one; the log writer adds
    // a single blank.
    EXPECT_EQ(log[0], "20.12.2026 - 9:05:07 :  Float 1.5 = 0");
}

TEST_F(FunkcieTest, TextNaCisloRoundsToSinglePrecision) {
    EXPECT_EQ(Text_na_cislo("0,1"), 0.1f);
    // Widened to double, the nearest float to 0.1 is about 0.1000000015, so a result carried in
    // double precision would fail here.
    EXPECT_NE(static_cast<double>(Text_na_cislo("0,1")), 0.1);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218; the tie goes to the
    // even significand, 16777216.
    EXPECT_EQ(Text_na_cislo("16777217"), 16777216.0f);
}

// Plain decimals take a shorter road than the full grammar: on random texts of every length
// around its edges the value is, bit for bit, the one from_chars reads from the C form.
TEST_F(FunkcieTest, TextNaCisloReadsPlainDecimalsAsFromChars) {
    // A xorshift generator with a fixed seed, so a failing text comes up again on every run. The
    // seed must not be zero, since shifts and exclusive-ors would then yield zero forever. next(n)
    // gives 0 to n - 1.
    std::uint64_t seed = 0x9e3779b97f4a7c15u;
    auto next = [&seed](unsigned n) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<unsigned>(seed % n);
    };
    for (int k = 0; k < 200000; ++k) {
        // Both spellings of one number grow side by side: text with a comma for the routine, c
        // with a point for from_chars. A plus sign goes into text only, because from_chars does
        // not accept one.
        std::string text, c;
        if (const unsigned sign = next(4); sign == 0) {
            text += '-';
            c += '-';
        } else if (sign == 1) {
            text += '+';
        }
        // The comma position runs from 0 to digits + 1, and the loop below places it only in front
        // of a digit. With 3 digits, 0 gives ",ddd", 1 and 2 split the number, and 3 and 4 leave a
        // whole number without a comma.
        const unsigned digits = 1 + next(13), comma = next(digits + 2);
        for (unsigned d = 0; d < digits; ++d) {
            if (d == comma) {
                text += ',';
                c += '.';
            }
            // One draw in three forces a 9 and the rest are uniform, so about four digits in ten
            // are nines and long runs of them are common.
            const char ch = static_cast<char>('0' + (next(3) == 0 ? 9 : next(10)));
            text += ch;
            c += ch;
        }
        float expected = 0;
        std::string plain = c.substr(c[0] == '-' ? 1 : 0);
        if (plain[0] == '.') plain.insert(0, "0");
        std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        // Negating after the conversion turns a zero into negative zero, so "-0,0" is expected to
        // keep its sign bit.
        if (c[0] == '-') expected = -expected;
        const float got = Text_na_cislo(text);
        // Comparing bytes is stricter than ==, which holds 0 and -0 equal.
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << " " << got;
    }
    EXPECT_TRUE(std::signbit(Text_na_cislo("-0")));
    EXPECT_TRUE(errorLog().empty());
}

// Trailing zeros go, and the comma with them when no decimals remain. A tie needs a value that is
// exact in binary: 0.125 is one and becomes 0,13, while 0.015f is stored slightly below 0.015 and
// becomes 0,01. 99.995f is stored slightly above, so the carry runs through to 100. A negative
// value that rounds to zero loses its minus sign.
TEST_F(FunkcieTest, CisloNaTextUsesTwoDecimalsRoundedAwayFromZeroOnTheBinaryValue) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {2.5f, "2,5"},
        {3.0f, "3"},
        {1234.567f, "1234,57"},
        {0.004f, "0"},
        {10.0f, "10"},
        {0.1f, "0,1"},
        {-1.25f, "-1,25"},
        {0.0f, "0"},
        {-0.004f, "0"},
        {-0.0f, "0"},
        {0.125f, "0,13"},
        {-0.125f, "-0,13"},
        {99.995f, "100"},
        // 1.005 is 1.00499999523... in single precision, so it rounds down.
        {1.005f, "1"},
        {2.675f, "2,67"},
        {1e7f, "10000000"},
        {-0.5f, "-0,5"},
        {0.015f, "0,01"},
        {0.375f, "0,38"},
        {19.99f, "19,99"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cislo_na_text(c.value), c.text) << c.value;
}

// Unlike Text_na_cislo, this routine refuses surrounding blanks and logs nothing, so a caller
// cannot tell a refused text from a real 0. Both ends of the int range are accepted, and one past
// the upper end gives 0.
TEST_F(FunkcieTest, TextNaCeleCisloAcceptsOnlyPlainIntegers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"1,5", 0},
        {"1.5", 0},
        {"", 0},
        {" 4", 0},
        {"x", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_na_cele_cislo(c.text), c.value) << c.text;
    EXPECT_TRUE(errorLog().empty());
}

// The validity date of a quotation is a text the user may edit; the picker shows it only
// when it is a real calendar date.
TEST_F(FunkcieTest, DateTextsReadBackOnlyAsCalendarDates) {
    struct Case {
        const char* text;
        bool ok;
        int day, month, year;
    } cases[] = {
        {"20.1.2027", true, 20, 1, 2027},
        {"05.03.2027", true, 5, 3, 2027},
        {"29.2.2028", true, 29, 2, 2028},
        {"29.2.2027", false, 0, 0, 0},
        {"31.4.2027", false, 0, 0, 0},
        {"1.13.2027", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"1.1.", false, 0, 0, 0},
        {"1..2027", false, 0, 0, 0},
        {"1.1.27", false, 0, 0, 0},
        {"1.1.2027 ", false, 0, 0, 0},
        {"1/1/2027", false, 0, 0, 0},
        {"99999.1.2027", false, 0, 0, 0},
        {"1.1.2027.5", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The fields are year, month, day, then the time. The starting values differ from every
        // date in the table, so a refused text that still wrote a year would show.
        LocalTime t{1999, 9, 9, 8, 7, 6};
        EXPECT_EQ(read_date_text(c.text, t), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t.day, c.day) << c.text;
            EXPECT_EQ(t.month, c.month) << c.text;
            EXPECT_EQ(t.year, c.year) << c.text;
            EXPECT_EQ(t.hour, 8) << "the time of day stays";
        } else {
            EXPECT_EQ(t.year, 1999) << c.text << ": unchanged";
        }
    }
}

// Lines are numbered from 1. A number of 0 or less, one past the end, an empty file and a missing
// file all read as an empty text, without an error.
TEST_F(FunkcieTest, OneLineFileRoutines) {
    const std::string f = inst.path("settings\\a.txt");
    // Appending creates the file when it is not there yet; the second append below must leave the
    // first line in place.
    pripis_riadok_do_suboru(f, "prvý riadok");
    EXPECT_EQ(inst.bytes("settings\\a.txt"), utf8_to_cp1250("prvý riadok") + "\r\n");
    pripis_riadok_do_suboru(f, "druhý");
    EXPECT_EQ(nacitaj_prvy_riadok(f), "prvý riadok");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 2), "druhý");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 3), "");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 0), "");
    EXPECT_EQ(nacitaj_riadok_suboru(f, -1), "");

    // This one replaces the whole content, so both earlier lines are gone, and vytvor_subor then
    // empties the existing file.
    zapis_riadok_do_suboru(f, "jediný");
    EXPECT_EQ(inst.bytes("settings\\a.txt"), utf8_to_cp1250("jediný") + "\r\n");
    vytvor_subor(f);
    EXPECT_EQ(inst.bytes("settings\\a.txt"), "");
    EXPECT_EQ(nacitaj_prvy_riadok(f), "");

    EXPECT_EQ(nacitaj_prvy_riadok(inst.path("settings\\chyba.txt")), "");
    // A missing folder makes its files count as missing; writing there fails silently.
    pripis_riadok_do_suboru(inst.path("nie\\je.txt"), "x");
    EXPECT_FALSE(inst.exists("nie\\je.txt"));
}

TEST_F(FunkcieTest, WholeFileWritesReplaceTheFileOrLeaveItAsItWas) {
    const std::string f = inst.path("settings\\a.txt");
    ASSERT_TRUE(write_text_lines(f, {"prvý", "druhý"}));
    EXPECT_EQ(inst.bytes("settings\\a.txt"), utf8_to_cp1250("prvý\r\ndruhý\r\n"));
    ASSERT_TRUE(write_text_lines(f, {"nový"}));
    EXPECT_EQ(nacitaj_prvy_riadok(f), "nový");

    // A target that cannot be replaced keeps what it holds, and no temporary file is left.
    std::filesystem::create_directories(inst.root / "settings" / "priecinok" / "obsah");
    EXPECT_FALSE(write_text_lines(inst.path("settings\\priecinok"), {"x"}));
    EXPECT_TRUE(std::filesystem::is_directory(inst.root / "settings" / "priecinok" / "obsah"));
    EXPECT_FALSE(write_text_lines(inst.path("nie\\je.txt"), {"x"}));
    // The total of 2 assumes that the settings folder starts out empty. It would also rise if a
    // failed write left an error log there.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(inst.root / "settings")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2);  // a.txt and the folder
}

TEST_F(FunkcieTest, LinesEndAtCrLfOrLoneLf) {
    // The stream is a temporary, destroyed at the end of the statement, which flushes and closes
    // the file before anything reads it.
    std::ofstream(inst.root / "settings" / "m.txt", std::ios::binary) << "a\r\nb\nc\rd\r\n";
    const std::string f = inst.path("settings\\m.txt");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 1), "a");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 2), "b");
    // A carriage return ends a line only together with a line feed; alone it stays in the text.
    EXPECT_EQ(nacitaj_riadok_suboru(f, 3), "c\rd");
    EXPECT_EQ(nacitaj_riadok_suboru(f, 4), "");
}

// Drop-down lists loaded as a whole honour a byte-order mark; the one-line routines do not.
TEST_F(FunkcieTest, ListFilesHonourAByteOrderMark) {
    using L = std::vector<std::string>;
    // Texts holding zero bytes are built with an explicit length, since a plain literal would end
    // at the first zero. Literals are split after some escapes because a hex escape would swallow
    // following digits. In the unit cut short, 5 bytes are the mark, one whole unit and a lone
    // byte, which is dropped.
    struct Case {
        const char* what;
        std::string bytes;
        L lines;
    } cases[] = {
        {"no mark: Windows-1250",
         "160\r\n\x9A"
         "200\r\n",
         {"160", "š200"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "160\r\n\xC5\xA1"
         "200\n",
         {"160", "š200"}},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "1\0\r\0\n\0\x61\x01\n\0",
                     12),
         {"1", "š"}},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0"
                     "1\0\r\0\n\x01\x61",
                     10),
         {"1", "š"}},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {"\xF0\x9F\x98\x80"}},
        {"UTF-16 unit cut short",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         {"a"}},
        {"UTF-16 lone surrogate",
         std::string("\xFF\xFE\x00\xD8"
                     "a\0",
                     6),
         {"\xEF\xBF\xBD"
          "a"}},
        {"mark only", "\xEF\xBB\xBF", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::ofstream(inst.root / "settings" / "z.txt", std::ios::binary | std::ios::trunc)
            << k.bytes;
        // The old entry must vanish: loading replaces the list rather than adding to it, even when
        // the file holds a mark and no lines.
        L lines = {"stale"};
        ASSERT_TRUE(read_list_lines(inst.path("settings\\z.txt"), lines));
        EXPECT_EQ(lines, k.lines);
    }
    L lines;
    EXPECT_FALSE(read_list_lines(inst.path("settings\\chyba.txt"), lines));
    // The one-line routines read a mark as Windows-1250 text.
    std::ofstream(inst.root / "settings" / "z.txt", std::ios::binary | std::ios::trunc)
        << "\xEF\xBB\xBF"
           "a\r\n";
    // The three bytes of the mark come back as three letters in front of the real text.
    EXPECT_EQ(nacitaj_prvy_riadok(inst.path("settings\\z.txt")), "ď»ża");
}

TEST_F(FunkcieTest, SlovakTextSurvivesTheCodePageRoundTrip) {
    const std::string text = "Komínová zostava ŽĽŠČŤÝÁÍÉÚÄÔŇĎ ľščťžýáíéúäôňď €";
    const std::string bytes = utf8_to_cp1250(text);
    EXPECT_EQ(bytes.size(), 48u) << "one byte per character in Windows-1250";
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0x80) << "the euro sign";
    EXPECT_EQ(cp1250_to_utf8(bytes), text);
    // One question mark stands for each character the code page lacks, not for each of its UTF-8
    // bytes: six bytes give two marks.
    EXPECT_EQ(utf8_to_cp1250("日本"), "??");
}

// Day, month and hour are written without a leading zero, minutes and seconds with two digits.
// Errors and events go to separate files.
TEST_F(FunkcieTest, LogLinesCarryDateTimeAndMessage) {
    zapis_chybu("Chyba: nenašiel:X1");
    zapis_udalost("Uložená ponuka");
    // The clock is read at each write, so this affects the next line only.
    inst.clock.time = {2027, 1, 3, 14, 30, 0};
    zapis_udalost("druhá");
    EXPECT_EQ(errorLog(), std::vector<std::string>{"20.12.2026 - 9:05:07 : Chyba: nenašiel:X1"});
    EXPECT_EQ(nacitaj_riadok_suboru(inst.path("settings\\lo_ev.txt"), 1),
              "20.12.2026 - 9:05:07 : Uložená ponuka");
    EXPECT_EQ(nacitaj_riadok_suboru(inst.path("settings\\lo_ev.txt"), 2),
              "3.1.2027 - 14:30:00 : druhá");
}

TEST_F(FunkcieTest, GridCellsOutsideTheCountsReadEmptyAndStoreForLater) {
    // Columns come before rows, in the constructor as in Cell and SetCell: 3 columns, 2 rows, then
    // the fixed counts.
    StringGrid g(3, 2, 1, 1);
    g.SetCell(5, 5, "mimo");
    EXPECT_EQ(g.Cell(5, 5), "");
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.ColCount(), 3);
    g.SetColCount(6);
    g.SetRowCount(6);
    EXPECT_EQ(g.Cell(5, 5), "mimo");
    // Row 5 was in view before this call, so its text is discarded rather than hidden and growing
    // again cannot bring it back.
    g.SetRowCount(3);
    g.SetRowCount(6);
    EXPECT_EQ(g.Cell(5, 5), "") << "shrinking drops what lies beyond";
    EXPECT_EQ(g.Cell(-1, 0), "");
}

TEST_F(FunkcieTest, ClearingKeepsFixedCellsOrRowZero) {
    StringGrid g(4, 120, 1, 1);
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 4; ++c) g.SetCell(c, r, "x");
    // The copy is taken while all cells are filled, for the second clearing routine below.
    StringGrid h = g;
    vycisti_tabulku(g);
    EXPECT_EQ(g.Cell(0, 5), "x");
    EXPECT_EQ(g.Cell(2, 0), "x");
    EXPECT_EQ(g.Cell(2, 5), "");
    EXPECT_EQ(g.Cell(3, 119), "");
    EXPECT_EQ(g.RowCount(), 120);

    // Cells stored outside the counts stay, and show again once the counts grow.
    StringGrid k(4, 10, 1, 1);
    k.SetCell(2, 3, "in");
    k.SetCell(6, 3, "past the columns");
    k.SetCell(2, 14, "past the rows");
    const auto before = k.revision();
    vycisti_tabulku(k);
    EXPECT_NE(k.revision(), before);
    EXPECT_EQ(k.Cell(2, 3), "");
    k.SetColCount(8);
    k.SetRowCount(20);
    EXPECT_EQ(k.Cell(6, 3), "past the columns");
    EXPECT_EQ(k.Cell(2, 14), "past the rows");

    // This routine ignores the fixed column: it clears rows 1 to 100 in full, column 0 included,
    // and leaves row 0 and everything from row 101 on.
    vycisti_tabulku_100(h);
    EXPECT_EQ(h.Cell(2, 0), "x");
    EXPECT_EQ(h.Cell(0, 1), "");
    EXPECT_EQ(h.Cell(3, 100), "");
    EXPECT_EQ(h.Cell(0, 101), "x");
}

// Line n of the file lands in row n and its first field in column 1, so row 0 and column 0 are
// left alone. Only a field closed by a semicolon is stored. The row count becomes the number of
// lines plus 2 if that is larger: 4 lines turn 5 rows into 6, 10 lines give 12, and 2 lines leave
// 5.
TEST_F(FunkcieTest, CsvLoadStoresTerminatedFieldsAndGrowsButNeverShrinks) {
    inst.write("settings\\m.csv", {"a;b;c", "a;b;c;", ";;x;", "Šachta;"});
    StringGrid g(30, 5, 0, 0);
    g.SetCell(4, 1, "staré");
    g.SetCell(1, 0, "titul");
    nacitaj_csv_do_tabulky(g, inst.path("settings\\m.csv"));
    EXPECT_EQ(g.Cell(1, 1), "a");
    EXPECT_EQ(g.Cell(2, 1), "b");
    EXPECT_EQ(g.Cell(3, 1), "") << "text after the last separator is dropped";
    EXPECT_EQ(g.Cell(4, 1), "staré") << "cells the file does not reach keep their content";
    EXPECT_EQ(g.Cell(3, 2), "c");
    EXPECT_EQ(g.Cell(3, 3), "x");
    EXPECT_EQ(g.Cell(1, 4), "Šachta");
    EXPECT_EQ(g.Cell(1, 0), "titul");
    EXPECT_EQ(g.RowCount(), 6);

    std::vector<std::string> ten(10, "r;");
    inst.write("settings\\ten.csv", ten);
    StringGrid small(3, 5);
    nacitaj_csv_do_tabulky(small, inst.path("settings\\ten.csv"));
    EXPECT_EQ(small.RowCount(), 12);
    inst.write("settings\\two.csv", {"a;", "b;"});
    StringGrid five(3, 5);
    nacitaj_csv_do_tabulky(five, inst.path("settings\\two.csv"));
    EXPECT_EQ(five.RowCount(), 5);

    StringGrid untouched(3, 5);
    nacitaj_csv_do_tabulky(untouched, inst.path("settings\\missing.csv"));
    EXPECT_EQ(untouched.RowCount(), 5);
}

}  // namespace
}  // namespace duno

namespace duno {
namespace {

// An independent reference: the exact decimal expansion, rounded by hand.
std::string reference_text(float value) {
    // The largest float has 39 digits before the point, so with 80 decimals the text still fits
    // easily.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.80f", std::fabs(static_cast<double>(value)));
    std::string s(buf);
    const size_t dot = s.find('.');
    // Drops the point and keeps two decimals, so the last two digits are always the fraction:
    // 99.995 gives "9999".
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, 2);
    // Ties go away from zero, so the third decimal alone decides and later digits cannot change
    // the outcome.
    if (s[dot + 3] >= '5') {
        // Carries by hand: trailing nines become zeros and the digit before them goes up by one.
        // When all are nines, k ends at -1 and a 1 is put in front, so "9999" becomes "10000",
        // which splits into "100" and "00".
        int k = static_cast<int>(digits.size()) - 1;
        for (; k >= 0 && digits[static_cast<size_t>(k)] == '9'; --k)
            digits[static_cast<size_t>(k)] = '0';
        if (k < 0)
            digits.insert(0, "1");
        else
            ++digits[static_cast<size_t>(k)];
    }
    std::string ip = digits.substr(0, digits.size() - 2), fp = digits.substr(digits.size() - 2);
    while (!ip.empty() && ip.size() > 1 && ip[0] == '0') ip.erase(0, 1);
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    std::string out = ip + (fp.empty() ? "" : "," + fp);
    // The sign is put back last, so that a value rounded to zero shows no minus.
    return value < 0 && out != "0" ? "-" + out : out;
}

TEST(CisloNaText, AgreesWithTheExactExpansionOverManyValues) {
    unsigned state = 12345;
    // Unsigned arithmetic wraps without undefined behaviour, and the fixed start makes each run
    // test the same values.
    auto next = [&] { return state = state * 1103515245u + 12345u; };
    for (int i = 0; i < 200000; ++i) {
        const int scale = static_cast<int>(next() % 7);
        // A whole number from -1000000 to 1000000 is divided by a power of ten up to 10^6; 1005
        // with scale 3 gives 1.005. The cast to int comes before the subtraction, which would
        // otherwise wrap for small draws.
        const float v = static_cast<float>(static_cast<int>(next() % 2000001) - 1000000) /
                        static_cast<float>(std::pow(10.0, scale));
        ASSERT_EQ(Cislo_na_text(v), reference_text(v)) << v;
    }
    // Adds known rounding edges and magnitudes far beyond the random range, up to nearly the
    // largest float.
    for (float v : {0.005f, 0.015f, 0.125f, 2.675f, 1e12f, 9.99e12f, 1.2e13f, 3.4e38f, -7e20f})
        EXPECT_EQ(Cislo_na_text(v), reference_text(v)) << v;
}

// A revision names one state of one grid: any edit moves it on, a copy gets a revision never
// seen before and a move gives both grids new ones, so a remembered revision cannot match by
// chance.
TEST(StringGridRevision, ChangesWithEveryEditCopyAndMove) {
    StringGrid g(3, 3);
    const StringGrid::Revision start = g.revision();
    EXPECT_EQ(g.revision(), start) << "reading changes nothing";
    (void)g.Cell(1, 1);
    EXPECT_EQ(g.revision(), start);
    std::vector<StringGrid::Revision> seen{start};
    // Compares with every revision recorded so far, whichever grid it came from, then records the
    // new one. That makes the check one of uniqueness across grids, not merely of change.
    auto expect_new = [&](const StringGrid& grid, const char* what) {
        const StringGrid::Revision r = grid.revision();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), r), 0) << what;
        seen.push_back(r);
    };
    g.SetCell(1, 1, "a");
    expect_new(g, "a cell");
    g.SetCell(1, 1, "a");
    expect_new(g, "the same text again");
    g.SetRowCount(5);
    expect_new(g, "rows");
    g.SetColCount(2);
    expect_new(g, "columns");
    const StringGrid::Revision before = g.revision();
    StringGrid copy = g;
    expect_new(copy, "a copy");
    EXPECT_EQ(g.revision(), before) << "the copied grid is as it was";
    StringGrid other(1, 1);
    // Recorded before the assignment, so that the target cannot pass by keeping its own old
    // revision.
    seen.push_back(other.revision());
    other = g;
    expect_new(other, "an assigned grid");
    StringGrid moved = std::move(copy);
    expect_new(moved, "a moved-to grid");
    // Reading copy after the move is intended: the emptied grid must not go on answering to the
    // revision it had with its content.
    expect_new(copy, "the moved-from grid");
}

}  // namespace
}  // namespace duno
