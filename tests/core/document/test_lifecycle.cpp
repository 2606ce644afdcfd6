#include <gtest/gtest.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "support/fakes.h"

namespace duno {
namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() { w.FormCreate(inst.folder, {}, ""); }
    testing::TempInstallation inst;
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
};

TEST_F(LifecycleTest, NewQuotationTakesTheFirstFreeNumberTheDatesAndTheDealersLines) {
    inst.write("ponuky\\Nová CP 1.dcx", {""});
    inst.write("settings\\set_n1.dpx",
               {"Kominár Novák", "Žilina", "0903 111 222", "novak@kominar.sk", "ID"});
    w.ZA_kontakt.Text = "starý";
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    EXPECT_FALSE(w.Panel_obsluha.Visible);
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
    EXPECT_EQ(w.cislo_ponuky_label.Text, "2");
    EXPECT_EQ(w.nazov_cenovej_ponuky, "Nová CP 2");
    EXPECT_EQ(w.nazov_cenovej_ponuky_vygenerovany, "Nová CP 2");
    EXPECT_EQ(w.ZA_Memo1.Text, "Kominár Novák\nŽilina\n0903 111 222 novak@kominar.sk");
    EXPECT_EQ(w.ZA_kontakt.Text, "");
    EXPECT_EQ(w.Datum_vyhotovenia.Text, "20.12.2026");
    EXPECT_EQ(w.Datum_platnosti.Text, "20.1.2027");
    // Shown to the user, so written as this platform writes paths.
    EXPECT_EQ(w.StatusBar1.Items[5], (inst.root / "ponuky" / "Nová CP 2.dcx").string());
    EXPECT_FALSE(w.TL_m_vytvorit.Enabled);
    EXPECT_FALSE(w.TL_m_Otvorit.Enabled);
    EXPECT_TRUE(w.TL_m_ulozit.Enabled && w.TL_m_zavriet.Enabled && w.TL_m_vytlacit.Enabled);
    EXPECT_FALSE(w.ponuka_ulozena);
}

TEST_F(LifecycleTest, ResetEmptiesTheGridAndTheQuotationFields) {
    w.TL_CP_vytvorit.OnClick(w.TL_CP_vytvorit);
    w.Tabulka_specifikacie.SetRowCount(5);
    w.Tabulka_specifikacie.SetCell(1, 0, "KÓD");
    w.Tabulka_specifikacie.SetCell(1, 3, "X");
    w.BM_p1.Text = "R1";
    w.BM_dlzka1.Text = "1000";
    w.ZA_ED_zlava.Text = "5";
    w.SU_doprava.Text = "30";
    w.ZA_memo_odberatel.Text = "Odberateľ";
    w.CP_vynulovat();
    EXPECT_EQ(w.Tabulka_specifikacie.RowCount(), 1);
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 0), "") << "titles go too";
    for (const Control* c :
         {&w.BM_p1, &w.BM_dlzka1, &w.ZA_ED_zlava, &w.SU_doprava, &w.ZA_memo_odberatel})
        EXPECT_EQ(c->Text, "") << c->Name;
    EXPECT_TRUE(w.nazov_cenovej_ponuky.empty());
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_FALSE(w.TL_m_zavriet.Enabled);
}

}  // namespace
}  // namespace duno
