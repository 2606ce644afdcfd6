/*
 * Drives printing from the main window and looks for the expected texts on a recording preview.
 * The fixture gives the print window recording devices, adds two items and recalculates, so both
 * tests start from a computed quotation. A button's OnClick packs the data and, as the first test
 * checks, points the print window at the main window's table. FormShow is then called by hand,
 * because that is what composes the page.
 */
#include "core/bom/spec_fixture.h"
#include "print/formatuj_cislo.h"
#include "print_fixture.h"

namespace duno::testing {
namespace {

bool has(const RecordingSurface& s, const std::string& t) { return s.find(t) != nullptr; }

class PrintEntry : public SpecFixture {
  protected:
    PrintEntry() {
        w().cesta = inst.folder;
        devices.window = &program->Tlacovy_formular1;
        program->Tlacovy_formular1.zariadenia = &devices;
        add("R1000", "2");
        add("SP", "1");
        w().TL_prepocitajClick();
    }
    RecordingDevices devices;
};

TEST_F(PrintEntry, RecalculatesPacksAndShowsTheWindowBesideTheMainOne) {
    w().ZA_ED_DPH.Text = "10";
    w().ZA_LA_h_cena_s_DPH.Caption = "stale";
    w().cislo_ponuky_label.Text = "42";
    w().TL_m_vytlacit.OnClick(w().TL_m_vytlacit);
    EXPECT_NE(w().ZA_LA_h_cena_s_DPH.Caption, "stale");
    EXPECT_EQ(w().CP_data_tabulka.Cell(1, 1), "hodnoty");
    EXPECT_EQ(program->Tlacovy_formular1.CP_data_tabulka, &w().CP_data_tabulka);
    EXPECT_EQ(fp.windows.shownWindows, std::vector<std::string>{"Tlač"});
    EXPECT_TRUE(fp.windows.modal.empty());

    // The front end runs the window's show event.
    program->Tlacovy_formular1.FormShow();
    const RecordingSurface& s = devices.preview;
    EXPECT_TRUE(has(s, "AR1000"));  // the pipe's alternative printed code
    // "AR1000" contains "R1000", so both checks can hold only while the lookup matches a whole
    // drawn text.
    EXPECT_FALSE(has(s, "R1000"));
    EXPECT_TRUE(has(s, "Rúra 1000 mm"));
    EXPECT_TRUE(has(s, "SP"));
    EXPECT_TRUE(has(s, "42"));
    EXPECT_TRUE(has(s, w().ZA_ED_DPH.Text + "% "));
    EXPECT_TRUE(has(s, Formatuj_cislo(w().ZA_LA_h_cena_s_DPH.Caption) + " €"));
    EXPECT_TRUE(has(s, "Verzia DUNO Systems: " + w().CP_Hodnoty.Value("vezia_programu") +
                           " verzia databázy: " + w().CP_Hodnoty.Value("vezia_databazy")));
}

TEST_F(PrintEntry, RowsAreThoseOfThePrintEntryTheHeaderIsReadAtEveryComposition) {
    // KOL and the number 99 both arrive after this click: the late row must be missing, the late
    // header present.
    w().Button7.OnClick(w().Button7);
    add("KOL", "1");
    w().cislo_ponuky_label.Text = "99";
    program->Tlacovy_formular1.FormShow();
    EXPECT_FALSE(has(devices.preview, "Koleno 45°"));
    EXPECT_TRUE(has(devices.preview, "99"));
}

}  // namespace
}  // namespace duno::testing
