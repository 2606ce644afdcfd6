/*
 * Exercises the catalogue: reading a semicolon-separated file into the table TAB1 and finding
 * elements there by code or by another column. A test typically writes settings\databaza.csv,
 * presses TL_nacitaj_databazuClick() and checks the table, the lookups, the dialogs and the lists
 * fed by onListsCleared and onElementLoaded. Field N of a line lands in column N, up to 31, and
 * line L in row L, so the title line is row 1 below a header row of column numbers. The press
 * skips reading an unchanged file, so tests of that rule set the file's time themselves.
 */
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "catalogue/databaza.h"
#include "support/fakes.h"

namespace duno {
namespace {

using testing::FakeDialogs;
using testing::TempInstallation;

// Joins n equal fields with n - 1 separators, for n of at least 1: fields(3, "f") is f;f;f.
std::string fields(int n, const std::string& fill = "") {
    std::string s;
    for (int i = 1; i < n; ++i) s += fill + ";";
    return s + fill;
}

class DatabazaTest : public ::testing::Test {
  protected:
    // Writes the file and presses the button at once. A file this fresh is read even if its size
    // and time look unchanged, so repeated calls within a test do load the new lines.
    void load(const std::vector<std::string>& lines) {
        inst.write("settings\\databaza.csv", lines);
        db.TL_nacitaj_databazuClick();
    }
    std::vector<std::string> errorLog() {
        std::vector<std::string> lines;
        read_text_lines(inst.path("settings\\lo_er.txt"), lines);
        return lines;
    }

