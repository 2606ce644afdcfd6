/*
 * Checks the batch generator by comparing its results with the same assemblies clicked together by
 * hand. A test typically writes a semicolon-separated list into a sample installation, starts a
 * program on it, loads the list into PubStrGrid1 and runs generovaťClick, which fills the output
 * columns of the rows it can build. The expected outputs come from a second program on the same
 * folder, so no prices or weights are fixed here. Messages collect in the fake platform's dialogs,
 * and many tests compare that whole list, so an unexpected message fails them too.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/program.h"
#include "base/atomic_file.h"
#include "base/codepage.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "generator/assembly_outputs.h"
#include "support/sample_copy.h"

namespace duno {
namespace {

using Row = std::vector<std::string>;

// A program started on an installation folder, as a user finds it after the login.
struct Started {
    // The order of these members matters: the program is built on fp.platform, and the two
    // references below point into the program.
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;
    TGenerator& g = program.generator1;

    explicit Started(const std::string& folder) {
        m.FormCreate(folder, {}, "");
        // Set before initialisation, which therefore already runs with this user type.
        m.TypUzivatela = "0";
        m.inicializacia_DUNO();
        // Drops whatever was shown during the start, so a test can compare the list with exactly
        // the messages of its own steps.
        fp.dialogs.shown.clear();
    }
    // The name must be one the registry knows, since the found pointer is dereferenced at once.
    Control& control(const std::string& name) { return *m.registry.find(name); }
};

// The generator's eight outputs of one assembly built by hand in a program of its own.
Row by_hand(const std::string& folder, const std::string& button, const std::string& dn,
            const std::string& height, const std::string& angle1, const std::string& angle2 = "") {
    // A program of its own keeps the tested window untouched, and the same folder gives both the
    // same price data.
    Started s(folder);
    user_click(s.m.TL_CP_vytvorit);
    user_click(s.control(button));
    user_set_text(s.m.SPC_CB_din, dn);
    // Catches a diameter the chosen system does not offer. Without it, a wrong expected row could
    // come from some other diameter.
    EXPECT_EQ(s.m.SPC_CB_din.Text, dn) << button << " offers " << dn;
    user_set_text(s.m.SPC_CB_vyska, height);
    user_click(s.control(angle1));
    // Only assemblies with two flues have a second connection angle.
    if (!angle2.empty()) user_click(s.control(angle2));
    user_click(s.m.MASKA_TL_vygenerovat_zostavu);
    EXPECT_EQ(s.fp.dialogs.shown, Row{});
    const AssemblyOutputs o = assembly_outputs(s.m, s.m, s.m);
    // The order must follow the grid columns from kNazovSystemu to kCenaBezDPH, because the result
    // is compared as a whole with outputs_of.
    return {o.SPC_nazov,         o.SPC_LA_Hmotnost, o.SPC_LA_cena_s_DPH,     o.SPC_vyska,
            o.SPC_LA_Hmotnost_v, o.SPC_DN1,         o.SPC_meno_specifikacie, o.SPC_LA_cena_bez_DPH};
}

// Reads the eight output columns, 10 to 17, of one table row. Index 7 of the result is therefore
// the price without VAT.
Row outputs_of(const TGenerator& g, int r) {
    Row out;
    for (int c = TGenerator::kNazovSystemu; c <= TGenerator::kCenaBezDPH; ++c)
        out.push_back(g.PubStrGrid1.Cell(c, r));
    return out;
}

// Both ends are included, so 0 to 19 gives all twenty columns.
Row cells_of(const TGenerator& g, int r, int from, int to) {
    Row out;
    for (int c = from; c <= to; ++c) out.push_back(g.PubStrGrid1.Cell(c, r));
    return out;
}

// Each test gets a fresh copy of the installation, so lists, settings and quotations written by
// one are not seen by another.
class GeneratorTest : public ::testing::Test {
  protected:
    testing::SampleInstallation inst;
};

TEST_F(GeneratorTest, WindowHasItsCaptionButtonsRedLabelAndTitledTable) {
    Started s(inst.folder);
    EXPECT_EQ(s.g.Self.Caption, "DUNO Generátor");
    EXPECT_EQ(s.g.Self.Width, 676);
    EXPECT_EQ(s.g.Self.Height, 365);
    EXPECT_EQ(s.g.Button1.Caption, "Otvoriť");
    EXPECT_EQ(s.g.Button2.Caption, "Uložiť");
    EXPECT_EQ(s.g.generovať.Caption, "generovať");
    EXPECT_EQ(s.g.Label1.Caption, "iba ZENTA, ZENTA s vetracou šachtou a ZENTA dvojprieduch");
    EXPECT_EQ(s.g.Label1.Color, 0xFF0000);
    const StringGrid& t = s.g.PubStrGrid1;
    EXPECT_EQ(t.ColCount(), 20);
    EXPECT_EQ(t.FixedRows(), 1);
    EXPECT_EQ(t.FixedCols(), 0);
    // The titles are compared letter by letter. "vyska" appears twice: column 7 is the requested
    // height read from the list, column 13 the height of the finished assembly.
    EXPECT_EQ(
        cells_of(s.g, 0, 0, 19),
        (Row{"-",      "vlastny text", "system", "prieduch", "sachta", "dn1",   "dn2",      "vyska",
             "nap1",   "nap2",         "-",      "hmotnost", "cena",   "vyska", "hmonost2", "DN",
             "nazov ", "cena bez DPH", "",       ""}));
}

// The file line of the user's own text, ZENTA, one flue, no shaft, DN 160, no second
// diameter, 8 m and a 45° connection fills columns 1 to 8 and builds that assembly.
TEST_F(GeneratorTest, FileLineFillsColumnsOneToEightAndBuildsTheOneFlue45Assembly) {
    inst.write("zoznam.csv", {"Rodinný dom;ZENTA;1;0;160;;8;45;"});
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    // Column 0 is not filled from the file: the first field goes to column 1. The empty field
    // between 160 and 8 keeps its place as the missing second diameter.
    EXPECT_EQ(cells_of(s.g, 1, 0, 9),
              (Row{"", "Rodinný dom", "ZENTA", "1", "0", "160", "", "8", "45", ""}));
    EXPECT_EQ(s.g.PubStrGrid1.RowCount(), 3) << "one line, the title row and one empty row";

    s.g.generovaťClick();
    EXPECT_EQ(s.fp.dialogs.shown, Row{});
    const Row expected = by_hand(inst.folder, "TL_ZENTA", "160", "8", "PP_1rb45");
    EXPECT_EQ(outputs_of(s.g, 1), expected);
    // Two equal rows would also come out if both programs priced nothing, so the price must differ
    // from "0".
    EXPECT_NE(outputs_of(s.g, 1)[7], "0") << "a priced assembly";
    // Builds the 90° variant as well. If it gave the same outputs, the test could not tell whether
    // the list's 45 was used.
    EXPECT_NE(expected, by_hand(inst.folder, "TL_ZENTA", "160", "8", "PP_1rb90"))
        << "the angle reaches the assembly";
    // The main window is left with no quotation open, and nothing was saved.
    EXPECT_TRUE(s.m.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(s.m.Panel_obsluha.Visible);
    // The run creates quotations only to calculate, so none may end up as a file in the folder.
    EXPECT_FALSE(inst.exists("ponuky\\Nová CP 1.dcx"));
    EXPECT_FALSE(s.g.prebieha);
    EXPECT_EQ(s.g.LA_riadok.Caption, "Hotovo: 1 z 1 zostáv.");
}

// The rules by columns 2 to 4; a shaft row uses its button, two flues join both diameter
// texts without anything between them, and each flue takes its own angle.
TEST_F(GeneratorTest, RulesPickTheButtonAndJoinTheTwoFlueDiameter) {
    // A list line beside the clicks that must give the same result. The dn text is what the
    // diameter box offers, so for two flues 160 and 200 become "160200".
    struct Case {
        std::string line, button, dn, height, angle1, angle2;
    } cases[] = {
        {";ZENTA;1;1;180;;10;90;;", "TL_ZENTA_SACHAT", "180", "10", "PP_1rb90", ""},
        {";ZENTA;2;0;160;200;8;90;45;", "TL_ZENTA_dvoj", "160200", "8", "PP_1rb90", "PP_2rb45"},
        {";ZENTA;2;0;180;200;7;45;90;", "TL_ZENTA_dvoj", "180200", "7", "PP_1rb45", "PP_2rb90"},
    };
    for (const Case& c : cases) {
        inst.write("zoznam.csv", {c.line});
        // A new program for each line, so a choice left in the window by one line cannot help the
        // next.
        Started s(inst.folder);
        ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
        s.g.generovaťClick();
        EXPECT_EQ(s.fp.dialogs.shown, Row{}) << c.line;
        EXPECT_EQ(outputs_of(s.g, 1),
                  by_hand(inst.folder, c.button, c.dn, c.height, c.angle1, c.angle2))
            << c.line;
    }
}

// None of these lines matches a rule: another system, a shaft with two flues, the system name in
// small letters, three flues, and no system at all. The old text in column 10 shows whether a
// skipped row was touched.
TEST_F(GeneratorTest, OtherLinesAndShaftWithTwoFluesAreSkipped) {
    inst.write("zoznam.csv", {
                                 ";FLAV;1;0;140;;8;90;;stare;",
                                 ";ZENTA;2;1;160;160;8;90;90;stare;",
                                 ";zenta;1;0;160;;8;90;;stare;",
                                 ";ZENTA;3;0;160;;8;90;;stare;",
                                 ";;1;0;160;;8;90;;stare;",
                             });
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    s.g.generovaťClick();
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kNazovSystemu, r), "stare") << r;
        // Seven empty texts, one for each of columns 11 to 17.
        EXPECT_EQ(cells_of(s.g, r, 11, 17), Row(7, "")) << r;
    }
    EXPECT_EQ(s.fp.dialogs.shown, Row{});
    // With no row to build, the progress bar must not be left showing.
    EXPECT_FALSE(s.g.ProgressBar1.Visible);
}

TEST_F(GeneratorTest, EveryRunOverwritesColumnsTenToSeventeen) {
    // After the nine input fields, the eight x fill the output columns 10 to 17 and the note lands
    // in column 18, just past them.
    inst.write("zoznam.csv", {";ZENTA;1;0;200;;6;90;;x;x;x;x;x;x;x;x;poznámka;"});
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    s.g.generovaťClick();
    EXPECT_EQ(outputs_of(s.g, 1), by_hand(inst.folder, "TL_ZENTA", "200", "6", "PP_1rb90"));
    EXPECT_EQ(s.g.PubStrGrid1.Cell(18, 1), "poznámka") << "column 18 is not the run's";

    // Changes the table, not the file, so the second run shows that the generator works from what
    // the grid holds.
    s.g.PubStrGrid1.SetCell(TGenerator::kVyska, 1, "12");
    s.g.generovaťClick();
    EXPECT_EQ(outputs_of(s.g, 1), by_hand(inst.folder, "TL_ZENTA", "200", "12", "PP_1rb90"));
}

TEST_F(GeneratorTest, DiameterMatchesWithoutRegardToCaseAndAnUnknownOneSelectsNothing) {
    Started s(inst.folder);
    Control& list = s.m.LA_maloobchod;
    list.Items = {"Maloobchod", "Veľkoobchod"};
    // The match must cover letters beyond ASCII too: Ľ and ľ have to count as the same letter.
    EXPECT_TRUE(select_item_ignoring_case(list, "VEĽKOOBCHOD"));
    EXPECT_EQ(list.ItemIndex, 1);
    EXPECT_EQ(list.Text, "Veľkoobchod");
    // The beginning of an item is not enough. A failed search also clears the choice made just
    // before, so a caller cannot go on with the previous item by mistake.
    EXPECT_FALSE(select_item_ignoring_case(list, "Veľko"));
    EXPECT_EQ(list.ItemIndex, -1);
    EXPECT_EQ(list.Text, "");

    // An unknown diameter leaves the choice empty and the run builds from what the window
    // then holds; the row still receives outputs.
    inst.write("zoznam.csv", {";ZENTA;1;0;999;;8;90;"});
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    s.g.generovaťClick();
    EXPECT_EQ(s.m.SPC_CB_din.ItemIndex, -1);
    EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kNazovSystemu, 1), s.m.SPC_nazov.Caption);
}

// The writer starts at column 1, as the reader does, so a saved table reads back in place
// and the next run generates again.
TEST_F(GeneratorTest, SavedTableReadsBackInPlace) {
    // One row with a single flue and one with two, so that the second diameter and second angle
    // make the round trip as well.
    inst.write("zoznam.csv", {"Dom;ZENTA;1;0;160;;8;45;", "Chata;ZENTA;2;0;180;200;7;90;90;"});
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    s.g.generovaťClick();
    const Row first = cells_of(s.g, 1, 0, 19), second = cells_of(s.g, 2, 0, 19);
    // Makes sure the run produced outputs. Otherwise the comparisons below could pass on empty
    // cells.
    ASSERT_NE(first[TGenerator::kCenaBezDPH], "");

    ASSERT_TRUE(s.g.uloz_tabulku_csv(inst.path("vysledky.csv")));
    const std::string bytes = inst.bytes("vysledky.csv");
    // The file is written in code page 1250, while texts in the program are UTF-8, so the expected
    // bytes are converted first.
    const std::string line1 = utf8_to_cp1250("Dom;ZENTA;1;0;160;;8;45;;");
    EXPECT_EQ(bytes.substr(0, line1.size()), line1) << "column 1 first, no title line";
    std::vector<std::string> lines;
    ASSERT_TRUE(read_text_lines(inst.path("vysledky.csv"), lines));
    // Two assemblies and the empty row that the table keeps at its end.
    ASSERT_EQ(lines.size(), 3u) << "every row after the title row";
    // Columns 1 to 19 are each followed by a semicolon, empty ones included, so later columns keep
    // their place when read back.
    for (const std::string& l : lines) EXPECT_EQ(std::count(l.begin(), l.end(), ';'), 19) << l;
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);

    Started t(inst.folder);
    ASSERT_TRUE(t.g.nacitaj_tabulku(inst.path("vysledky.csv")));
    EXPECT_EQ(cells_of(t.g, 1, 0, 19), first);
    EXPECT_EQ(cells_of(t.g, 2, 0, 19), second);
    // Clears the outputs of row 1 that came from the file, so the comparison after the run can
    // only pass on newly generated values.
    for (int c = TGenerator::kNazovSystemu; c <= TGenerator::kCenaBezDPH; ++c)
        t.g.PubStrGrid1.SetCell(c, 1, "");
    t.g.generovaťClick();
    EXPECT_EQ(cells_of(t.g, 1, 0, 19), first) << "the reopened file generates the same";
}

TEST_F(GeneratorTest, MenuCommandNeedsTheMarkerFileAndEveryShowingReadsTheFixedFile) {
    // The list is there from the start, so the first click fails to open the window only because
    // the marker file is missing.
    inst.write("KZ generuj.csv", {";ZENTA;1;0;160;;8;45;"});
    Started s(inst.folder);
    s.m.Generovazostavz1.OnClick(s.m.Generovazostavz1);
    EXPECT_EQ(s.fp.windows.shownWindows, Row{});
    EXPECT_FALSE(s.g.Self.Visible);
    EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kSystem, 1), "") << "nothing was read";

    // The marker has no content to speak of: its presence is what enables the command.
    inst.write("Kwelo.txt", {""});
    s.m.Generovazostavz1.OnClick(s.m.Generovazostavz1);
    EXPECT_EQ(s.fp.windows.shownWindows, Row{"DUNO Generátor"});
    EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kSystem, 1), "ZENTA");

    // The next showing reads the file again, over what the table holds.
    s.g.PubStrGrid1.SetCell(TGenerator::kSystem, 1, "zmenené");
    s.g.Self.Visible = false;  // the user closed the window
    s.m.Generovazostavz1.OnClick(s.m.Generovazostavz1);
    EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kSystem, 1), "ZENTA");
}

TEST_F(GeneratorTest, FixedFileComesFromTheInstallationSettings) {
    struct Case {
        // The three cases are no setting, a path relative to the installation and a full path.
        std::string setting;  // "" : key absent
        std::string file;     // relative to the installation
    } cases[] = {{"", "KZ generuj.csv"},
                 {"generator_vstupny_subor=zoznamy\\zostavy.csv", "zoznamy\\zostavy.csv"},
                 {"generator_vstupny_subor=" + inst.folder + "iny.csv", "iny.csv"}};
    // The folder of the second case must exist before its list is written there.
    std::filesystem::create_directories(inst.root / "zoznamy");
    std::vector<std::string> settings;
    // Read once before the loop. Each case adds its line to this unchanged copy, so the settings
    // of earlier cases do not pile up in the file.
    read_text_lines(inst.path("settings\\instalacia.txt"), settings);
    for (const Case& c : cases) {
        std::vector<std::string> lines = settings;
        if (!c.setting.empty()) lines.push_back(c.setting);
        inst.write("settings\\instalacia.txt", lines);
        // The list carries its own file name in the first diameter's column, so the cell read
        // after FormShow tells which file was opened.
        inst.write(c.file, {";ZENTA;1;0;" + c.file + ";"});
        Started s(inst.folder);
        EXPECT_EQ(to_path(s.g.vstupny_subor()), to_path(inst.path(c.file)));
        s.g.FormShow();
        EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kDn1, 1), c.file);
        // Removed so that a later case cannot find the list of an earlier one.
        std::filesystem::remove(to_path(inst.path(c.file)));
    }
}

TEST_F(GeneratorTest, OpenAndSaveGoThroughTheFileDialogs) {
    inst.write("zoznam.csv", {"a;ZENTA;1;0;160;;8;90;"});
    Started s(inst.folder);
    // The answers are used in order, and an empty path stands for a cancelled dialog.
    s.fp.dialogs.openAnswers = {"", inst.path("zoznam.csv")};
    s.g.Button1Click();  // cancelled
    EXPECT_EQ(s.g.PubStrGrid1.Cell(1, 1), "");
    s.g.Button1Click();
    EXPECT_EQ(s.g.PubStrGrid1.Cell(1, 1), "a");
    ASSERT_EQ(s.fp.dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(s.fp.dialogs.fileDialogs[0].filter, "Excel CSV|*.CSV;*.csv");
    EXPECT_EQ(s.fp.dialogs.fileDialogs[0].initialFolder, inst.folder);

    // The second path leads into folders that do not exist, so that saving fails and the error
    // message appears.
    s.fp.dialogs.saveAnswers = {inst.path("ulozene.csv"), inst.path("chyba\\nie\\je\\ulozene.csv")};
    s.g.Button2Click();
    // Index 2 is the first save dialog, because the two open dialogs, the cancelled one included,
    // were recorded before it.
    EXPECT_EQ(s.fp.dialogs.fileDialogs[2].filter, "Excel CSV|*.CSV;*.csv");
    EXPECT_TRUE(inst.exists("ulozene.csv"));
    EXPECT_EQ(s.fp.dialogs.shown, Row{});
    s.g.Button2Click();
    EXPECT_EQ(s.fp.dialogs.shown, Row{"Tabuľku sa nepodarilo uložiť do súboru " +
                                      inst.path("chyba\\nie\\je\\ulozene.csv") + "."});
}

TEST_F(GeneratorTest, AFileFarTooLargeForAListIsNotRead) {
    // One byte over the limit, the smallest size that must be refused.
    std::string big(TGenerator::kMaxFileBytes + 1, ';');
    write_file_atomic(inst.path("velky.csv"), big);
    Started s(inst.folder);
    EXPECT_FALSE(s.g.nacitaj_tabulku(inst.path("velky.csv")));
    EXPECT_EQ(s.fp.dialogs.shown, Row{"Súbor " + inst.path("velky.csv") +
                                      " je príliš veľký na zoznam zostáv (viac ako 8 MB)."});
    // The title row and one empty row: the table is as it was before the attempt.
    EXPECT_EQ(s.g.PubStrGrid1.RowCount(), 2);
}

// A quotation the user left open is closed first, saved through the dialog; one that stays
// unsaved (the dialog was cancelled) stops the run before anything is created over it.
TEST_F(GeneratorTest, AnOpenQuotationThatStaysUnsavedStopsTheRun) {
    inst.write("zoznam.csv", {";ZENTA;1;0;160;;8;90;"});
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    user_click(s.m.TL_CP_vytvorit);
    user_set_text(s.m.ZA_kontakt, "Novák");  // changed, so closing it asks
    // Kept here because closing the quotation clears the name, and the question expected below
    // quotes it.
    const std::string open = s.m.nazov_cenovej_ponuky;
    s.fp.dialogs.shown.clear();
    s.g.generovaťClick();
    EXPECT_EQ(s.m.nazov_cenovej_ponuky, open);
    // Only the last message is compared, since the question about saving the changes may come
    // before it.
    EXPECT_EQ(s.fp.dialogs.shown.back(),
              "Generovanie sa zastavilo: otvorená cenová ponuka nie je uložená.");
    EXPECT_EQ(s.g.PubStrGrid1.Cell(TGenerator::kNazovSystemu, 1), "");
    // The button must work again after a stopped run, as the same button starts the second attempt
    // below.
    EXPECT_TRUE(s.g.generovať.Enabled);

    // Saved through the dialog, it is closed and the run goes on.
    s.fp.dialogs.confirmAnswers = {DialogResult::Yes};
    // The confirmation leads to a file dialog because this quotation has not been saved yet, so
    // both answers must be ready before the click.
    s.fp.dialogs.saveAnswers = {inst.path("ponuky\\moja.dcx")};
    s.fp.dialogs.shown.clear();
    s.g.generovaťClick();
    // Comparing the whole list also shows that the message about the stopped run does not appear
    // this time.
    EXPECT_EQ(s.fp.dialogs.shown, Row{"Cenová ponuka „" + open + "“ bola zmenená. Uložiť zmeny?"});
    EXPECT_TRUE(inst.exists("ponuky\\moja.dcx"));
    EXPECT_NE(s.g.PubStrGrid1.Cell(TGenerator::kNazovSystemu, 1), "");
    EXPECT_TRUE(s.m.nazov_cenovej_ponuky.empty());
}

TEST_F(GeneratorTest, ProgressIsReportedBeforeEveryRowAndAtTheEnd) {
    // The BQX row is not one the generator builds. It is left out of the total but keeps its table
    // row, so the second assembly reports "2 z 2" and row 3.
    inst.write("zoznam.csv",
               {";ZENTA;1;0;160;;8;90;", ";BQX;1;0;160;;8;90;", ";ZENTA;1;0;180;;9;90;"});
    Started s(inst.folder);
    ASSERT_TRUE(s.g.nacitaj_tabulku(inst.path("zoznam.csv")));
    Row seen;
    // Each entry records the bar's Tag (rows finished) over its Height (rows in total), then v if
    // the bar is visible and e if the button is enabled. The last entry reads "- e" because the
    // bar is hidden and the button enabled again before the final report.
    s.g.on_progress = [&] {
        seen.push_back(std::to_string(s.g.ProgressBar1.Tag) + "/" +
                       std::to_string(s.g.ProgressBar1.Height) + " " +
                       (s.g.ProgressBar1.Visible ? "v " : "- ") +
                       (s.g.generovať.Enabled ? "e " : "- ") + s.g.LA_riadok.Caption);
    };
    s.g.generovaťClick();
    EXPECT_EQ(seen, (Row{"0/2 v - Zostava 1 z 2 (riadok 1): ZENTA ( Univerzálny ), DN 160, "
                         "výška 8 m",
                         "1/2 v - Zostava 2 z 2 (riadok 3): ZENTA ( Univerzálny ), DN 180, "
                         "výška 9 m",
                         "2/2 - e Hotovo: 2 z 2 zostáv."}));
}

}  // namespace
}  // namespace duno
