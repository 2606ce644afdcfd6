/*
 * Checks how the configuration mask turns one column of a product line's module file into shown,
 * ticked, captioned and placed options. The activation tests install a ModuleFile under a line
 * name, click that line's button, choose a diameter, run the activation and read the controls
 * back. Others call single mask functions directly, or check piece counting and integer rounding
 * without the main window. Later steps of a test build on ticks, captions and columns left by
 * earlier ones, so their order matters.
 */
#include <cmath>

#include "base/funkcie.h"
#include "config/mask.h"
#include "config_fixture.h"

namespace duno::testing {
namespace {

// Adds a ready module file and a line opener to the shared fixture. Tests run the activation
// themselves after open(), which lets them change flags or texts between choosing a line and
// activating it.
class MaskTest : public ConfigTest {
  protected:
    // A BQX module whose diameter "160" (column 14) offers the termination group.
    ModuleFile bqx() {
        // Arguments are row, then column. Rows 3, 4 and 5 of the diameter's column end up as the
        // name and the two diameter labels; the description is read from the fixed cell in row 89,
        // column 3.
        ModuleFile m;
        m.put(3, 14, "BQX 160");
        m.put(4, 14, "160");
        m.put(5, 14, "210");
        m.put(89, 3, "Trojplášťový komín");
        // Column 14 serves diameter 160 and column 15 serves 180. Unmarked rows come up ticked, so
        // row 56 with its "0" is the one option here that starts unticked.
        m.options({55, 56, 57, 58, 60}, {14, 15});
        m.mark(56, "0");
        return m;
    }
    // The line goes first because a diameter only has a meaning within its line: 160 is column 14
    // for BQX but column 10 for ZENTA.
    void open(Control& button, const std::string& dn) {
        w.v_sys_RVQFClick(button);
        choose_dn(dn);
    }
};

// The same control is reused from call to call, so each expectation shows both what the call
// changed and what it left alone.
TEST_F(MaskTest, NastavVolbuConfiguresOneOptionFromOneCell) {
    ModuleFile m;
    // Rows 1 to 4 get codes the catalogue knows, and row 5 gets one it does not. The marks cover
    // the three cases of the tick rule: empty, "0" and something else.
    m.options({1, 2, 3, 4}, {9});
    m.mark(2, "0");
    m.mark(3, "x");
    m.put(5, 9, "NEZNAMY");
    install("T", m);
    // The catalogue must be loaded before the first nastav_volbu, because captions are taken from
    // it and a missing code raises a dialog.
    program.Databaza1.TL_nacitaj_databazuClick();
    StringGrid t(30, 10);
    nacitaj_csv_do_tabulky(t, inst.path("settings\\T.csv"));

    Control& o = w.d_Meidinger;
    w.nastav_volbu(t, 9, o, 1);  // empty mark ticks
    EXPECT_TRUE(o.Visible && o.Enabled && o.Checked);
    EXPECT_EQ(o.Hint, kod(1, 9));
    EXPECT_EQ(o.Caption, nazov(kod(1, 9)));
    w.nastav_volbu(t, 9, o, 2);  // "0" unticks
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.Checked);
    w.nastav_volbu(t, 9, o, 3);  // any other mark ticks
    EXPECT_TRUE(o.Checked);
    w.nastav_volbu(t, 8, o, 3);  // an empty cell hides and keeps the rest
    EXPECT_FALSE(o.Visible || o.Enabled);
    EXPECT_TRUE(o.Checked);
    EXPECT_EQ(o.Hint, kod(3, 9));
    EXPECT_EQ(o.Caption, nazov(kod(3, 9)));
    EXPECT_TRUE(fp.dialogs.shown.empty());

    // The unknown code still reaches the hint, although the option is hidden and disabled, and one
    // dialog names it.
    w.nastav_volbu(t, 9, o, 5);  // a code the catalogue does not know
    EXPECT_FALSE(o.Visible || o.Enabled);
    EXPECT_EQ(o.Hint, "NEZNAMY");
    EXPECT_EQ(fp.dialogs.shown, (std::vector<std::string>{"NEZNAMY nenašiel v databáze"}));

