/*
 * These tests drive the bill of materials grid through the program's own handlers and compare
 * cells, row lists, captions and dialog texts. Rows enter from the catalogue by code, the
 * recalculation fills the sum columns and captions, and the tidy-up drops empty and zero rows and
 * writes the final titles. The steps are separate: filling a row does not price it, and a
 * recalculation alone does not remove rows. Tests therefore depend on the order of their calls,
 * and many expected values build on the rows left by the lines before. Counts and prices are texts
 * with a decimal comma.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bom/bom_rows.h"
#include "spec_fixture.h"

namespace duno {
namespace {

using Rows = std::vector<std::string>;
using testing::SpecFixture;

class BomGridTest : public SpecFixture {};

TEST_F(BomGridTest, StartsWithTheStartTitlesOneEmptyRowAndTheFullColumnWidths) {
    EXPECT_EQ(grid().ColCount(), 25);
    // Two rows are the title row and one empty data row; the first add fills that row instead of
    // appending one.
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(grid().FixedRows(), 1);
    EXPECT_EQ(cell(3, 0), "KS");
    EXPECT_EQ(cell(4, 0), "KS / EUR");
    EXPECT_EQ(cell(19, 0), "-");
    EXPECT_EQ(cell(20, 0), "");
    EXPECT_EQ(grid().ColWidths,
              (std::vector<int>{9,  51, 349, 41, 68, 49, 61, 59, 53, 64, 75, 42, 47,
                                64, 64, 64,  64, 64, 64, 64, 64, 64, 64, 64, 64}));
    EXPECT_EQ(grid().Hint, "Pravým tlačidlom na myši sa aktivuje menu pre editáciu.");
    EXPECT_TRUE(w().CH_BM_auto.Checked);
    EXPECT_EQ(w().SPC_CB_mnozstvo.Text, "1");
    EXPECT_EQ(w().SPC_CB_mnozstvo.Items.size(), 21u);
    EXPECT_EQ(w().SPC_CB_mnozstvo.Hint, "Množstvo zostáv ( ks )");
}

TEST_F(BomGridTest, RowFillCopiesTheCatalogueColumnsAndKeepsTheOthers) {
    // These three cells are set while the row has no code yet, so the fill treats it as free;
    // finding them unchanged afterwards shows that it does not wipe the row first.
    grid().SetCell(11, 1, "p");
    grid().SetCell(23, 1, "x");
    grid().SetCell(5, 1, "99");
    add("R1000", "2");
    // The list covers every column but 0. Columns 5, 7 and 21 belong to the recalculation, so the
    // fill leaves "99" in column 5 and the other two empty.
    const std::vector<std::pair<int, std::string>> expected = {{1, "R1000"},   {2, "Rúra 1000 mm"},
                                                               {3, "2"},       {4, "10,5"},
                                                               {6, "4,5"},     {8, "1000"},
                                                               {9, "0"},       {10, "0"},
                                                               {12, "BQX"},    {13, "rura.jpg"},
                                                               {14, "160"},    {15, "200"},
                                                               {16, "info 1"}, {17, "info 2"},
                                                               {18, "s"},      {20, "12"},
                                                               {22, "AR1000"}, {5, "99"},
                                                               {11, "p"},      {23, "x"},
                                                               {19, ""},       {21, ""},
                                                               {7, ""},        {24, ""}};
    for (const auto& [c, text] : expected) EXPECT_EQ(cell(c, 1), text) << "column " << c;
    EXPECT_TRUE(shown().empty());
}

TEST_F(BomGridTest, RowFillNormalisesTheCountOfANewRow) {
    struct Case {
        const char* count;
        const char* stored;
    } cases[] = {{"1", "1"}, {"", "0"},  {"-1", "0"},   {"00", "0"},
                 {"0", "0"}, {"x", "0"}, {"1,5", "1,5"}};
    for (const auto& c : cases) {
        // A fresh grid for each case makes the count land in a new row; in a row that already has
        // the code it would be added to the old count under other rules.
        BomGrid fresh;
        w().Pridaj_prvok_do_specifikacie(fresh, "SP", c.count);
        EXPECT_EQ(fresh.Cell(3, 1), c.stored) << c.count;
    }
}

TEST_F(BomGridTest, RowFillAddsPiecesToTheLowestRowWithTheCode) {
    // The second add finds the code and raises its count, 2 + 3 = 5, without a new row.
    add("SP", "2");
    add("SP", "3");
    EXPECT_EQ(rows(), (Rows{"SP:5"}));
    // A found row takes whole pieces only: "1,5" adds 0 here, although a new row would store it as
    // it is.
    for (const char* none : {"0", "", "-1", "1,5"}) add("SP", none);
    EXPECT_EQ(rows(), (Rows{"SP:5"})) << "nothing, negative and decimals add 0";

    add("KOL", "1");
    grid().SetCell(1, 2, "SP");  // a hand edit leaves the code twice
    grid().SetCell(3, 2, "1");
    // Rows 1 and 2 now hold SP:5 and SP:1. The 4 pieces go to the row further down, 1 + 4 = 5; the
    // upper row would have become 9.
    add("SP", "4");
    EXPECT_EQ(rows(), (Rows{"SP:5", "SP:5"}));
    grid().SetCell(2, 2, "edited");
    add("SP", "1");
    EXPECT_EQ(cell(2, 2), "edited") << "only the count of a found row changes";
}

TEST_F(BomGridTest, RowFillUsesTheFirstEmptyRowOrGrowsTheGrid) {
    add("R1000", "1");
    add("R500", "1");
    add("KOL", "1");
    // Clearing the code and the count of row 2 leaves a gap in the middle, which the next new code
    // must fill before the grid grows.
    grid().SetCell(1, 2, "");
    grid().SetCell(3, 2, "");
    add("SP", "1");
    EXPECT_EQ(rows(), (Rows{"R1000:1", "SP:1", "KOL:1"}));
    EXPECT_EQ(cell(2, 2), "Spona");
    EXPECT_EQ(grid().RowCount(), 4);
    // No gap is left, so this code appends a row and the count rises from 4 to 5, title row
    // included.
    add("SP50", "1");
    EXPECT_EQ(grid().RowCount(), 5);
    EXPECT_EQ(rows(), (Rows{"R1000:1", "SP:1", "KOL:1", "SP50:1"}));
    add("", "3");
    EXPECT_EQ(grid().RowCount(), 5) << "an empty code does nothing";
}

TEST_F(BomGridTest, RowFillOfAMissingCodeLeavesAnAppendedRowEmpty) {
    add("R1000", "1");
    // The row is appended before the catalogue lookup fails, so an empty one stays behind until
    // the tidy-up takes it away.
    add("NIE", "2");
    EXPECT_EQ(shown(), (Rows{"NIE  nenašiel!"}));
    EXPECT_EQ(rows(), (Rows{"R1000:1", ":"}));
    w().Utriedit_tabulku_specifikacie();
    EXPECT_EQ(rows(), (Rows{"R1000:1"}));
}

TEST_F(BomGridTest, CurrentRowFillRefreshesFromTheCatalogueAndKeepsTheCount) {
    add("R1000", "4");
    add("KOL", "1");
    grid().SetCell(3, 2, "");
    // Spoiling these cells by hand proves that the double click reads them again from the
    // catalogue.
    for (int c : {2, 4, 8, 9, 20}) grid().SetCell(c, 1, "zmenene");
    grid().Row = 1;
    w().Tabulka_specifikacieDblClick();
    EXPECT_EQ(cell(2, 1), "Rúra 1000 mm");
    EXPECT_EQ(cell(4, 1), "10,5");
    EXPECT_EQ(cell(8, 1), "1000");
    EXPECT_EQ(cell(9, 1), "0");
    EXPECT_EQ(cell(3, 1), "4");
    // The refill is followed by a recalculation: 4 pieces at 10,5 give 42.
    EXPECT_EQ(cell(5, 1), "42") << "the row is priced again";
    grid().Row = 2;
    w().Tabulka_specifikacieDblClick();
    EXPECT_EQ(cell(3, 2), "0") << "an empty count becomes 0";

    // A given count replaces the row's count; a missing code writes nothing.
    w().Doplnit_riadok_z_databazy(grid(), "SP", "2", 3);
    // Row 2 is still the current row, so SP with its count of 2 takes the place of KOL there.
    EXPECT_EQ(rows(), (Rows{"R1000:4", "SP:2"}));
    w().Doplnit_riadok_z_databazy(grid(), "NIE", "1", 3);
    EXPECT_EQ(shown(), (Rows{"Nenašiel: >NIE< "}));
    EXPECT_EQ(rows(), (Rows{"R1000:4", "SP:2"}));
    w().Doplnit_riadok_z_databazy(grid(), "", "1", 3);
    // An empty code returns quietly; the one dialog is still that of the missing code.
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(BomGridTest, RowRoutines) {
    add("R1000", "2,5");
    add("R500", "3,5");
    add("KOL", "x");
    // A fifth row adds an empty data row 4, which the searches for "" below need.
    grid().SetRowCount(5);
    EXPECT_EQ(Riadok_prvku(grid(), "R500"), 2);
    // Row 0 is the title row, so 0 can stand for "not found". An empty code gives 0 even though
    // row 4 is empty, unlike Je_v_stlpci, which does find the empty cell.
    EXPECT_EQ(Riadok_prvku(grid(), ""), 0);
    EXPECT_EQ(Riadok_prvku(grid(), "NIE"), 0);
    EXPECT_TRUE(Je_v_stlpci(grid(), "R500", 1));
    EXPECT_TRUE(Je_v_stlpci(grid(), "", 1)) << "row 4 is empty";
    EXPECT_FALSE(Je_v_stlpci(grid(), "KÓD", 1)) << "the title row is no data row";
    // The count 2,5 rounds to 2 and 3,5 rounds to 4, each to the even neighbour.
    EXPECT_EQ(Pocet_prvku(grid(), "R1000"), 2) << "halves to even";
    EXPECT_EQ(Pocet_prvku(grid(), "R500"), 4);
    EXPECT_EQ(Pocet_prvku(grid(), "NIE"), 0);
    Nastav_pocet_prvku(grid(), "R500", "7");
    // A code that is not in the grid changes nothing and adds no row.
    Nastav_pocet_prvku(grid(), "NIE", "7");
    EXPECT_EQ(rows(), (Rows{"R1000:2,5", "R500:7", "KOL:0", ":"}));
    // 1000 x 2,5 + 500 x 7 + 200 x 0; a product is rounded before it is added.
    EXPECT_EQ(Sucet_sucinov_stlpcov(grid(), 8, 3), 6000);
    grid().SetCell(8, 4, "0,5");
    grid().SetCell(3, 4, "1");
    EXPECT_EQ(Sucet_sucinov_stlpcov(grid(), 8, 3), 6000) << "0,5 rounds to 0";
    // The product 1,5 x 1 rounds to 2, which makes 6000 + 2.
    grid().SetCell(8, 4, "1,5");
    EXPECT_EQ(Sucet_sucinov_stlpcov(grid(), 8, 3), 6002);
    // The product would be about 9E76, far beyond any integer, and must not disturb the sum of the
    // other rows.
    grid().SetCell(8, 4, "3E38");
    grid().SetCell(3, 4, "3E38");
    EXPECT_EQ(Sucet_sucinov_stlpcov(grid(), 8, 3), 6000)
        << "a product that cannot be rounded adds 0";
}

TEST_F(BomGridTest, RecalculationPricesRowsAndSumsTheAssembly) {
    add("R1000", "2");
    add("ZB", "1");
    w().SPC_prepocitaj_tabulku();
    // Row 1 holds 2 pieces: 2 x 10,5 = 21 here, 2 x 12 = 24 in column 21 and 2 x 4,5 = 9 kg in
    // column 7.
    EXPECT_EQ(cell(5, 1), "21");
    EXPECT_EQ(cell(21, 1), "24");
    EXPECT_EQ(cell(7, 1), "9");
    EXPECT_EQ(cell(7, 2), "12,9");
    // The rows add up to 21 + 1 = 22, and 20 % tax on top gives 26,4.
    EXPECT_EQ(w().SPC_LA_cena_bez_DPH.Caption, "22");
    EXPECT_EQ(w().SPC_LA_cena_s_DPH.Caption, "26,4");
    EXPECT_EQ(w().SPC_LA_Hmotnost.Caption, "21") << "21,9 kg is cut to 21";
    EXPECT_EQ(w().ZA_ED_cena_material.Text, "22");
    EXPECT_EQ(w().ZA_LA_h_cena_s_DPH.Caption, "26,4") << "the totals follow";
    // The lengths are 2 x 1000 + 1 x 330 = 2330 mm, shown in metres.
    EXPECT_EQ(w().SPC_vyska.Caption, "2,33");

    w().SPC_CB_mnozstvo.Text = "3";
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(w().SPC_LA_cena_bez_DPH_v.Caption, "66");
    EXPECT_EQ(w().SPC_LA_cena_s_DPH_v.Caption, "79,2");
    // The weight is multiplied before it is cut: 3 x 21,9 = 65,7 gives 65, whereas 3 x the shown
    // 21 would give 63.
    EXPECT_EQ(w().SPC_LA_Hmotnost_v.Caption, "65") << "65,7 kg";
    EXPECT_EQ(w().ZA_ED_cena_material.Text, "66");
    // The material price written by the recalculation does not count as a price of the user's own.
    EXPECT_FALSE(w().VlastnaCena);

    // The ceramic line with two equal diameters stacks its blocks in two columns.
    w().otvoreny_system = "ZENTA";
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(w().SPC_vyska.Caption, "1,16") << "2330 / 2000 is 1,16499996 in single precision";
}

TEST_F(BomGridTest, RecalculationOfTheWorkedExample) {
    add("R1000", "2");
    w().SPC_CB_mnozstvo.Text = "3";
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(cell(5, 1), "21");
    EXPECT_EQ(w().SPC_LA_cena_s_DPH.Caption, "25,2");
    // The price field takes all assemblies together: 21 x 3 = 63.
    EXPECT_EQ(w().ZA_ED_cena_material.Text, "63");

    // The recalculation works from the cells and does not fetch the catalogue weight again, so a
    // hand edit counts: 2 x 6,45 = 12,9.
    grid().SetCell(6, 1, "6,45");  // 12,9 kg
    w().SPC_CB_mnozstvo.Text = "1";
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(w().SPC_LA_Hmotnost.Caption, "12");
}

// The clamp balance alone: the grid holds two "s" rows of 4 pieces and one "o" row of 1.
class ClampRuleTest : public SpecFixture {
  protected:
    // SetUp runs after the base constructor, so the catalogue is already loaded when the rows are
    // added. The code of the 50 clamp is read from the Hint of d_spona50.
    void SetUp() override {
        add("R1000", "4");
        add("R500", "4");
        add("KOL", "1");
        w().d_spona50.Hint = "SP50";
    }
};

TEST_F(ClampRuleTest, BalancesTheClampPieces) {
    // With 8 pieces in "s" rows and 1 in the "o" row, RVQF expects 8 clamps while BQX expects 7
    // and three SP50 beside them. If SP50 is itself the chosen clamp, one row of 4 remains. RVQ
    // and an empty clamp code add nothing.
    struct Case {
        const char* line;
        const char* clamp;
        Rows expected;
    } cases[] = {
        {"RVQF", "SP", {"R1000:4", "R500:4", "KOL:1", "SP:8"}},
        {"BQX", "SP", {"R1000:4", "R500:4", "KOL:1", "SP50:3", "SP:7"}},
        {"BQX-RAL", "SP", {"R1000:4", "R500:4", "KOL:1", "SP50:3", "SP:7"}},
        {"BQX", "SP50", {"R1000:4", "R500:4", "KOL:1", "SP50:4"}},
        {"RVQ", "SP", {"R1000:4", "R500:4", "KOL:1"}},
        {"BQX", "", {"R1000:4", "R500:4", "KOL:1"}},
    };
    // Cutting the grid back to four rows, the titles and the three from SetUp, removes the clamp
    // rows of the case before, which would otherwise slip into the next result.
    for (const auto& c : cases) {
        while (grid().RowCount() > 4) grid().SetRowCount(grid().RowCount() - 1);
        w().otvoreny_system = c.line;
        w().BM_p4.Text = c.clamp;
        w().SPC_prepocitaj_tabulku();
        EXPECT_EQ(rows(), c.expected) << c.line << " " << c.clamp;
        // The clamp count must be set, not added: if a second run added the balance again, SP:8
        // would grow to SP:16.
        w().SPC_prepocitaj_tabulku();
        EXPECT_EQ(rows(), c.expected) << "a second run gives the same " << c.line << " " << c.clamp;
    }
}

TEST_F(ClampRuleTest, WaitsForAutomaticRunningMetresAndAPositiveBalance) {
    w().otvoreny_system = "RVQF";
    w().BM_p4.Text = "SP";
    // The box starts checked, so one click turns the automatic mode off and the next click below
    // turns it on again.
    w().CH_BM_autoClick();
    EXPECT_FALSE(w().CH_BM_auto.Checked);
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(rows(), (Rows{"R1000:4", "R500:4", "KOL:1"}));

    w().CH_BM_autoClick();
    add("SP", "2");
    // Nine bends now stand against eight "s" pieces, so the existing SP:2 must survive instead of
    // being set to zero or less.
    grid().SetCell(3, 3, "9");  // the bends outweigh the joints
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(rows(), (Rows{"R1000:4", "R500:4", "KOL:9", "SP:2"})) << "n <= 0 keeps the clamp row";

    // On BQX the 50 clamp is set to 3 whatever the balance.
    w().otvoreny_system = "BQX";
    // The 5 pieces are brought back to 3, while the SP row stays at 2.
    add("SP50", "5");
    w().SPC_prepocitaj_tabulku();
    EXPECT_EQ(rows(), (Rows{"R1000:4", "R500:4", "KOL:9", "SP:2", "SP50:3"}));
}

TEST_F(BomGridTest, TidyUpRemovesEmptyAndZeroRowsAndWritesTheTitles) {
    add("R1000", "1");
    add("R500", "0");
    add("KOL", "1");
    add("SP", "1");
    add("SP50", "1");
    add("ZB", "1");
    // The data rows now hold the counts 1, 0, 00, empty and 0,0, followed by a row with a count
    // but no code; growing to 9 rows adds two fully empty ones.
    grid().SetCell(3, 3, "00");
    grid().SetCell(3, 4, "");
    grid().SetCell(3, 5, "0,0");
    grid().SetCell(1, 6, "");
    grid().SetRowCount(9);
    w().Utriedit_tabulku_specifikacie();
    // Only the counts "0" and "00" remove a row that has a code; an empty count and "0,0" keep
    // theirs.
    EXPECT_EQ(rows(), (Rows{"R1000:1", "SP:", "SP50:0,0"}));
    // These titles replace the start titles: column 3 changes from "KS" to "POČET", and column 19
    // from "-" to empty.
    const char* titles[] = {"-",     "KÓD",    "NÁZOV",  "POČET", "CENA/KS", "CENA",   "kg / ks",
                            "KG  =", "DĹŽKA",  "AB",     "BC",    "P",       "SYSTEM", "OBR",
                            "DIN I", "DIN II", "INFO 1", "-",     "-",       "",       "CENA/KS",
                            "CENA",  "",       "",       ""};
    for (int c = 0; c < 25; ++c) EXPECT_EQ(cell(c, 0), titles[c]) << c;

    // The last data row is emptied, not removed, so the title row stays a title row.
    for (int r = 1; r <= 3; ++r) grid().SetCell(3, r, "0");
    // The current row lies beyond the rows that will remain, so the tidy-up also has to bring it
    // back to row 1.
    grid().Row = 3;
    w().Utriedit_tabulku_specifikacie();
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(rows(), (Rows{":"}));
    EXPECT_EQ(grid().Row, 1);
}

TEST_F(BomGridTest, TitleClickSortsAndMarksTheDirection) {
    add("ZB", "3");
    add("KOL", "10");
    add("R500", "9");
    add("SP", "100");
    // The tidy-up writes the final titles first; among them is the empty title of column 19, which
    // the end of this test needs.
    w().Utriedit_tabulku_specifikacie();
    w().Tabulka_specifikacieFixedCellClick(2);
    // The space at the end of the title is the direction mark: present after a descending sort,
    // gone after an ascending one. The first click on a column sorts it descending.
    EXPECT_EQ(cell(2, 0), "NÁZOV ");
    EXPECT_EQ(rows(), (Rows{"ZB:3", "SP:100", "R500:9", "KOL:10"}))
        << "Tvárnica, Spona, Rúra, Koleno";
    w().Tabulka_specifikacieFixedCellClick(2);
    EXPECT_EQ(cell(2, 0), "NÁZOV");
    EXPECT_EQ(rows(), (Rows{"KOL:10", "R500:9", "SP:100", "ZB:3"}));

    w().Tabulka_specifikacieFixedCellClick(3);
    // As texts, "9" would come before "100" in descending order.
    EXPECT_EQ(rows(), (Rows{"SP:100", "KOL:10", "R500:9", "ZB:3"})) << "counts sort as numbers";
    w().Tabulka_specifikacieFixedCellClick(3);
    EXPECT_EQ(rows(), (Rows{"ZB:3", "R500:9", "KOL:10", "SP:100"}));
    EXPECT_EQ(cell(0, 0), "-");
    EXPECT_EQ(cell(2, 0), "NÁZOV") << "the title row stays in place";

    // An empty title keeps the direction of the last sort.
    w().Tabulka_specifikacieFixedCellClick(3);  // descending
    add("R1000", "1");
    // Row 5 is the new R1000. The values 2, 1 and 3 are placed so that neither the present order
    // nor an ascending sort would bring 3 to the top.
    grid().SetCell(19, 1, "2");
    grid().SetCell(19, 2, "1");
    grid().SetCell(19, 5, "3");
    w().Tabulka_specifikacieFixedCellClick(19);
    EXPECT_EQ(cell(19, 0), "");
    EXPECT_EQ(cell(19, 1), "3");
    EXPECT_EQ(cell(19, 2), "2");
}

TEST_F(BomGridTest, TitleSortOrdersSlovakNamesAsAReaderExpects) {
    const char* names[] = {"čap", "Cesta", "dvierka", "Ďalší", "cibuľa"};
    for (int i = 0; i < 5; ++i) {
        // Each pass grows the grid by one data row: the title row plus i + 1 rows makes i + 2.
        grid().SetRowCount(i + 2);
        grid().SetCell(1, i + 1, "K" + std::to_string(i));
        grid().SetCell(2, i + 1, names[i]);
    }
    w().Tabulka_specifikacieFixedCellClick(2);
    // The first click sorts descending, so a second one is needed for the ascending order.
    w().Tabulka_specifikacieFixedCellClick(2);
    std::vector<std::string> sorted;
    for (int r = 1; r <= 5; ++r) sorted.push_back(cell(2, r));
    // Case is ignored. č counts as a letter of its own after c, so "čap" follows "cibuľa", whereas
    // Ď ranks with d, so "Ďalší" comes before "dvierka". A plain byte comparison would put the
    // capitals first and the accented letters last.
    EXPECT_EQ(sorted, (Rows{"Cesta", "cibuľa", "čap", "Ďalší", "dvierka"}));
}

TEST_F(BomGridTest, PlusMinusAndDeleteEditTheCurrentRowAndRecalculate) {
    int runningMetres = 0;
    // The counter stands in for the running metres step and shows how often a handler asks for it.
    w().on_running_metres = [&] { ++runningMetres; };
    add("R1000", "2");
    grid().Row = 1;
    w().tl_m_ppClick();
    EXPECT_EQ(shown(), (Rows{" !!! "})) << "a single data row cannot be changed";
    EXPECT_EQ(rows(), (Rows{"R1000:2"}));
    EXPECT_EQ(w().SPC_LA_cena_bez_DPH.Caption, "21") << "the recalculation runs all the same";
    w().TL_zmaz_riadokClick();
    EXPECT_EQ(shown(), (Rows{" !!! ", "Prvok nieje možné odstrániť"}));
    // Both refused clicks still asked for the running metres, once each.
    EXPECT_EQ(runningMetres, 2);

    shown().clear();
    // A second data row, even with 0 pieces, lifts the ban on changing the list.
    add("SP", "0");
    w().tl_m_ppClick();
    EXPECT_EQ(rows(), (Rows{"R1000:3", "SP:0"}));
    EXPECT_EQ(w().SPC_LA_cena_bez_DPH.Caption, "31,5");
    grid().Row = 2;
    // Taking a piece from 0 warns and leaves 0; the count does not go negative.
    w().tl_m_poClick();
    EXPECT_EQ(shown(), (Rows{"Upozornenie: \rSP = 0 ks"}));
    EXPECT_EQ(rows(), (Rows{"R1000:3", "SP:0"})) << "no tidy-up after a step";
    w().tl_m_ppClick();
    EXPECT_EQ(rows(), (Rows{"R1000:3", "SP:1"}));
    // The two earlier calls and the three steps since then make five; the refused step down counts
    // too.
    EXPECT_EQ(runningMetres, 5);

    w().CH_BM_autoClick();
    grid().Row = 1;
    w().TL_zmaz_riadokClick();
    EXPECT_EQ(rows(), (Rows{"SP:1"}));
    // Only one SP at 3 is left, so the price shows that deleting a row recalculates even with the
    // automatic running metres off.
    EXPECT_EQ(w().SPC_LA_cena_bez_DPH.Caption, "3");
    EXPECT_EQ(runningMetres, 5) << "manual running metres are left alone";
    EXPECT_EQ(grid().Row, 1);
}

TEST_F(BomGridTest, EmptyRowInsertionAndRowDragging) {
    add("R1000", "1");
    add("SP", "1");
    grid().Row = 2;
    // The new row goes in at the current row and pushes SP down to row 3, while the selection
    // stays on the empty row.
    w().Doplniprzdyriadokdozoznamu1Click();
    EXPECT_EQ(rows(), (Rows{"R1000:1", ":", "SP:1"}));
    EXPECT_EQ(cell(2, 3), "Spona");
    EXPECT_EQ(grid().Row, 2);

    add("KOL", "2");  // into the empty row
    // The arguments are the source and the target row. The rows between shift by one, and the
    // second call restores the order.
    move_row(grid(), 3, 1);
    EXPECT_EQ(rows(), (Rows{"SP:1", "R1000:1", "KOL:2"}));
    move_row(grid(), 1, 3);
    EXPECT_EQ(rows(), (Rows{"R1000:1", "KOL:2", "SP:1"}));
    EXPECT_EQ(cell(2, 3), "Spona");
}

TEST_F(BomGridTest, FullRefreshRunsRunningMetresRecalculationTidyUpAndTotals) {
    std::vector<std::string> seen;
    w().on_running_metres = [&] {
        // The hook notes the price at the moment it is called. "000000" is the text from before
        // any recalculation, which proves that the running metres come first. It also adds 2
        // pieces of R500 on each call, so results grow from refresh to refresh.
        seen.push_back(w().ZA_ED_cena_material.Text);
        w().Pridaj_prvok_do_specifikacie(grid(), "R500", "2");
    };
    add("R1000", "1");
    add("SP", "0");
    w().ZA_ED_zlava.Text = "10";
    w().TL_prepocitajClick();
    EXPECT_EQ(seen, (Rows{"000000"}));
    EXPECT_EQ(rows(), (Rows{"R1000:1", "R500:2"}));
    // The rows give 10,5 + 2 x 6 = 22,5, and the 10 % discount leaves 20,25. SP with 0 pieces was
    // tidied away.
    EXPECT_EQ(w().ZA_ED_cena_material.Text, "22,5");
    EXPECT_EQ(w().ZA_LA_h_cena_bez_DPH.Caption, "20,25");

    // The number of assemblies and the hidden button run the same refresh.
    w().SPC_CB_mnozstvo.Text = "2";
    w().SPC_CB_mnozstvo.OnChange(w().SPC_CB_mnozstvo);
    // One assembly costs 10,5 + 4 x 6 = 34,5, and two cost 69.
    EXPECT_EQ(w().ZA_ED_cena_material.Text, "69") << "R500 grew to 4 pieces, 2 assemblies";
    w().TL_prepocitaj.OnClick(w().TL_prepocitaj);
    // There is one entry for each of the three triggers, so setting the Text of the count did not
    // start a refresh by itself.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BomGridTest, EditingToggleAndKeyboardFilter) {
    const GridOptions start = grid().Options;
    EXPECT_TRUE(start.RowSelect);
    EXPECT_FALSE(start.Editing);
    EXPECT_TRUE(start.RowMoving);
    EXPECT_TRUE(start.TitleClick);
    w().Editovatabuku1Click();
    EXPECT_TRUE(w().editovat_tabulku);
    EXPECT_TRUE(grid().Options.Editing);
    EXPECT_TRUE(grid().Options.AlwaysShowEditor);
    EXPECT_FALSE(grid().Options.RowSelect);
    EXPECT_TRUE(grid().Options.ColSizing);
    w().Editovatabuku1Click();
    EXPECT_FALSE(grid().Options.Editing);
    EXPECT_TRUE(grid().Options.RowSelect);
    // Column sizing stays on after editing is switched off, so the options do not return fully to
    // a row-select grid without it.
    EXPECT_TRUE(grid().Options.ColSizing);
    EXPECT_TRUE(grid().Options.RowMoving);

    add("R1000", "1");
    // The handler changes the key in place: 0 means the key is swallowed, and another value is
    // what reaches the cell.
    auto typed = [this](char32_t key) {
        w().Tabulka_specifikacieKeyPress(key);
        return key;
    };
    for (int col : {1, 2, 10, 11, 12}) {
        // The filter goes by the column last selected, so the cell has to be selected before a key
        // is typed.
        w().Tabulka_specifikacieSelectCell(col, 1);
        EXPECT_EQ(typed(U'a'), U'a') << col;
        EXPECT_EQ(typed(U'.'), U'.') << col << ": free text keeps its full stop";
    }
    for (int col : {3, 4, 8, 20}) {
        w().Tabulka_specifikacieSelectCell(col, 1);
        EXPECT_EQ(typed(U'a'), 0u) << col;
        EXPECT_EQ(typed(U'.'), U',') << col << ": a full stop is the decimal comma";
        EXPECT_EQ(typed(U'-'), 0u) << col;
        EXPECT_EQ(typed(U'č'), 0u) << col;
        EXPECT_EQ(typed(U','), U',') << col;
        EXPECT_EQ(typed(U'7'), U'7') << col;
        EXPECT_EQ(typed(8), 8u) << "backspace";
        EXPECT_EQ(typed(13), 13u) << "enter";
        EXPECT_EQ(typed(27), 0u) << "escape is code 27";
    }

    // A count edited to 0 disappears at the key release.
    add("SP", "1");
    // The cell is changed directly, as the editor would do it, and the key release then runs the
    // tidy-up.
    grid().SetCell(3, 2, "0");
    w().Tabulka_specifikacieKeyUp();
    EXPECT_EQ(rows(), (Rows{"R1000:1"}));
}

TEST_F(BomGridTest, ColumnViews) {
    auto shownCols = [&] {
        std::vector<int> v;
        for (int c = 0; c < 25; ++c)
            if (grid().ColWidths[static_cast<size_t>(c)] >= 0) v.push_back(c);
        return v;
    };
    w().zobr_maloVelkoObchod = true;
    w().otvoreny_system = "ZENTA";
    w().Stlpce_zobraz_skry();
    // With zobr_maloVelkoObchod set, the prices come from columns 20 and 21; without it, columns 4
    // and 5 take their place.
    EXPECT_EQ(shownCols(), (std::vector<int>{0, 1, 2, 3, 20, 21}));
    EXPECT_EQ(grid().ColWidths[21], 50);
    EXPECT_EQ(grid().ColWidths[20], 45);
    EXPECT_EQ(grid().ColWidths[2], 349);

    w().otvoreny_system = "RVQM";
    w().LA_maloobchod.Text = "Veľkoobchod";
    // The handler reads the chosen text, so the text has to be set first; it clears the flag and
    // applies the view at once.
    w().LA_maloobchod.OnChange(w().LA_maloobchod);
    EXPECT_FALSE(w().zobr_maloVelkoObchod);
    EXPECT_EQ(shownCols(), (std::vector<int>{0, 1, 2, 3, 4, 5, 8}));
    EXPECT_EQ(grid().ColWidths[4], 50);
    EXPECT_EQ(grid().ColWidths[5], 45);
    EXPECT_EQ(grid().ColWidths[8], 55);

    w().ZobraziSkrystpce1Click();
    EXPECT_TRUE(w().zobr_celu_tabulku);
    EXPECT_EQ(shownCols().size(), 25u);
    // Column 24 started with a width of 64; showing everything gives it 45, while column 4 keeps
    // the 50 of the view before.
    EXPECT_EQ(grid().ColWidths[24], 45);
    EXPECT_EQ(grid().ColWidths[4], 50);
    w().ZobraziSkrystpce1Click();
    EXPECT_EQ(shownCols().size(), 7u);

    // A name column widened by hand (column sizing comes with the editing toggle) stays wide.
    grid().ColWidths[2] = 420;
    grid().ColWidths[1] = 70;
    w().ZobraziSkrystpce1Click();
    // The columns set by hand keep 420 and 70 through the change of view, and the untouched column
    // 3 still has its starting 41.
    EXPECT_EQ(grid().ColWidths[2], 420);
    EXPECT_EQ(grid().ColWidths[1], 70);
    EXPECT_EQ(grid().ColWidths[3], 41);
}

TEST_F(BomGridTest, ContextMenuOrderAndShortcuts) {
    std::vector<std::string> items;
    // An entry without an item is a separator line and becomes "-". The shortcut is read through
    // its first character, so an entry with an item needs at least an empty string there, not
    // null.
    for (const auto& e : w().pop_SPEC_menu_items())
        items.push_back(e.item ? e.item->Caption +
                                     (*e.shortcut ? " [" + std::string(e.shortcut) + "]" : "")
                               : "-");
    EXPECT_EQ(items,
              (Rows{"Refresh - Prepočitať [Ctrl+R]", "Povoliť / zakázať editovať zoznam prvkov",
                    "-", "Doplniť prvok z databázy", "Doplniť prázdy riadok", "-",
                    "Zobraziť / skryť stĺpce", "-", "prvok >> pripočítať  1 ks",
                    "prvok >> odpočítať  1 ks", "Odstrániť prvok [Ctrl+D]", "-",
                    "Ošetriť zoznam od prázdnych zápisov", "Automatický prepočet bežných metrov"}));
}

}  // namespace
}  // namespace duno