    // The order of these members matters: db is built last, from dialogs, and destroyed first,
    // while the folder and the dialogs still exist.
    TempInstallation inst;
    FakeDialogs dialogs;
    TDatabaza db{dialogs};
};

TEST_F(DatabazaTest, TableLayoutFollowsTheFileLineByLine) {
    std::vector<std::string> codes, names;
    db.onElementLoaded = [&](std::string_view c, std::string_view n) {
        codes.emplace_back(c);
        names.emplace_back(n);
    };
    // From the 9th field on, the last line holds its own field numbers, so a shifted column shows
    // at once. The code is the 3rd field and the name the 8th.
    load({"SYS;x;KOD;POPIS;;DN;;NAZOV", "a;b;c",
          "BQX;;  K 1 ;;;160;;Komínová "
          "rúra;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;32;33;34;35"});

    // Ten more than the lines in the file: the header row, three lines and nine blank rows.
    EXPECT_EQ(db.TAB1.RowCount(), 13);
    EXPECT_EQ(db.TAB1.ColCount(), 32);
    EXPECT_EQ(db.TAB1.FixedRows(), 2);
    for (int c = 0; c <= 26; ++c) EXPECT_EQ(db.TAB1.Cell(c, 0), std::to_string(c));
    EXPECT_EQ(db.TAB1.Cell(27, 0), "");
    // Column 0 numbers the rows after the title line; row N + 1 carries N.
    EXPECT_EQ(db.TAB1.Cell(0, 1), "");
    EXPECT_EQ(db.TAB1.Cell(0, 2), "1");
    EXPECT_EQ(db.TAB1.Cell(0, 3), "2");
    // Row 4 is blank, as the last element is in row 3; the numbering runs one row past the data.
    EXPECT_EQ(db.TAB1.Cell(0, 4), "3");
    EXPECT_EQ(db.TAB1.Cell(0, 5), "");
    // "a;b;c": three fields, the rest empty.
    EXPECT_EQ(db.TAB1.Cell(1, 2), "a");
    EXPECT_EQ(db.TAB1.Cell(2, 2), "b");
    EXPECT_EQ(db.TAB1.Cell(3, 2), "c");
    for (int c = 4; c <= 31; ++c) EXPECT_EQ(db.TAB1.Cell(c, 2), "") << c;
    // Stored exactly as written, fields 32 to 35 dropped, code page converted.
    EXPECT_EQ(db.TAB1.Cell(3, 3), "  K 1 ");
    EXPECT_EQ(db.TAB1.Cell(8, 3), "Komínová rúra");
    EXPECT_EQ(db.TAB1.Cell(31, 3), "31");
    EXPECT_EQ(db.TAB1.Cell(32, 3), "");
    EXPECT_EQ(db.LA_databazy.Caption, inst.path("settings\\databaza.csv"));
    // The title line is reported like an element, and a line too short to have a name reports an
    // empty one.
    EXPECT_EQ(codes, (std::vector<std::string>{"KOD", "c", "  K 1 "}));
    EXPECT_EQ(names, (std::vector<std::string>{"NAZOV", "", "Komínová rúra"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DatabazaTest, SeparatorsPastTheThirtyFifthFieldAreAllowedOnlyWhenEmpty) {
    const std::string forty = fields(41, "f");  // 41 fields, 40 separators
    // Also 41 fields, but the 36th to the 41st are empty, which is what makes the line acceptable.
    const std::string trailing = fields(35, "f") + std::string(6, ';');
    load({"T;;T", trailing, "x;;X"});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(db.TAB1.RowCount(), 13);
    EXPECT_TRUE(db.Existuje_prvok("X"));

    std::string field36 = fields(35, "f") + ";z";
    load({"T;;T", "e;;E1", field36, "e;;E2"});
    ASSERT_EQ(dialogs.shown,
              (std::vector<std::string>{"Nepodarilo sa otvoriť databázu. Ukončite program."}));
    // The lines before the bad one stay, nothing after it is read, the old table is gone.
    EXPECT_TRUE(db.Existuje_prvok("E1"));
    EXPECT_FALSE(db.Existuje_prvok("E2"));
    EXPECT_FALSE(db.Existuje_prvok("X"));
    // Two lines were kept, T and E1, plus the usual ten rows.
    EXPECT_EQ(db.TAB1.RowCount(), 12);
    EXPECT_EQ(db.LA_databazy.Caption, inst.path("settings\\databaza.csv"));

    dialogs.shown.clear();
    load({"T;;T", forty});
    EXPECT_EQ(dialogs.shown.size(), 1u) << "a 36th field that is not empty stops the load";
}

TEST_F(DatabazaTest, MissingOrUnreadableFileKeepsThePreviousTable) {
    load({"T;;T", "BQX;;A1"});
    std::filesystem::remove(to_path(inst.path("settings\\databaza.csv")));
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"neexistuje databaza " +
                                        (inst.root / "settings" / "databaza.csv").string()}));
    EXPECT_TRUE(db.Existuje_prvok("A1"));
    EXPECT_EQ(db.TAB1.RowCount(), 12);

    dialogs.shown.clear();
    // Called directly, otvorenie() reports a failed opening; the message naming the missing file
    // belongs to the button.
    db.otvorenie(inst.path("settings\\nie_je.csv"));
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"Nepodarilo sa otvoriť databázu. Ukončite program."}));
    EXPECT_TRUE(db.Existuje_prvok("A1"));
}

TEST_F(DatabazaTest, ReloadReplacesTheWholeTable) {
    std::vector<std::string> big{"T;;T"};
    for (int i = 0; i < 30; ++i) big.push_back("BQX;;OLD" + std::to_string(i) + ";;;;;stary");
    // 31 lines make 41 rows, so the shorter load below has many old rows to get rid of.
    load(big);
    int cleared = 0;
    db.onListsCleared = [&] { ++cleared; };
    load({"T;;T", "BQX;;NEW;;;;;novy"});
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(db.TAB1.RowCount(), 12);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(db.Existuje_prvok("OLD" + std::to_string(i)));
    EXPECT_EQ(db.TAB1.Cell(0, 3), "2");
    // Row 3 is blank but still numbered in column 0, so its check starts at column 1. Rows from 12
    // on lie outside the table and must read as empty.
    for (int r = 3; r < 40; ++r)
        for (int c = r == 3 ? 1 : 0; c <= 31; ++c)
            ASSERT_EQ(db.TAB1.Cell(c, r), "") << c << "," << r;
    EXPECT_EQ(db.Text_Prvok_STLPEC("NEW", 8), "novy");
    // 1 is the answer for text that is not found, and also the row of the title line, so the
    // number alone cannot tell the two apart.
    EXPECT_EQ(db.PrvokToIndex("stary", 8), 1);
}