    // With two flues the caption puts "DN" and the code before the name. The flag is read during
    // the call, so it must be set first.
    w.dvojprieduch = true;
    w.nastav_volbu(t, 9, o, 4);
    EXPECT_EQ(o.Caption, "DN " + kod(4, 9) + " " + nazov(kod(4, 9)));

    // Radio buttons: ticking one clears the others of its group; "0" unticks only itself.
    w.dvojprieduch = false;
    // Ticked beforehand so that its clearing by the next call, through the empty mark in row 1,
    // can be observed.
    w.d_prestup20.SetChecked(true);
    w.nastav_volbu(t, 9, w.d_prestup35, 1);
    EXPECT_TRUE(w.d_prestup35.Checked);
    EXPECT_FALSE(w.d_prestup20.Checked);
    w.nastav_volbu(t, 9, w.d_prestup50, 2);
    EXPECT_FALSE(w.d_prestup50.Checked);
    EXPECT_TRUE(w.d_prestup35.Checked);
}

TEST_F(MaskTest, UmiestniVolbuPlacesOnlyOfferedOptions) {
    Control& o = w.d_Meidinger;
    o.Visible = true;
    o.Enabled = true;
    // The running position is passed by reference. The gap goes into Top (20 + 3 = 23) but not
    // into pos, which grows by the option height alone, so gaps do not add up over several
    // options.
    int pos = 20;
    EXPECT_EQ(w.umiestni_volbu(pos, 3, o), MaskPart::kOptionHeight);
    EXPECT_EQ(o.Top, 23);
    EXPECT_EQ(o.Left, 15);
    EXPECT_EQ(pos, 20 + MaskPart::kOptionHeight);

    o.Enabled = false;
    // A value no placing would produce here. A skipped option must keep it, return 0 and leave pos
    // alone, or the group would show a hole where the option is missing.
    o.Top = 99;
    EXPECT_EQ(w.umiestni_volbu(pos, 3, o), 0);
    EXPECT_EQ(o.Top, 99);
    o.Enabled = true;
    o.Visible = false;
    EXPECT_EQ(w.umiestni_volbu(pos, 3, o), 0);
    EXPECT_EQ(w.umiestni_volbu(pos, 3, w.dCB_kol90), 0) << "count boxes are moved by the rules";
    EXPECT_EQ(pos, 20 + MaskPart::kOptionHeight);
}

// Whole pieces come from the division, and the remainder r decides on an addition whose limits
// depend on the piece length. For 8200 mm in 330 mm pieces, 24 pieces cover 7920 mm and r = 280
// adds one, giving 25. For 8100 mm r is only 180 and the result stays 24.
TEST(PocetKusovNaVysku, WholePiecesPlusTheAdditionForTheRemainder) {
    struct Case {
        int length, piece, pieces;
    } cases[] = {
        {8100, 330, 24},
        {8300, 330, 25},
        {8200, 330, 25},
        {1000, 500, 2},
        {1900, 700, 3},
        {8600, 330, 26},
        // Small pieces: 250 < r < 340 adds one; the bounds are strict.
        {580, 330, 1},
        {590, 330, 2},
        {250, 330, 0},
        {251, 330, 1},
        // Middle pieces: 200 < r < 670 adds one.
        {700, 500, 1},
        {701, 500, 2},
        // Pieces of exactly 340 to 350 mm and of 680 mm get nothing.
        {1000, 345, 2},
        {1000, 340, 2},
        {1000, 680, 1},
        // Large pieces: 100 < r < 1330 adds one, r > 1330 two, r = 1330 nothing.
        {3200, 1000, 4},
        {3100, 1000, 3},
        {2750, 1400, 3},
        {2730, 1400, 1},
        {0, 330, 0},
        {5000, 0, 0},
    };
    // The last two rows are the zero cases: no length needs no pieces, and a zero piece length
    // yields 0 instead of a division by zero.
    for (const auto& c : cases)
        EXPECT_EQ(pocet_kusov_na_vysku(c.length, c.piece), c.pieces)
            << c.length << " / " << c.piece;
}

// Ties go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4, while cela_cast cuts toward
// zero for both signs.
TEST(Zaokruhlenie, NearestGoesToTheEvenNeighbour) {
    EXPECT_EQ(najblizsie(2.5), 2);
    EXPECT_EQ(najblizsie(3.5), 4);
    EXPECT_EQ(najblizsie(-2.5), -2);
    EXPECT_EQ(najblizsie(5.832), 6);
    EXPECT_EQ(cela_cast(3.99), 3);
    EXPECT_EQ(cela_cast(-3.99), -3);
    EXPECT_EQ(najblizsie(2147483647.0), 2147483647);
    // The input lies below the smallest int, yet cutting its fraction brings it back into range,
    // so the limit applies to the cut value. The expected number is a subtraction because
    // 2147483648 does not fit an int.
    EXPECT_EQ(cela_cast(-2147483648.5), -2147483647 - 1);
}

// A count an int cannot hold is a failure, 0 and the log line, never a wrapped or clamped
// number that would reach the quotation.
TEST(Zaokruhlenie, UnrepresentableCountsAreZeroAndLogged) {
    // The failures are logged to a file in the settings folder, so the temporary installation has
    // to exist before the first call.
    testing::TempInstallation inst;
    EXPECT_EQ(najblizsie(1e20), 0);
    EXPECT_EQ(cela_cast(-1e20), 0);
    EXPECT_EQ(najblizsie(std::nan("")), 0);
    // The true result, -2147483700, is 52 below the smallest int.
    EXPECT_EQ(checked_sub(-2147483000, 700), 0);
    EXPECT_EQ(checked_add(2147483647, 1), 0);
    EXPECT_EQ(checked_mul(2, 1100000000), 0);
    // This result fits, so it comes back unchanged and adds no line, which leaves six lines for
    // the six failures above.
    EXPECT_EQ(checked_sub(-2147483000, -700), -2147482300);
    std::vector<std::string> log;
    read_text_lines(inst.path("settings\\lo_er.txt"), log);
    ASSERT_EQ(log.size(), 6u);
    // Log lines follow the order of the calls: index 0 belongs to 1e20 and index 3 to the first
    // checked_sub, whose line shows the true result and not the operands.
    EXPECT_NE(log[0].find(" :  Int 1e+20 = 0"), std::string::npos) << log[0];
    EXPECT_NE(log[3].find(" :  Int -2147483700 = 0"), std::string::npos) << log[3];
}

// The activation's traces (line and diameter, column, description) stay out of the error log,
// which keeps real errors only.
TEST_F(MaskTest, ActivationSetsTheLineAndTheHeaderAndLogsNothing) {
    install("BQX", bqx());
    open(w.TL_bqx, "160");
    // Drops whatever opening the line may have logged, so the empty log below speaks for the
    // activation alone.
    clear_logs();
    w.SPC_aktivuj_prvky();
    EXPECT_EQ(error_log(), std::vector<std::string>{});
    EXPECT_EQ(w.SPC_typ, "NEREZ");
    EXPECT_EQ(w.DN_v_stlpci, 14);
    EXPECT_FALSE(w.dvojprieduch);
    EXPECT_EQ(w.SPC_nazov.Caption, "BQX 160");
    EXPECT_EQ(w.SPC_DN1.Caption, "160");
    EXPECT_EQ(w.SPC_DN2.Caption, "210");
    EXPECT_EQ(w.MASKA_popis_systemu.Caption, "Trojplášťový komín");
    EXPECT_EQ(w.SPC_la_charakteristika.Caption, "Trojplášťový komín");
    EXPECT_FALSE(w.Paneldn.Visible);
    EXPECT_TRUE(w.d_Meidinger.Visible);
    EXPECT_EQ(w.d_Meidinger.Hint, kod(55, 14));

    // A diameter that is not in the line's row keeps the previous column.
    w.SPC_CB_din.Text = "999";
    w.SPC_aktivuj_prvky();
    EXPECT_EQ(w.DN_v_stlpci, 14);
    choose_dn("180");
    w.SPC_aktivuj_prvky();
    EXPECT_EQ(w.DN_v_stlpci, 15);
    EXPECT_EQ(w.d_Meidinger.Hint, kod(55, 15));
}

// KAMIR diameters are chosen as pairs, and the panel label repeats the chosen text unchanged,
// including both flues of "120/120-160/160".
TEST_F(MaskTest, KamirShowsItsDiameterPanel) {
    ModuleFile m;
    m.put(4, 9, "140");
    m.put(4, 18, "120");
    m.put(5, 18, "160");
    install("KAMIR", m);
    open(w.TL_KAMIR, "140/140");
    activate();
    EXPECT_EQ(w.SPC_typ, "KERAMIKA");
    EXPECT_FALSE(w.dvojprieduch);
    EXPECT_TRUE(w.Paneldn.Visible);
    EXPECT_EQ(w.DN_KAMIR.Caption, "140/140");
    open(w.TL_KAMIR_DVOJ, "120/120-160/160");
    activate();
    EXPECT_TRUE(w.dvojprieduch);
    EXPECT_EQ(w.DN_KAMIR.Caption, "120/120-160/160");
    // Another line hides it again.
    install("ZENTA", ModuleFile{});
    open(w.TL_ZENTA, "160");
    activate();
    EXPECT_FALSE(w.Paneldn.Visible);
}

// The caption form depends on dvojprieduch, so the activation must settle the flag before it names
// options. Otherwise a caption would follow the line opened before.
TEST_F(MaskTest, TwoFlueZentaAndZentaFlavUseTheDiameterBeforeTheName) {
    ModuleFile m;
    m.options({34}, {14, 15, 20});
    install("ZENTA", m);
    install("ZENTA-FLAV", m);
    struct Case {
        Control& button;
        const char* dn;
        bool two;
    } cases[] = {{w.TL_ZENTA, "200", false},         // column 12: no code, no change
                 {w.TL_ZENTA_dvoj, "180180", true},  // column 20
                 {w.TL_ZENTA, "300", false},         // column 14
                 {w.TL_KOMBI, "180140", true}};      // column 15
    // One-flue and two-flue cases alternate, so a flag left over from the previous case gives a
    // wrong result.
    for (const auto& k : cases) {
        w.v_sys_RVQFClick(k.button);
        w.SPC_CB_din.Text = k.dn;
        activate();
        EXPECT_EQ(w.dvojprieduch, k.two) << k.dn;
        if (w.d_Meidinger.Visible) {
            const std::string code = w.d_Meidinger.Hint;
            EXPECT_EQ(w.d_Meidinger.Caption, k.two ? "DN " + code + " " + nazov(code) : nazov(code))
                << k.dn;
        }
    }
    // The caption check above is skipped for a hidden option, so this confirms that the last case
    // really reached column 15.
    EXPECT_EQ(w.d_Meidinger.Hint, kod(34, 15));
}

TEST_F(MaskTest, UnknownCodeIsReportedOncePerOptionAndRun) {
    install("BQX", bqx(), {kod(57, 14)});
    open(w.TL_bqx, "160");
    activate();
    // Messages are not merged: the same code is expected twice by the time the activation ends.
    EXPECT_EQ(fp.dialogs.shown,
              (std::vector<std::string>(2, kod(57, 14) + " nenašiel v databáze")));
    EXPECT_FALSE(w.d_kominove_ustie.Visible);
}

TEST_F(MaskTest, AnUnknownLineStopsAfterTheDescription) {
    install("BQX", bqx());
    open(w.TL_bqx, "160");
    // Replaces the line name after a normal opening, so the activation meets a name it has no
    // rules for. The height caption then keeps its start value of 162 and no option appears.
    w.otvoreny_system = "INY";
    w.SPC_typ.clear();
    w.SPC_aktivuj_prvky();
    EXPECT_EQ(w.LA_m_ukoncenie.Caption, "162");
    EXPECT_FALSE(w.d_Meidinger.Visible);
}

TEST_F(MaskTest, HiddenOptionKeepsItsTickAndIsTickedAnewWhenShown) {
    ModuleFile m = bqx();
    // Without a code in column 15, diameter 180 hides the option while 160 still offers it.
    m.clear(55, 15);
    install("BQX", m);
    open(w.TL_bqx, "160");
    activate();
    EXPECT_TRUE(w.d_Meidinger.Checked);
    choose_dn("180");
    activate();
    EXPECT_FALSE(w.d_Meidinger.Visible);
    EXPECT_TRUE(w.d_Meidinger.Checked);
    // The option is still ticked from before, so only the new "0" mark can untick it when it is
    // shown again.
    m.mark(55, "0");
    install("BQX", m);
    open(w.TL_bqx, "160");
    activate();
    EXPECT_TRUE(w.d_Meidinger.Visible);
    EXPECT_FALSE(w.d_Meidinger.Checked);
}

// Both ticks are set against the marks of rows 55 and 56. The button must reverse them and leave
// the typed count of 4.
TEST_F(MaskTest, PrednastaveneRestoresTheModuleDefaultsAndKeepsTypedCounts) {
    install("BQX", bqx());
    open(w.TL_bqx, "160");
    activate();
    w.d_Meidinger.Checked = false;
    w.d_Meidinger2.Checked = true;
    w.dCB_kol90.Text = "4";
    w.Button11Click();
    EXPECT_TRUE(w.d_Meidinger.Checked);
    EXPECT_FALSE(w.d_Meidinger2.Checked);
    EXPECT_EQ(w.dCB_kol90.Text, "4");
    EXPECT_EQ(w.Button11.Caption, "Prednastavené");
}

TEST_F(MaskTest, DockingTheMaskWidensTheBomArea) {
    EXPECT_EQ(w.Button1.Caption, ">>");
    EXPECT_EQ(w.Button1.Hint, "Zavrieť ");
    w.Button1Click();
    EXPECT_TRUE(w.SPC_SC_sucasti_nerez_vpravo);
    EXPECT_EQ(w.MASKA_ScrollBox1.Width, 1280 - w.SPC_SC_sucasti_nerez.Width);
    install("BQX", bqx());
    w.v_sys_RVQFClick(w.TL_bqx);
    // Opening a line resets the width to 580 but leaves the docking flag set, so the flag alone
    // does not tell the current width.
    EXPECT_EQ(w.MASKA_ScrollBox1.Width, 580);
    EXPECT_TRUE(w.SPC_SC_sucasti_nerez_vpravo);
}

TEST_F(MaskTest, StartStateAndGroupHeights) {
    ASSERT_EQ(w.mask_groups().size(), 10u);
    int checkBoxes = 0, radios = 0;
    for (const MaskGroup& g : w.mask_groups()) {
        EXPECT_TRUE(g.box->Checked) << g.box->Name;
        EXPECT_FALSE(g.height->Visible);
        // The hidden label carries the open group's height as text. An unticked group shrinks to
        // 19 pixels, or 20 for the running-metre panel, so the open height must be checked before
        // the box is cleared.
        EXPECT_EQ(MaskPart::group_height(g), Text_na_cele_cislo(g.height->Caption));
        g.box->Checked = false;
        EXPECT_EQ(MaskPart::group_height(g), g.panel == &w.MASKA_Panel_bm_nerez ? 20 : 19);
        for (Control* o : g.options) {
            EXPECT_FALSE(o->Visible) << o->Name;
            EXPECT_EQ(o->Parent, g.panel);
            ++(o->Kind == ControlKind::RadioButton ? radios : checkBoxes);
        }
    }
    // The loop counts options only; the 10 group boxes are added here, which means 81 check boxes
    // among the options.
    EXPECT_EQ(checkBoxes + 10, 91) << "options and group boxes";
    EXPECT_EQ(radios, 6) << "roof penetrations";
    EXPECT_EQ(w.count_boxes().size(), 36u);
    for (Control* box : w.count_boxes()) {
        EXPECT_EQ(box->Text, "1");
        EXPECT_EQ(box->Items, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    }
    EXPECT_TRUE(w.d_prestup20.Checked);
    EXPECT_EQ(w.d_ukoncenie.Caption, "Ústie komína");
    EXPECT_EQ(w.LA_m_ukoncenie.Caption, "162");
    EXPECT_EQ(w.LA_m_napojenie.Caption, "226");
    EXPECT_EQ(w.d_bezne_metre.Caption, "Bežné metre prepočítavať ");
    EXPECT_EQ(w.spec_TABULKA.ColCount(), 30);
    EXPECT_EQ(w.spec_TABULKA.RowCount(), 180);
}

// An option that only an earlier line offered does not stay in the mask of the next one.
TEST_F(MaskTest, ChangingTheLineLeavesNoOptionsOfTheLineBefore) {
    // Three lines share one module file, so any difference in what they show comes from the rules
    // of the line and not from the data.
    ModuleFile s;
    s.options({15, 16, 17, 20, 27, 67, 72, 73}, {14, 15});
    install("BQX", s);
    install("RVQ", s);
    install("RVQM", s);
    ModuleFile k;
    k.options({13, 14, 17, 21, 24, 63, 70, 78, 79, 80}, {9, 10});
    install("ZENTA", k);
    install("KAMIR", k);
    install("FLAV", k);

    open(w.TL_bqx, "160");
    activate();
    EXPECT_TRUE(w.d_konzola2.Visible);
    open(w.TL_rvq, "160");
    activate();
    EXPECT_FALSE(w.d_konzola2.Visible) << "a bracket of BQX only";
    EXPECT_TRUE(w.dcb_predlzenie.Visible);

    open(w.TL_ZENTA, "160");
    activate();
    EXPECT_TRUE(w.d_prisl7.Visible && w.CB_nadstresna3.Visible);
    EXPECT_TRUE(w.d_dvierkovy_diel2.Visible && w.dCB_dvierka2.Visible);
    EXPECT_FALSE(w.dcb_predlzenie.Visible) << "the extension box of a hidden option";
    // Ticking this choice makes the coming KAMIR activation tick d_tvarXX, which gives the later
    // BQX check something to clear away.
    w.rb_zal3.SetChecked(true);
    open(w.TL_KAMIR, "160/160");
    activate();
    EXPECT_TRUE(w.d_tvarXX.Visible && w.d_tvarXX.Checked);
    open(w.TL_bqx, "160");
    activate();
    EXPECT_FALSE(w.d_tvarXX.Visible) << "the KAMIR foundation block";
    EXPECT_FALSE(w.d_prisl7.Visible || w.dCB_pris7.Visible || w.CB_nadstresna3.Visible);
    EXPECT_FALSE(w.d_dvierkovy_diel2.Visible || w.dCB_dvierka2.Visible)
        << "the second flue's cleaning piece and its count";

    open(w.TL_rvqm, "120/200");
    activate();
    EXPECT_FALSE(w.MASKA_panel_nerez_rozne.Visible);
    open(w.TL_FLAV, "140");
    activate();
    EXPECT_TRUE(w.MASKA_panel_nerez_rozne.Visible) << "the ceramic accessories";
    EXPECT_TRUE(w.dCBnapojeni_pocet.Visible);
    open(w.TL_ZENTA, "160");
    activate();
    EXPECT_FALSE(w.dCBnapojeni_pocet.Visible) << "the connection count of FLAV";
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

// The parts of the main window register into one registry; a name used twice would make
// lookups by name (GUI binding, command line) find the wrong control.
TEST_F(MaskTest, EveryControlOfTheMainWindowHasItsOwnName) {
    std::set<std::string> names;
    // insert() reports false in its second member when the name is already in the set, so the
    // first repeated name is printed.
    for (const Control* c : w.registry.all()) EXPECT_TRUE(names.insert(c->Name).second) << c->Name;
    EXPECT_EQ(w.registry.find("d_spona50"), &w.d_spona50);
}

}  // namespace
}  // namespace duno::testing
