/*
 * Drives the quotation window through its life: new, save, open, back and close, against a
 * temporary installation and fake dialogs. Saving packs the bill of materials and the edit fields
 * into CP_data_tabulka, turns that table into text lines and writes them in Windows-1250; opening
 * takes the same path backwards. Tests queue dialog answers in fp.dialogs before the click that
 * needs them, and a dialog with no answer queued counts as cancelled. Names and saved state in the
 * window then decide whether a later save asks again. The last tests call the file functions
 * directly, without a window.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/program.h"
#include "base/codepage.h"
#include "base/funkcie.h"
#include "document/quotation_file.h"
#include "support/fakes.h"
#include "support/file_size_limit.h"

namespace duno {
namespace {

// Gives each test its own installation folder, fake platform and started program, so numbering
// always begins from an empty quotation folder unless the test puts files there.
class LifecycleTest : public ::testing::Test {
  protected:
    // The settings files have to exist before the window starts, since the dealer's details
    // asserted later come from them. FormCreate gets the folder first, then inicializacia_DUNO
    // finishes the start.
    LifecycleTest() {
        inst.write("settings\\databaza.csv", {"SYSTEM;;KOD"});
        // The first four fields end up in the quotation header on three lines: name, town, then
        // phone and mail joined by a space.
        inst.write("settings\\set_n1.dpx",
                   {"Kominár Novák", "Žilina", "0903 111 222", "novak@kominar.sk", "ID"});
        w.FormCreate(inst.folder, {}, "");
        w.TypUzivatela = "1";
        w.inicializacia_DUNO();
    }

    // A new quotation with a bill of materials of the given rows (title row included).
    void new_quotation(int rows = 3) {
        // Goes through the button's handler and not straight to CP_vytvorit, so panels and menu
        // items change as they do for a user. The grid is filled afterwards because creating a
        // quotation starts it empty.
        w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
        BomGrid& g = w.Tabulka_specifikacie;
        g.SetRowCount(rows);
        g.SetColCount(BomGrid::kColumns);
        g.SetFixedRows(1);
        for (int c = 0; c < BomGrid::kColumns; ++c) g.SetCell(c, 0, "T" + std::to_string(c));
        // Row 0 holds the titles T0, T1 and so on, so data begins at row 1. With rows = 3 the
        // codes are K1 and K2, and the last code is always one below the row count.
        for (int r = 1; r < rows; ++r) {
            g.SetCell(1, r, "K" + std::to_string(r));
            g.SetCell(3, r, std::to_string(r));
        }
        // Customer text makes the quotation count as changed, so closing it or going back asks
        // first. The line break also lets tests check that a multi-line field survives saving and
        // opening.
        w.ZA_memo_odberatel.Text = "Ján Hruška\nPrešov";
    }
    std::string quotation(const std::string& name) const { return inst.path("ponuky\\" + name); }
    std::string error_log() const { return inst.bytes("settings\\lo_er.txt"); }
    std::vector<std::string> file_lines(const std::string& fullPath) const {
        std::vector<std::string> lines;
        read_text_lines(fullPath, lines);
        return lines;
    }

    // Declaration order matters: program is built from fp.platform and w refers into program, so
    // fp must stay above program and program above w. Destruction runs the other way, which keeps
    // the platform alive until the program is gone.
    testing::TempInstallation inst;
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
};

TEST_F(LifecycleTest, NewQuotationTakesTheFirstFreeNumberTheDatesAndTheDealersLines) {
    // Files 1 and 3 leave a gap, so the expected number is 2: the first free one, not one past the
    // highest.
    inst.write("ponuky\\Nová CP 1.dcx", {""});
    inst.write("ponuky\\Nová CP 3.dcx", {""});
    // A leftover contact from an earlier customer, which creating a quotation must clear.
    w.ZA_kontakt.Text = "starý";
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    EXPECT_FALSE(w.Panel_obsluha.Visible);
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
    EXPECT_EQ(w.cislo_ponuky_label.Text, "2");
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 2");
    EXPECT_EQ(w.nazov_cenovej_ponuky_vygenerovany, "Nová CP 2");
    EXPECT_EQ(w.ZA_Memo1.Text, "Kominár Novák\nŽilina\n0903 111 222 novak@kominar.sk");
    EXPECT_EQ(w.ZA_kontakt.Text, "");
    // The fixture's clock stands at 20 December 2026; 31 days later is 20 January 2027, so the
    // validity date crosses a year end.
    EXPECT_EQ(w.Datum_vyhotovenia.Text, "20.12.2026");
    EXPECT_EQ(w.Datum_platnosti.Text, "20.1.2027");
    // Shown to the user, so written as this platform writes paths.
    EXPECT_EQ(w.StatusBar1.Items[5], native_path(inst.path("ponuky\\Nová CP 2.dcx")));
    EXPECT_FALSE(w.TL_m_vytvorit.Enabled);
    EXPECT_FALSE(w.TL_m_Otvorit.Enabled);
    EXPECT_TRUE(w.TL_m_ulozit.Enabled && w.TL_m_zavriet.Enabled && w.TL_m_vytlacit.Enabled);
    EXPECT_FALSE(w.ponuka_ulozena);
}

TEST_F(LifecycleTest, ValidityIsThirtyOneDaysOnInLeapAndCommonYears) {
    // Adding 31 days to 30 January gives day 61 of the year, and January takes 31 of them, leaving
    // 30. A common February uses 28, which gives 2 March; a leap one uses 29, which gives 1 March.
    // From 31 December the same step lands on 31 January.
    const std::pair<LocalTime, const char*> cases[] = {
        {{2027, 1, 30}, "2.3.2027"}, {{2028, 1, 30}, "1.3.2028"}, {{2026, 12, 31}, "31.1.2027"}};
    for (const auto& [today, valid] : cases) {
        inst.clock.time = today;
        w.CP_vytvorit();
        EXPECT_EQ(w.Datum_platnosti.Text, valid);
    }
}

TEST_F(LifecycleTest, ResetEmptiesTheGridTheStorageTableAndTheQuotationFields) {
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    w.Tabulka_specifikacie.SetRowCount(5);
    w.Tabulka_specifikacie.SetCell(1, 0, "KÓD");
    w.Tabulka_specifikacie.SetCell(1, 3, "X");
    w.BM_p1.Text = "R1";
    w.BM_dlzka1.Text = "1000";
    w.ZA_ED_zlava.Text = "5";
    w.SU_doprava.Text = "30";
    w.ZA_memo_odberatel.Text = "Odberateľ";
    // Packs the fields into the storage table first, so that the reset below has stored values to
    // remove as well as visible ones.
    w.CP_data_nacitaj();
    w.CP_vynulovat();
    EXPECT_EQ(w.Tabulka_specifikacie.RowCount(), 1);
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 0), "") << "titles go too";
    EXPECT_EQ(w.CP_data_tabulka.Cell(1, 1), "");
    // Storage row 111 is where the grid's title row is kept, and the grid's columns start at
    // storage column 2, so this is the place of the first title.
    EXPECT_EQ(w.CP_data_tabulka.Cell(2, 111), "");
    for (const Control* c :
         {&w.BM_p1, &w.BM_dlzka1, &w.ZA_ED_zlava, &w.SU_doprava, &w.ZA_memo_odberatel})
        EXPECT_EQ(c->Text, "") << c->Name;
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_FALSE(w.TL_m_zavriet.Enabled);
}

TEST_F(LifecycleTest, TheFileIsTheTableLineByLineInWindows1250WithCrLf) {
    // Eleven rows mean one title row and ten data rows, enough for a two-digit code, K10, at the
    // end.
    new_quotation(11);
    // The text holds the file's own separator, including one at its very end, where a reader that
    // split the whole line would lose it.
    w.Tabulka_specifikacie.SetCell(2, 4, "Rúra | kus|");
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    w.CP_ulozit();
    ASSERT_TRUE(w.ponuka_ulozena);
    const std::string bytes = inst.bytes("ponuky\\Nová CP 1.dcx");
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 3), "|\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n") << "ends in one empty line";
    // The hex escape stops before the k, which is not a hex digit, so the string holds the single
    // byte 9A followed by "ka".
    EXPECT_NE(bytes.find("Hru\x9Aka"), std::string::npos) << "š in Windows-1250";

    const auto lines = file_lines(quotation("Nová CP 1.dcx"));
    ASSERT_GT(lines.size(), 8u);
    // The size line holds rows first and then columns, the reverse of the cell lines, which start
    // with the column.
    EXPECT_EQ(lines[1], "131|50");
    EXPECT_EQ(lines[2], "21");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Top");
    EXPECT_EQ(lines[6], "Column 0 Width: 21");
    EXPECT_EQ(lines[7], "1|1|hodnoty");
    EXPECT_EQ(lines.back(), "");
    auto has = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has("0|111|CP"));
    // Grid cell (column c, row r) is stored at column c + 2, row r + 111. Title T1 from column 1,
    // row 0 becomes 3|111, K10 from column 1, row 10 becomes 3|121, and the cell at column 2, row
    // 4 becomes 4|115.
    EXPECT_TRUE(has("3|111|T1"));
    EXPECT_TRUE(has("3|121|K10"));
    // Row 121 holds the last of the eleven grid rows, so no CP mark may follow in row 122.
    EXPECT_FALSE(has("0|122|CP"));
    EXPECT_TRUE(has("4|115|Rúra | kus|")) << "a cell's separator is written unchanged";
    EXPECT_TRUE(has("2|110|info tab"));
    // Row 110, just above the titles, carries the number of grid rows.
    EXPECT_TRUE(has("3|110|11"));

    // Rows ascending, columns ascending within a row.
    std::vector<std::pair<int, int>> order;
    // Cell lines start at index 7, after the separator, the size and the layout lines. The bound i
    // + 1 leaves out the closing empty line, which has no numbers for stoi to read.
    for (size_t i = 7; i + 1 < lines.size(); ++i) {
        const auto& l = lines[i];
        const size_t a = l.find('|'), b = l.find('|', a + 1);
        // The pair is stored as row, then column, although the line has them the other way round,
        // so that comparing pairs gives the row-major order. For 3|121|K10 it is (121, 3).
        order.emplace_back(std::stoi(l.substr(a + 1, b - a - 1)), std::stoi(l.substr(0, a)));
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(LifecycleTest, ASecondSaveKeepsThePreviousVersionAsTheOneBackup) {
    new_quotation();
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    // The first save has nothing to keep, so no backup may appear. Later saves in this test need
    // no queued answer because the quotation then lives in its own generated file.
    w.CP_ulozit();
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 1.bak"));
    const std::string first = inst.bytes("ponuky\\Nová CP 1.dcx");

    w.ZA_kontakt.Text = "druhá verzia";
    w.CP_ulozit();
    const std::string second = inst.bytes("ponuky\\Nová CP 1.dcx");
    EXPECT_NE(second, first);
    EXPECT_EQ(inst.bytes("ponuky\\Nová CP 1.bak"), first);

    w.ZA_kontakt.Text = "tretia verzia";
    w.CP_ulozit();
    // The backup now equals the second version; the first one is gone, since one backup is kept
    // and replaced at each save.
    EXPECT_EQ(inst.bytes("ponuky\\Nová CP 1.bak"), second);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(inst.root / "ponuky")) {
        ++files;
        EXPECT_NE(e.path().filename().string().front(), '.') << "no temporary file is left";
    }
    // Exactly the .dcx and the .bak. The count also catches a leftover whose name does not start
    // with a dot.
    EXPECT_EQ(files, 2);
}

TEST_F(LifecycleTest, OwnGeneratedFileIsSavedSilentlyAnyOtherNameAsksEveryTime) {
    new_quotation();
    w.SU_doprava.Text = "40";
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    w.CP_ulozit();
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    const FileDialogOptions& d = fp.dialogs.fileDialogs[0];
    EXPECT_EQ(d.title, "Uložiť -  DUNO cenovú ponuku");
    EXPECT_EQ(d.filter, "Cenová ponuka|*.dcx");
    EXPECT_EQ(d.defaultExtension, "dcx");
    EXPECT_EQ(d.initialFolder, inst.folder + "ponuky\\");
    EXPECT_EQ(d.fileName, inst.folder + "ponuky\\Nová CP 1.dcx");
    // Saved again over its own file without a dialog, recalculated first.
    w.ponuka_ulozena = false;
    w.ZA_ED_cena_material.Text = "100";
    w.CP_ulozit();
    // The count is still 1, so the second save showed no file dialog. The total shows that it
    // recalculated: material 100 plus transport 40 gives 140.
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(w.ponuka_ulozena);
    EXPECT_EQ(w.CP_Hodnoty.Value("cena_koncova_bez_DPH"), "140");

    // Saved under another name: the dialog comes back each time, proposing the file the
    // quotation now lives in, whose name it takes.
    Program other{fp.platform};
    // A second program on the same installation finds "Nová CP 1.dcx" already on disk and
    // therefore takes number 2.
    TDUNO_systems& o = other.DUNO_systems;
    o.FormCreate(inst.folder, {}, "");
    o.inicializacia_DUNO();
    o.TL_CP_vytvorit.OnClick(o.TL_CP_vytvorit);
    EXPECT_EQ(o.nazov_cenovej_ponuky, "Nová CP 2");
    // Drops the first program's dialog, so the indexes below count the second program's dialogs
    // alone.
    fp.dialogs.fileDialogs.clear();
    // Two answers for two saves: after the first one the name "Novák" differs from the generated
    // "Nová CP 2", and that difference is what makes the next save ask again.
    fp.dialogs.saveAnswers = {quotation("Novák.dcx"), quotation("Novák.dcx")};
    o.CP_ulozit();
    o.CP_ulozit();
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(fp.dialogs.fileDialogs[1].fileName, quotation("Novák.dcx"));
    EXPECT_EQ(o.nazov_cenovej_ponuky, "Novák");
    EXPECT_EQ(o.StatusBar1.Items[5], native_path(quotation("Novák.dcx")));
    EXPECT_TRUE(inst.exists("ponuky\\Novák.dcx"));
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 2.dcx"));
}

TEST_F(LifecycleTest, CancelledSaveWritesNothingAndKeepsTheQuotationOpen) {
    new_quotation();
    // "Zrušiť" in the question keeps it open without a dialog.
    w.TL_m_zavriet.OnClick(w.TL_m_zavriet);
    EXPECT_EQ(fp.dialogs.shown,
              std::vector<std::string>{"Cenová ponuka „Nová CP 1“ bola zmenená. Uložiť zmeny?"});
    EXPECT_TRUE(fp.dialogs.fileDialogs.empty());
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    // "Áno", then the save dialog cancelled: still open, nothing written.
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    w.TL_m_zavriet.OnClick(w.TL_m_zavriet);
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    EXPECT_FALSE(w.ponuka_ulozena);
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 1.dcx"));
    // The window's values go into the storage table before the dialog is shown, so a cancelled
    // save still leaves them there. Code reading CP_data_tabulka cannot take its contents as proof
    // of a written file.
    EXPECT_EQ(w.CP_data_tabulka.Cell(2, 3), "nazov_cenovej_ponuky") << "packed all the same";
}

TEST_F(LifecycleTest, OpenedQuotationShowsWhatWasSavedAndAlwaysProposesItsOwnName) {
    new_quotation(5);
    // These captions and prices feed the state checked after opening: the diameters 160 and 200
    // become the text in DN_KAMIR, and a material price of 450 against a computed 500 counts as
    // the user's own price.
    w.SPC_nazov.Caption = "KAMIR";
    w.SPC_DN1.Caption = "160";
    w.SPC_DN2.Caption = "200";
    w.SPC_LA_cena_bez_DPH_v.Caption = "500";
    w.ZA_ED_cena_material.Text = "450";  // an own price
    w.SKONTO_ED_vyska.Text = "2";
    w.SU_ED2_expressDPH.Text = "+31,5";
    // Lies in the installation root, outside the quotation folder, to tell "where the file is"
    // apart from "where a save is proposed".
    const std::string elsewhere = inst.path("Novák.dcx");
    fp.dialogs.saveAnswers = {elsewhere};
    w.TL_ulozit_zavriet.OnClick(w.TL_ulozit_zavriet);
    ASSERT_TRUE(w.nazov_cenovej_ponuky.empty()) << "saved and closed";
    // Closing has to drop the own-price flag; otherwise the check after opening would pass on the
    // old value and not on one restored from the file.
    EXPECT_FALSE(w.VlastnaCena);

    fp.dialogs.openAnswers = {elsewhere};
    w.TL_CP_otvorit.OnClick(w.TL_CP_otvorit);
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 2u);
    const FileDialogOptions& d = fp.dialogs.fileDialogs[1];
    EXPECT_EQ(d.title, "Otvoriť  - DUNO Cenovú ponuku");
    EXPECT_EQ(d.filter, "Cenová ponuka|*.dcx");
    EXPECT_EQ(d.defaultExtension, "dcx");
    // The quotation saved last in this run is proposed (its newest revision), in its folder.
    EXPECT_EQ(d.initialFolder, (inst.root / "").string());
    EXPECT_EQ(d.fileName, elsewhere);
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Novák");
    // An opened quotation has no generated name. Its real name can therefore never match one, so
    // saving it goes through the dialog, as the last part of this test shows.
    EXPECT_EQ(w.nazov_cenovej_ponuky_vygenerovany, "");
    EXPECT_EQ(w.StatusBar1.Items[5], elsewhere);
    EXPECT_NE(inst.bytes("settings\\lo_ev.txt").find("Otvorenie existujec ponuky \r\n"),
              std::string::npos);
    EXPECT_FALSE(w.Panel_obsluha.Visible);
    for (const Control* c : {&w.Panel_maska_specifikacie, &w.Panel_hlavicka, &w.Panel_sumar,
                             &w.Panel_specifikacia, &w.MASKA_ScrollBox1})
        EXPECT_TRUE(c->Visible) << c->Name;
    EXPECT_FALSE(w.StatusBar1.Visible);
    EXPECT_FALSE(w.Panel_zakladne_nastavenia.Visible) << "the base settings stay off the grid";
    EXPECT_FALSE(w.TL_m_Otvorit.Enabled);
    EXPECT_TRUE(w.TL_m_ulozit.Enabled);
    EXPECT_EQ(w.Tabulka_specifikacie.RowCount(), 5);
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 4), "K4");
    EXPECT_EQ(w.ZA_memo_odberatel.Text, "Ján Hruška\nPrešov");
    EXPECT_EQ(w.SKONTO_ED_vyska.Text, "2");
    EXPECT_TRUE(w.CB_ex_dor.Checked);
    EXPECT_TRUE(w.VlastnaCena);
    EXPECT_EQ(w.euro_sign_color(), (Rgb{255, 0, 0}));
    EXPECT_TRUE(w.Paneldn.Visible);
    EXPECT_EQ(w.DN_KAMIR.Caption, "160/160-200/200");

    // Saving the opened quotation asks, in the quotation folder under its own name.
    fp.dialogs.saveAnswers = {elsewhere};
    w.CP_ulozit();
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 3u);
    EXPECT_EQ(fp.dialogs.fileDialogs[2].fileName, inst.folder + "ponuky\\Novák.dcx");
    // The backup lands beside the file actually chosen, in the root, although the dialog had
    // proposed the quotation folder.
    EXPECT_TRUE(inst.exists("Novák.bak"));
}

TEST_F(LifecycleTest, OpeningWithAQuotationOpenSavesAndClosesItAndOpensNothing) {
    new_quotation();
    // Sets the saved flag by hand although no file exists yet. The save dialog still has to come.
    w.ponuka_ulozena = true;
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    // Queued so that an open dialog, if one appeared, would get an answer; the single recorded
    // dialog below shows that none did.
    fp.dialogs.openAnswers = {quotation("x.dcx")};
    w.CP_otvorit();
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    ASSERT_EQ(fp.dialogs.fileDialogs.size(), 1u) << "the save dialog, no open dialog";
    EXPECT_EQ(fp.dialogs.fileDialogs[0].title, "Uložiť -  DUNO cenovú ponuku");
    EXPECT_TRUE(inst.exists("ponuky\\Nová CP 1.dcx"));
}

TEST_F(LifecycleTest, AMissingFileOpensNothingAndSaysSo) {
    fp.dialogs.openAnswers = {quotation("Neexistuje.dcx")};
    w.TL_m_Otvorit.OnClick(w.TL_m_Otvorit);
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{"Súbor neexistuje: " +
                                                         native_path(quotation("Neexistuje.dcx"))});
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_TRUE(w.TL_m_Otvorit.Enabled);
    // A missing file is reported to the user and not logged, the opposite of a damaged file, which
    // is logged without a message.
    EXPECT_EQ(error_log(), "");
}

TEST_F(LifecycleTest, CancelledOpenBringsTheStartPanelBack) {
    w.TL_CP_otvorit.OnClick(w.TL_CP_otvorit);
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
}

TEST_F(LifecycleTest, BadFilesLogTheFailureOpenNothingAndLeaveTheProgramUsable) {
    // A valid start of a file: separator, size, row height, two empty lines, the Top line and one
    // column width. Cases that append to it get past the header and fail further on.
    const std::string good = "|\r\n131|50\r\n21\r\n\r\n\r\nTop\r\nColumn 0 Width: 21\r\n";
    // Each case pairs a label for the failure output with the raw bytes. The binary one passes its
    // length, 8, because a plain literal would end at its first zero byte. Two thousand million
    // still fits a 32-bit int, so those cases parse as numbers and have to be refused for their
    // range.
    const std::pair<const char*, std::string> cases[] = {
        {"binary", std::string("\x00\x01\x02\xff\xfe\r\n\x00", 8)},
        {"empty first line", "\r\n131|50\r\n21\r\n\r\n\r\nTop\r\n"},
        {"cut after the size", "|\r\n131|50\r\n"},
        {"cut inside a line", good + "2|3|nazov_cen"},
        {"cut at a line end", good + "2|3|nazov_cenovej_ponuky\r\n"},
        {"cut before the closing line", good},
        {"size not a number", "|\r\nveľa|50\r\n21\r\n\r\n\r\nTop\r\n"},
        {"size without separator", "|\r\n13150\r\n21\r\n\r\n\r\nTop\r\n"},
        {"row height not a number", "|\r\n131|50\r\n21,5\r\n\r\n\r\nTop\r\n"},
        {"too many rows", "|\r\n2000000000|50\r\n21\r\n\r\n\r\nTop\r\n"},
        {"bad column line", good + "Column x Width: 21\r\n"},
        {"bad row line", good + "Row 3 Height 21\r\n"},
        {"cell column not a number", good + "a|3|text\r\n"},
        {"cell row not a number", good + "2|3x|text\r\n"},
        {"cell row far out", good + "2|2000000000|text\r\n"},
        {"cell column far out", good + "2000000000|2|text\r\n"},
        {"negative row", good + "2|-1|text\r\n"},
        {"huge line", good + "3|2|" + std::string(1 << 20, 'x') + "\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Starts each case without a log, so the entry found below belongs to this file and not to
        // an earlier one.
        std::filesystem::remove(inst.root / "settings" / "lo_er.txt");
        {
            // The inner block closes the stream, which flushes the bytes to disk before the
            // program opens the file.
            std::ofstream f(inst.root / "ponuky" / "zly.dcx", std::ios::binary);
            f << bytes;
        }
        fp.dialogs.openAnswers = {quotation("zly.dcx")};
        w.TL_CP_otvorit.OnClick(w.TL_CP_otvorit);
        EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
        EXPECT_TRUE(w.Panel_obsluha.Visible);
        EXPECT_NE(error_log().find(" : Chyba pri otvoreni\r\n"), std::string::npos);
        // Cells read before the bad line must be cleared too, or parts of a refused file could end
        // up in the next quotation.
        EXPECT_EQ(w.CP_data_tabulka.Cell(2, 2), "") << "nothing of it stays in the table";
    }
    EXPECT_TRUE(fp.dialogs.shown.empty()) << "no message is shown";

    // A good file opens afterwards as if nothing had happened.
    new_quotation(4);
    fp.dialogs.saveAnswers = {quotation("dobrý.dcx")};
    w.TL_ulozit_zavriet.OnClick(w.TL_ulozit_zavriet);
    fp.dialogs.openAnswers = {quotation("dobrý.dcx")};
    w.TL_CP_otvorit.OnClick(w.TL_CP_otvorit);
    EXPECT_EQ(w.nazov_cenovej_ponuky, "dobrý");
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 3), "K3");
}

TEST_F(LifecycleTest, AnInterruptedSaveLeavesThePreviousQuotationAndItsBackup) {
    if (!testing::FileSizeLimit::available())
        GTEST_SKIP() << "this system cannot limit the size of a file a process writes";
    // Forty rows make the file larger than the 2048 bytes allowed further down, so the write
    // breaks off partway and does not simply succeed.
    new_quotation(40);
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    w.CP_ulozit();
    // The second save creates the backup; without it there would be no .bak to compare after the
    // failure.
    w.CP_ulozit();
    const std::string current = inst.bytes("ponuky\\Nová CP 1.dcx");
    const std::string backup = inst.bytes("ponuky\\Nová CP 1.bak");
    ASSERT_FALSE(current.empty());

    // The disk takes only part of the new file: writes beyond 2 kB fail. Closing needs the
    // save, which fails, so the close stops and the quotation stays open.
    w.ponuka_ulozena = false;
    w.ZA_kontakt.Text = "nová verzia";
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    {
        // The limit lasts for this block alone, so the checks that follow run under normal
        // conditions.
        const testing::FileSizeLimit limit(2048);
        w.TL_m_zavriet.OnClick(w.TL_m_zavriet);
    }

    // The last message is checked because the question about unsaved changes was shown before it.
    EXPECT_EQ(fp.dialogs.shown.back(), "Počas ukladania nastala chyba.");
    EXPECT_FALSE(w.ponuka_ulozena);
    EXPECT_EQ(inst.bytes("ponuky\\Nová CP 1.dcx"), current);
    EXPECT_EQ(inst.bytes("ponuky\\Nová CP 1.bak"), backup);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inst.root / "ponuky"),
                            std::filesystem::directory_iterator{}),
              2)
        << "the temporary file is gone";
    EXPECT_EQ(error_log(), "") << "nothing is logged";
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
}

TEST_F(LifecycleTest, ASaveIntoAMissingFolderFailsWithTheMessage) {
    new_quotation();
    // The folder "nie" is never created, so the failure comes from the path and not from the
    // quotation's contents.
    fp.dialogs.saveAnswers = {(inst.root / "nie" / "x.dcx").string()};
    w.CP_ulozit();
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{"Počas ukladania nastala chyba."});
    EXPECT_FALSE(w.ponuka_ulozena);
}

TEST_F(LifecycleTest, BackDiscardsAnUntouchedNewQuotationAndAsksForAChangedOne) {
    // Created directly and not through new_quotation, whose grid rows and customer text would
    // count as a change and bring up the question.
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    w.btSpat.OnClick(w.btSpat);
    EXPECT_TRUE(fp.dialogs.shown.empty());
    EXPECT_TRUE(fp.dialogs.fileDialogs.empty());
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_FALSE(w.Panel_volba_systemu.Visible);
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 1.dcx"));

    new_quotation();
    w.btSpat.OnClick(w.btSpat);  // "Zrušiť"
    EXPECT_EQ(fp.dialogs.shown.size(), 1u);
    // Number 1 again: the discarded quotation left no file, and numbers are taken from the files
    // present.
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
    fp.dialogs.confirmAnswers = {DialogResult::No};
    w.btSpat.OnClick(w.btSpat);
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 1.dcx"));
}

TEST_F(LifecycleTest, NewQuotationButtonKeepsAQuotationWhoseSaveWasCancelled) {
    new_quotation(4);
    w.SU_ED2_ine.Text = "15";
    w.ZA_ED_zlava2.Text = "3";
    w.ZA_ED_DPH.Text = "10";
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    // The Yes leads to a save dialog with no answer queued. That cancels the save, which in turn
    // must stop the new quotation from replacing the open one.
    w.TL_nova_ponuka.OnClick(w.TL_nova_ponuka);
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 1u) << "the save was offered";
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 3), "K3") << "the same quotation, as it was";
    EXPECT_EQ(w.SU_ED2_ine.Text, "15");
    EXPECT_FALSE(w.ponuka_ulozena);

    // Given up, the next one starts without the last customer's amounts; the VAT stays.
    fp.dialogs.confirmAnswers = {DialogResult::No};
    w.TL_nova_ponuka.OnClick(w.TL_nova_ponuka);
    // The same name as before, yet a different quotation: the old one was never written, so its
    // number is still free.
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
    EXPECT_EQ(w.SU_ED2_ine.Text, "");
    EXPECT_EQ(w.SU_ED1_ine.Text, "[ edit - vlastná ]");
    EXPECT_EQ(w.ZA_ED_zlava2.Text, "0");
    EXPECT_EQ(w.ZA_ED_DPH.Text, "10");
    EXPECT_EQ(w.ZA_memo_odberatel.Text, "");
}

TEST_F(LifecycleTest, MenuNewSavesTheOpenQuotationThenStartsAnother) {
    new_quotation();
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    w.TL_m_vytvorit.OnClick(w.TL_m_vytvorit);
    EXPECT_TRUE(inst.exists("ponuky\\Nová CP 1.dcx"));
    // Here the first quotation was written before the new one was numbered, so 1 is taken and 2
    // comes next. Numbering ahead of the save would give the same name twice.
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 2");
    EXPECT_FALSE(w.Panel_obsluha.Visible);
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
}

TEST_F(LifecycleTest, ClosingTheProgramAsksForAChangedQuotationOnly) {
    new_quotation();
    // The marker is created by hand, so the test can see that a refused close keeps it and a
    // completed one removes it.
    fp.marker.create("DUNO_SYSTEMS");
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    EXPECT_FALSE(w.FormClose()) << "the save dialog cancelled: the program stays";
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(fp.marker.exists("DUNO_SYSTEMS"));
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 1");

    fp.dialogs.saveAnswers = {quotation("Nová CP 1.dcx")};
    w.CP_ulozit();
    // Remembers how many messages came so far; an unchanged count after FormClose means that it
    // asked nothing.
    const size_t asked = fp.dialogs.shown.size();
    EXPECT_TRUE(w.FormClose()) << "saved and unchanged: nothing to ask";
    EXPECT_EQ(fp.dialogs.shown.size(), asked);
    EXPECT_FALSE(fp.marker.exists("DUNO_SYSTEMS"));

    const auto before =
        std::filesystem::last_write_time(to_path(inst.path("ponuky\\Nová CP 1.dcx")));
    w.ZA_kontakt.Text = "po uložení";
    fp.dialogs.confirmAnswers = {DialogResult::Yes};
    EXPECT_TRUE(w.FormClose());
    EXPECT_EQ(fp.dialogs.fileDialogs.size(), 2u) << "its own file again, silently";
    EXPECT_TRUE(inst.exists("ponuky\\Nová CP 1.bak"));
    // Greater or equal, since two writes close together can carry the same time stamp on a coarse
    // file clock. The content check below is what proves the new version was written.
    EXPECT_GE(std::filesystem::last_write_time(to_path(inst.path("ponuky\\Nová CP 1.dcx"))),
              before);
    // Stops before the ž, which is one byte in Windows-1250 but two in this UTF-8 source, so the
    // full word would not be found.
    EXPECT_NE(inst.bytes("ponuky\\Nová CP 1.dcx").find("po ulo"), std::string::npos);
}

TEST(QuotationFile, BackupNameReplacesTheExtension) {
    // Only the part after the last dot of the file name is replaced: x.y.dcx becomes x.y.bak. A
    // dot in a folder name, as in b.c, is no extension, so .bak is then appended. Both kinds of
    // slash end a folder name.
    EXPECT_EQ(backup_path("/a/b/Nová CP 1.dcx"), "/a/b/Nová CP 1.bak");
    EXPECT_EQ(backup_path("/a/b.c/ponuka"), "/a/b.c/ponuka.bak");
    EXPECT_EQ(backup_path("C:\\ponuky\\x.y.dcx"), "C:\\ponuky\\x.y.bak");
}

TEST(QuotationFile, TheSavedFileIsTheLinesEachEndedByCrLfInWindows1250) {
    // Twelve columns and eight rows, so valid cells end at (11, 7). The writes to column 12 and
    // row 9 below fall outside on purpose.
    StringGrid t(12, 8, 1, 1);
    t.SetCell(0, 0, "CP");
    t.SetCell(3, 1, "Komínová rúra Ø 150 – č. 5");
    t.SetCell(11, 7, "dva\r\nriadky\n");
    t.SetCell(12, 7, "mimo stĺpcov");
    t.SetCell(2, 9, "mimo riadkov");
    t.SetCell(4, 2, "€ ✓ 😀");
    // The process number in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("duno-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ponuka.dcx").string();
    ASSERT_TRUE(zapis_tabulku_do_suboru(t, path));
    std::string expected;
    for (const std::string& line : quotation_file_lines(t)) expected += line + "\r\n";
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes));
    EXPECT_EQ(bytes, utf8_to_cp1250(expected));
    // Ø has no place in Windows-1250 and becomes a question mark, while the dash and č turn into
    // the single bytes 96 and E8.
    EXPECT_NE(bytes.find("3|1|Kom\xednov\xe1 r\xfara ? 150 \x96 \xe8. 5\r\n"), std::string::npos);
    // Each carriage return and each line feed becomes one space, so "dva\r\nriadky\n" gets two
    // spaces in the middle and one at the end. Left as they are, they would split the cell over
    // several lines of the file.
    EXPECT_NE(bytes.find("11|7|dva  riadky \r\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(QuotationFile, ReadingKeepsTheCellsBeforeABadLineAndTakesAnySeparator) {
    StringGrid t(50, 10, 1, 1);
    EXPECT_EQ(nacitaj_tabulku_z_textu(t, "|\r\n5|6\r\n21\r\n\r\n\r\nTop\r\n1|1|a|b\r\nx|2|c\r\n"),
              QuotationReadResult::Failed);
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.ColCount(), 6);
    EXPECT_EQ(t.Cell(1, 1), "a|b");
    EXPECT_EQ(t.Cell(2, 2), "");

    StringGrid u(50, 10, 1, 1);
    // The first line names the separator, here #, for the size and the cells alike. A row height
    // line and a line without a separator are both accepted, and the closing empty line completes
    // the file.
    EXPECT_EQ(nacitaj_tabulku_z_textu(
                  u,
                  "#\r\n300#50\r\n21\r\n\r\n\r\nTop\r\nRow 2 Height: 30\r\nbez oddelovača\r\n"
                  "3#250#text#1\r\n\r\n"),
              QuotationReadResult::Read);
    // The grid began with 10 rows and grows to 300 from the size line, which makes room for the
    // cell in row 250.
    EXPECT_EQ(u.RowCount(), 300);
    EXPECT_EQ(u.Cell(3, 250), "text#1");
    // Empty text is its own result, apart from Failed, so a caller can tell an empty file from a
    // damaged one.
    EXPECT_EQ(nacitaj_tabulku_z_textu(u, ""), QuotationReadResult::Nothing);
}

}  // namespace
}  // namespace duno