// A line press reloads the catalogue; a file the last sound load read and whose path, size
// and time are unchanged since is not read again, anything else is. Either way the quick-search
// lists are emptied and refilled as by a load.
TEST_F(DatabazaTest, LinePressSkipsTheReadOnlyWhileTheFileIsUnchanged) {
    const auto file = to_path(inst.path("settings\\databaza.csv"));
    // Far enough back that the file does not count as just written; otherwise the press would read
    // it regardless of size and time.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::vector<std::string> codes;
    db.onListsCleared = [&] { codes.clear(); };
    db.onElementLoaded = [&](std::string_view c, std::string_view) { codes.emplace_back(c); };
    // The time is set after the write, because writing moves it.
    auto write = [&](const std::vector<std::string>& lines, std::chrono::minutes age) {
        inst.write("settings\\databaza.csv", lines);
        std::filesystem::last_write_time(file, hourAgo + age);
    };
    const std::vector<std::string> listed{"T", "A1", "B1"};

    write({"T;;T", "BQX;;A1;;;;;prvy", "BQX;;B1"}, std::chrono::minutes(0));
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(codes, listed);
    // Plays the part of lists narrowed by a search, which the press must refill even when it skips
    // the read.
    codes = {"filtered"};
    // Other bytes under the same size and time: the press does not read them.
    write({"T;;T", "BQX;;A9;;;;;prvy", "BQX;;B9"}, std::chrono::minutes(0));
    db.TL_nacitaj_databazuClick();
    // Refilled from the table in memory: A1 and B1, not the A9 and B9 now on disk.
    EXPECT_EQ(codes, listed);
    EXPECT_EQ(db.Text_Prvok_STLPEC("A1", 8), "prvy");
    EXPECT_TRUE(db.load_ok());
    EXPECT_EQ(db.LA_databazy.Caption, inst.path("settings\\databaza.csv"));

    // The same size at another time is read.
    write({"T;;T", "BQX;;A2;;;;;druh", "BQX;;B2"}, std::chrono::minutes(1));
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(codes, (std::vector<std::string>{"T", "A2", "B2"}));
    EXPECT_FALSE(db.Existuje_prvok("A1"));

    // A damaged file says so at every press; then a missing one; then the sound file is read
    // again, though its size and time are those of the last sound load.
    write({"T;;T", "BQX;;A3", std::string(5000, 'x')}, std::chrono::minutes(2));
    // Pressed twice because a failed load must not be remembered as an unchanged file; the second
    // press has to complain as well.
    db.TL_nacitaj_databazuClick();
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>(2, "Nepodarilo sa otvoriť databázu. Ukončite program.")));
    dialogs.shown.clear();
    std::filesystem::remove(file);
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"neexistuje databaza " + file.string()}));
    write({"T;;T", "BQX;;A2;;;;;druh", "BQX;;B2"}, std::chrono::minutes(1));
    // The damaged file left A3 in the table, and skipping the read would keep it there. A failed
    // load therefore has to void the remembered size and time.
    db.TL_nacitaj_databazuClick();
    EXPECT_TRUE(db.Existuje_prvok("A2"));
    EXPECT_FALSE(db.Existuje_prvok("A3"));

    // A file written just now is read at every press: its time may not move at the next write.
    inst.write("settings\\databaza.csv", {"T;;T", "BQX;;A4;;;;;stvr", "BQX;;B4"});
    db.TL_nacitaj_databazuClick();
    inst.write("settings\\databaza.csv", {"T;;T", "BQX;;A5;;;;;piat", "BQX;;B5"});
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(codes, (std::vector<std::string>{"T", "A5", "B5"}));
}

