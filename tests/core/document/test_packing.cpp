/*
 * Checks how a quotation's form fields are packed into one table of cells and read back from it.
 * The fixture starts a program on a temporary installation, fill puts known values into its form,
 * CP_data_nacitaj packs them into CP_data_tabulka, and CP_data_vycitaj reads such a table into a
 * form. The first test pins the cells that packing writes, the second carries a packed table into
 * another program, and the third gives the reading side hand-made cells, bad ones among them. The
 * programs of a test share one fake platform and so its record of dialogs.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "support/fakes.h"

namespace duno {
namespace {

class PackingTest : public ::testing::Test {
  protected:
    PackingTest() { w.FormCreate(inst.folder, {}, ""); }

    // A quotation with a few rows of every kind of field.
    static void fill(TDUNO_systems& m, int rows) {
        m.nazov_cenovej_ponuky = "Nová CP 4";
        m.StatusBar1.Items[2] = "1.4";
        m.StatusBar1.Items[3] = "7";
        m.cislo_ponuky_label.Text = "4";
        // A memo is packed one line per key. This one has three lines and the two below have two,
        // so packing meets used lines as well as missing ones.
        m.ZA_Memo1.Text = "Kominár Novák\nŽilina\n0903 111 222 novak@kominar.sk";
        m.ZA_memo_odberatel.Text = "Ján Hruška\nPrešov";
        m.SU_ME_text1.Text = "text 1\ntext 2";
        m.Datum_vyhotovenia.Text = "20.12.2026";
        m.Datum_platnosti.Text = "20.1.2027";
        m.ZA_kontakt.Text = "0905 000 000";
        m.ZA_ED_cena_material.Text = "1234,5";
        m.ZA_LA_h_cena_s_DPH.Caption = "1481,4";
        m.SU_ED2_expressDPH.Text = "+86,42";
        m.SPC_nazov.Caption = "BQX";
        m.SPC_vyska.Caption = "8,2";
        m.SPC_DN1.Caption = "150";
        m.SPC_typ = "NEREZ";
        m.BM_p2.Text = "R1000";
        m.BM_dlzka2.Text = "1000";
        m.SPC_LA_cena_s_DPH_v.Caption = "1481,4";
        m.SPC_meno_specifikacie.Text = "BQX 150";
        BomGrid& g = m.Tabulka_specifikacie;
        g.SetRowCount(rows);
        g.SetColCount(BomGrid::kColumns);
        // A cell holds its own "column:row", so a packed cell tells where it came from: "24:10"
        // can only be column 24, row 10.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < BomGrid::kColumns; ++c)
                g.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
        // Overwrites a cell of row 1, so rows must be at least 2.
        g.SetCell(2, 1, "Rúra | s rúrou");
    }

    // The order of these members matters: program is built from fp, w refers into program, and the
    // constructor body uses w and inst.
    testing::TempInstallation inst;
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
};

TEST_F(PackingTest, PacksTheFieldsTheFixedBlockAndTheGridByTheCellMap) {
    fill(w, 11);
    w.CP_data_nacitaj();
    const StringGrid& t = w.CP_data_tabulka;
    EXPECT_EQ(t.RowCount(), 131);
    EXPECT_EQ(t.ColCount(), 50);
    EXPECT_EQ(t.Cell(1, 1), "hodnoty");
    // The title row and the 34 keys fill rows 2 to 36 (2 + 35 - 1), which is why the last key,
    // Expresne, is looked for in row 36.
    EXPECT_EQ(t.Cell(2, 1), "35") << "34 keys and the title row in a fresh run";
    EXPECT_EQ(t.Cell(3, 1), "2");
    EXPECT_EQ(t.Cell(2, 2), "Key");
    EXPECT_EQ(t.Cell(3, 2), "");
    EXPECT_EQ(t.Cell(2, 3), "nazov_cenovej_ponuky");
    EXPECT_EQ(t.Cell(3, 3), "Nová CP 4");
    EXPECT_EQ(t.Cell(2, 36), "Expresne");
    EXPECT_EQ(t.Cell(3, 36), "+86,42");
    EXPECT_EQ(w.CP_Hodnoty.Value("ponuku vypracoval 3"), "0903 111 222 novak@kominar.sk");
    EXPECT_EQ(w.CP_Hodnoty.Value("za_urcena2"), "Prešov");
    EXPECT_EQ(w.CP_Hodnoty.Value("za_text5"), "") << "a missing memo line is empty";
    EXPECT_EQ(w.CP_Hodnoty.Value("vezia_programu"), "1.4");
    // The mark covers the fixed block and the grid. Eleven grid rows from row 111 end at 111 + 11
    // - 1 = 121, so row 122 has to be bare.
    for (int r = 101; r <= 121; ++r) {
        EXPECT_EQ(t.Cell(0, r), "CP") << r;
        EXPECT_EQ(t.Cell(1, r), "1") << r;
    }
    EXPECT_EQ(t.Cell(0, 122), "");
    EXPECT_EQ(t.Cell(2, 101), "Názov systému");
    EXPECT_EQ(t.Cell(3, 101), "Výška (m):");
    EXPECT_EQ(t.Cell(5, 101), "Názov systému");
    EXPECT_EQ(t.Cell(7, 101), "Typ:");
    EXPECT_EQ(t.Cell(2, 102), "BQX");
    EXPECT_EQ(t.Cell(3, 102), "8,2");
    EXPECT_EQ(t.Cell(7, 102), "NEREZ");
    EXPECT_EQ(t.Cell(2, 103), "bezne metre");
    EXPECT_EQ(t.Cell(3, 104), "R1000");
    EXPECT_EQ(t.Cell(3, 105), "1000");
    EXPECT_EQ(t.Cell(8, 106), "1481,4");
    EXPECT_EQ(t.Cell(3, 107), "1");
    EXPECT_EQ(t.Cell(4, 107), "BQX 150");
    EXPECT_EQ(t.Cell(2, 110), "info tab");
    // The grid's size, title row included. Reading takes the size from these two cells.
    EXPECT_EQ(t.Cell(3, 110), "11");
    EXPECT_EQ(t.Cell(4, 110), "25");
    EXPECT_EQ(t.Cell(2, 111), "0:0") << "the title row first";
    // Grid cell (c, r) lies at (c + 2, r + 111): (24, 10) is packed at (26, 121) and (2, 1) at (4,
    // 112).
    EXPECT_EQ(t.Cell(26, 121), "24:10");
    EXPECT_EQ(t.Cell(4, 112), "Rúra | s rúrou");
}

TEST_F(PackingTest, UnpackingRestoresWhatPackingTookAndSeesTheTitleRowAsAKey) {
    fill(w, 11);
    w.CP_data_nacitaj();

    Program fresh{fp.platform};
    TDUNO_systems& o = fresh.DUNO_systems;
    o.FormCreate(inst.folder, {}, "");
    o.CP_vynulovat();
    // Only the table is handed over, so what the new form shows below comes from its cells or from
    // the handlers they set off.
    o.CP_data_tabulka = w.CP_data_tabulka;
    o.CP_data_vycitaj();
    EXPECT_EQ(o.nazov_cenovej_ponuky, "Nová CP 4");
    EXPECT_EQ(o.StatusBar1.Items[2], "1.4");
    EXPECT_EQ(o.cislo_ponuky_label.Text, "4");
    EXPECT_EQ(o.ZA_Memo1.Text, w.ZA_Memo1.Text);
    EXPECT_EQ(o.ZA_memo_odberatel.Text, w.ZA_memo_odberatel.Text);
    EXPECT_EQ(o.SU_ME_text1.Text, "text 1\ntext 2\n\n\n") << "five lines, as packed";
    EXPECT_EQ(o.ZA_ED_cena_material.Text, "1234,5");
    EXPECT_TRUE(o.CB_ex_dor.Checked);
    // The restored fields run the totals, as their edits do: 1234,5 + 7 % express, 20 % VAT.
    EXPECT_EQ(o.ZA_LA_h_cena_s_DPH.Caption, "1585,1");
    // VAT alone: 1234,5 × 1,2 = 1481,4. The price above has the express charge too, 1234,5 × 1,07
    // × 1,2 = 1585,098, so it is the recomputed value and not the 1481,4 that was packed.
    EXPECT_EQ(o.ZA_ED_cena_materialDPH.Text, "1481,4");
    EXPECT_EQ(o.SPC_nazov.Caption, "BQX");
    EXPECT_EQ(o.otvoreny_system, "BQX");
    EXPECT_EQ(o.SPC_typ, "NEREZ");
    EXPECT_EQ(o.BM_p2.Text, "R1000");
    EXPECT_EQ(o.SPC_LA_cena_s_DPH_v.Caption, "1481,4");
    EXPECT_EQ(o.SPC_CB_mnozstvo.ItemIndex, 1);
    ASSERT_EQ(o.Tabulka_specifikacie.RowCount(), 11);
    ASSERT_EQ(o.Tabulka_specifikacie.ColCount(), 25);
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 25; ++c)
            EXPECT_EQ(o.Tabulka_specifikacie.Cell(c, r), w.Tabulka_specifikacie.Cell(c, r));

    // The title row's "Key" came in as the first entry of the fresh run's list.
    o.CP_data_nacitaj();
    // Reading left 35 entries in the list, "Key" among them, and packing puts a new title row
    // before them: 35 + 1 = 36. Hence "Key" in both row 2 and row 3.
    EXPECT_EQ(o.CP_data_tabulka.Cell(2, 1), "36");
    EXPECT_EQ(o.CP_data_tabulka.Cell(2, 2), "Key");
    EXPECT_EQ(o.CP_data_tabulka.Cell(2, 3), "Key");
    EXPECT_EQ(o.CP_data_tabulka.Cell(3, 3), "");
}

TEST_F(PackingTest, ExpressMarkNumberOfAssembliesAndGridSizeFromTheirCells) {
    struct Case {
        const char* express;  // nullptr: key absent
        const char* count;
        const char* rows;
        const char* cols;
        bool ticked;
        int itemIndex;
        int gridRows, gridCols;
        const char* message;  // nullptr: none
    };
    // Empty, zero and negative sizes become 1. The grid starts in column 2 of a table of 50
    // columns, so 48 columns fit and 49 is refused. A refused size leaves the grid at 10 × 25, and
    // the message joins both numbers without a gap: 5 and 49 give "549".
    const Case cases[] = {
        {"+12,5", "3", "4", "25", true, 3, 4, 25, nullptr},
        {"0", "0", "4", "25", false, 0, 4, 25, nullptr},
        {nullptr, "25", "", "", false, -1, 1, 1, nullptr},
        {"", "x", "0", "-3", false, 0, 1, 1, nullptr},  // a bad number reads as 0
        {"0", "20", "2000000000", "25", false, 20, 10, 25, "chyba rozmeru dat200000000025"},
        {"0", "1", "5", "49", false, 1, 10, 25, "chyba rozmeru dat549"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.count) + " " + k.rows + "x" + k.cols);
        Program p{fp.platform};
        TDUNO_systems& o = p.DUNO_systems;
        o.FormCreate(inst.folder, {}, "");
        o.CP_vynulovat();
        // Drops what start-up may have shown, so that the check at the end sees only messages from
        // reading the table.
        fp.dialogs.shown.clear();
        StringGrid& t = o.CP_data_tabulka;
        if (k.express) {
            // Packing puts this key in row 36. Here it stands in row 5, so reading has to find it
            // by its name.
            t.SetCell(2, 5, "Expresne");
            t.SetCell(3, 5, k.express);
        }
        t.SetCell(3, 107, k.count);
        t.SetCell(3, 110, k.rows);
        t.SetCell(4, 110, k.cols);
        t.SetCell(2, 111, "kód");
        o.CP_data_vycitaj();
        EXPECT_EQ(o.CB_ex_dor.Checked, k.ticked);
        EXPECT_EQ(o.SPC_CB_mnozstvo.ItemIndex, k.itemIndex);
        EXPECT_EQ(o.Tabulka_specifikacie.RowCount(), k.gridRows);
        EXPECT_EQ(o.Tabulka_specifikacie.ColCount(), k.gridCols);
        // Holds for the refused sizes too: the grid is still filled, only at the size it already
        // had.
        EXPECT_EQ(o.Tabulka_specifikacie.Cell(0, 0), "kód");
        if (k.message)
            EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{k.message});
        else
            EXPECT_TRUE(fp.dialogs.shown.empty());
    }
}

}  // namespace
}  // namespace duno