TEST_F(DatabazaTest, LookupsCompareWholeCaseSensitiveCodesAndTheFirstRowWins) {
    load({"SYS;;TITLE;;;;;Nazov", "BQX;;A1;;;160;;prvy", "BQX;;a1;;;;;maly", "RVQ;;A1;;;180;;druhy",
          "BQX;;A1 ;;;;;s medzerou"});
    EXPECT_TRUE(db.Existuje_prvok("A1"));
    EXPECT_TRUE(db.Existuje_prvok("TITLE")) << "the title line is searched like any row";
    EXPECT_FALSE(db.Existuje_prvok("a"));
    EXPECT_FALSE(db.Existuje_prvok("A1  "));
    EXPECT_FALSE(db.Existuje_prvok(" A1"));
    EXPECT_TRUE(db.Existuje_prvok("")) << "the blank rows after the last element hold empty codes";

    // Rows 2 and 4 both hold A1, and the upper one is returned.
    EXPECT_EQ(db.PrvokToIndex("A1", 3), 2);
    EXPECT_EQ(db.PrvokToIndex("a1", 3), 3);
    EXPECT_EQ(db.PrvokToIndex("A1 ", 3), 5);
    EXPECT_EQ(db.PrvokToIndex("TITLE", 3), 1);
    EXPECT_EQ(db.PrvokToIndex("NIE", 3), 1);
    // Empty text gives 1 as if it were missing, although Existuje_prvok() finds it in the blank
    // rows.
    EXPECT_EQ(db.PrvokToIndex("", 3), 1);
    EXPECT_EQ(db.PrvokToIndex("RVQ", 1), 4) << "any column can be searched";
    EXPECT_EQ(db.PrvokToIndex("180", 6), 4);
    EXPECT_EQ(db.PrvokToIndex("x", 99), 1);

    EXPECT_EQ(db.Text_Prvok_STLPEC("A1", 8), "prvy");
    EXPECT_EQ(db.Text_Prvok_STLPEC("A1", 1), "BQX");
    EXPECT_EQ(db.Text_Prvok_STLPEC("A1 ", 8), "s medzerou");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(errorLog().empty());
}

TEST_F(DatabazaTest, TextOfAMissingCodeIsReportedAtEveryLookup) {
    EXPECT_FALSE(db.Existuje_prvok("A1")) << "nothing is loaded at start";
    EXPECT_FALSE(db.Existuje_prvok(""));
    EXPECT_EQ(db.PrvokToIndex("A1", 3), 1);

    load({"T;;T", "BQX;;A1;;;;;prvy"});
    // An empty code returns empty text silently; an unknown one returns a fixed text and adds a
    // dialog and a log line.
    EXPECT_EQ(db.Text_Prvok_STLPEC("", 8), "");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(db.Text_Prvok_STLPEC("XY", 8), "Prvok neexistuje.");
    EXPECT_EQ(db.Text_Prvok_STLPEC("XY", 2), "Prvok neexistuje.");
    EXPECT_EQ(db.Text_Prvok_STLPEC("a1", 8), "Prvok neexistuje.");
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Chyba: nenašiel:XY", "Chyba: nenašiel:XY",
                                                       "Chyba: nenašiel:a1"}));
    auto log = errorLog();
    ASSERT_EQ(log.size(), 3u);
    // The stamp is compared with a constant, so the test needs a clock that stands still. The hour
    // has no leading zero, while minutes and seconds do.
    EXPECT_EQ(log[0], "20.12.2026 - 9:05:07 : Chyba: nenašiel:XY");
}

// The indexes must answer exactly what a scan from row 1 answers, duplicates included.
TEST_F(DatabazaTest, IndexedLookupsEqualALinearScan) {
    // The fixed seed gives the same catalogues in every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> lines{"SYS;;KOD;;;DN;;NAZOV"};
        const int n = 50 + 40 * round;
        for (int i = 0; i < n; ++i) {
            // Drawn from half as many values as there are elements, to make duplicates likely;
            // some codes then get a trailing space and some are blanked.
            std::string code = "K" + std::to_string(pick(n / 2));
            if (pick(5) == 0) code += " ";
            if (pick(7) == 0) code = "";
            lines.push_back("L" + std::to_string(pick(3)) + ";;" + code + ";;;" +
                            std::to_string(pick(4) * 20) + ";;N" + std::to_string(pick(n)));
        }
        load(lines);
        // The reference answer. Starting at row 1 keeps the column numbers of row 0 out of the
        // search and leaves 0 free to mean not found.
        auto scan = [&](const std::string& text, int col) {
            for (int r = 1; r < db.TAB1.RowCount(); ++r)
                if (db.TAB1.Cell(col, r) == text) return r;
            return 0;
        };
        // Near misses, texts from the title line, and numbers for columns 0 and 6. The last query,
        // n, stands in column 0 beside the last element: for n = 50 that is row 51.
        std::vector<std::string> queries{"",  "KOD", "NAZOV", "k1", "K", "L1",
                                         "0", "40",  "DN",    "1",  "2", std::to_string(n)};
        for (int i = 0; i < n; ++i) {
            queries.push_back("K" + std::to_string(i));
            queries.push_back("K" + std::to_string(i) + " ");
            queries.push_back("N" + std::to_string(i));
        }
        for (const auto& q : queries) {
            const int r3 = scan(q, 3);
            EXPECT_EQ(db.Existuje_prvok(q), r3 != 0) << q;
            // Column 0 numbers the rows, 31 is the last stored, 32 and on read empty.
            for (int col : {0, 1, 3, 6, 8, 12, 31, 32, 40}) {
                const int r = scan(q, col);
                // || binds tighter than ?:, so empty text and a miss both expect 1, and anything
                // else the row found by the scan.
                EXPECT_EQ(db.PrvokToIndex(q, col), q.empty() || r == 0 ? 1 : r)
                    << q << " col " << col;
            }
            // A missing code would raise a dialog and break the final check. The empty code
            // returns empty text even where its first row has a name, so it cannot be compared
            // with the cell.
            if (r3 != 0 && !q.empty()) {
                EXPECT_EQ(db.Text_Prvok_STLPEC(q, 8), db.TAB1.Cell(8, r3));
            }
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Read ahead while the program waits, the catalogue says nothing and changes nothing unless it
// is sound; the press after it then shows what a press shows without it, word for word, and
// leaves the same table and lists.
TEST_F(DatabazaTest, PreloadIsSilentAndThePressSaysWhatItWouldHaveSaid) {
    const auto file = to_path(inst.path("settings\\databaza.csv"));
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::string failed = "Nepodarilo sa otvoriť databázu. Ukončite program.";
    struct Case {
        const char* what;
        std::vector<std::string> lines;  // empty: no file
        std::vector<std::string> said;   // by the press
    };
    const std::vector<Case> cases = {
        {"sound", {"T;;T", "BQX;;A1;;;;;prvy", "BQX;;B1"}, {}},
        {"missing", {}, {"neexistuje databaza " + file.string()}},
        {"damaged", {"T;;T", "BQX;;A3", fields(37, "f")}, {failed}},
        {"one element only", {"T;;T"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two programs with the same earlier catalogue: one reads ahead, the other does not.
        std::vector<std::string> codes[2];
        // Declared before dbs, which are built from these and must be destroyed before them.
        FakeDialogs said[2];
        TDatabaza dbs[2] = {TDatabaza{said[0]}, TDatabaza{said[1]}};
        for (int i = 0; i < 2; ++i) {
            dbs[i].onListsCleared = [&codes, i] { codes[i].clear(); };
            dbs[i].onElementLoaded = [&codes, i](std::string_view code, std::string_view) {
                codes[i].emplace_back(code);
            };
        }
        inst.write("settings\\databaza.csv", {"T;;T", "BQX;;OLD"});
        std::filesystem::last_write_time(file, hourAgo);
        for (TDatabaza& d : dbs) d.TL_nacitaj_databazuClick();
        if (c.lines.empty()) {
            std::filesystem::remove(file);
        } else {
            inst.write("settings\\databaza.csv", c.lines);
            // A minute after the earlier file, so the change is noticed, yet old enough that
            // preload() does not leave it to the press as just written.
            std::filesystem::last_write_time(file, hourAgo + std::chrono::minutes(1));
        }

        dbs[0].preload();
        EXPECT_TRUE(said[0].shown.empty());
        // Unless the file was accepted, the preload must leave table and lists as they were. That
        // holds for the title line alone too, although the press shows no message for it.
        if (std::string(c.what) != "sound") {
            EXPECT_EQ(codes[0], (std::vector<std::string>{"T", "OLD"}));
            EXPECT_TRUE(dbs[0].Existuje_prvok("OLD"));
        }
        for (TDatabaza& d : dbs) d.TL_nacitaj_databazuClick();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(said[i].shown, c.said) << i;
            EXPECT_EQ(dbs[i].load_ok(), dbs[0].load_ok());
            EXPECT_EQ(dbs[i].LA_databazy.Caption, inst.path("settings\\databaza.csv"));
        }
        EXPECT_EQ(codes[0], codes[1]);
        EXPECT_EQ(dbs[0].TAB1.RowCount(), dbs[1].TAB1.RowCount());
        // The two are compared with each other because the answer differs by case: a missing file
        // leaves OLD in place, while a damaged one replaces it with the lines before the damage.
        EXPECT_EQ(dbs[0].Existuje_prvok("OLD"), dbs[1].Existuje_prvok("OLD"));
        EXPECT_EQ(dbs[0].Existuje_prvok("A1"), dbs[1].Existuje_prvok("A1"));
        EXPECT_EQ(dbs[0].Existuje_prvok("A3"), dbs[1].Existuje_prvok("A3"));
    }
}

// A sound catalogue read ahead is not read again by the press while it is unchanged.
TEST_F(DatabazaTest, PressAfterAPreloadSkipsTheRead) {
    const auto file = to_path(inst.path("settings\\databaza.csv"));
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    inst.write("settings\\databaza.csv", {"T;;T", "BQX;;A1;;;;;prvy", "BQX;;B1"});
    std::filesystem::last_write_time(file, hourAgo);
    db.preload();
    EXPECT_TRUE(db.load_ok());
    // Other bytes under the same size and time: the press keeps what was read ahead.
    inst.write("settings\\databaza.csv", {"T;;T", "BQX;;A9;;;;;prvy", "BQX;;B9"});
    std::filesystem::last_write_time(file, hourAgo);
    std::vector<std::string> codes;
    // Attached after the preload, so the codes gathered come from the press alone.
    db.onListsCleared = [&] { codes.clear(); };
    db.onElementLoaded = [&](std::string_view c, std::string_view) { codes.emplace_back(c); };
    db.TL_nacitaj_databazuClick();
    EXPECT_EQ(codes, (std::vector<std::string>{"T", "A1", "B1"}));
    EXPECT_TRUE(dialogs.shown.empty());
    // A file written just now is left to the press.
    inst.write("settings\\databaza.csv", {"T;;T", "BQX;;A5;;;;;piat", "BQX;;B5"});
    db.preload();
    // A1 is still there because the preload did not take in the fresh file; the press then reads
    // it and finds A5.
    EXPECT_TRUE(db.Existuje_prvok("A1"));
    db.TL_nacitaj_databazuClick();
    EXPECT_TRUE(db.Existuje_prvok("A5"));
}

}  // namespace
}  // namespace duno
