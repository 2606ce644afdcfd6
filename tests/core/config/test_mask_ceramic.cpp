/*
 * Checks the mask of the ceramic lines against tables that say which module file row feeds which
 * option. A test fills one column of a module file, opens a line with the diameter belonging to
 * that column, activates it and compares codes, ticks, counts and positions. The block lines and
 * KAMIR share the connection rows and add their own, shifted for shaft variants. Many tests loop
 * over several lines in one window, so leftovers of the previous line are part of what is checked.
 */
#include "config/mask.h"
#include "config_fixture.h"

namespace duno::testing {
namespace {

// Option rows of a ceramic module file (the value rows 64 to 66 are left out).
std::vector<int> ceramic_rows() {
    // Rows 64 to 66 carry consumption figures and not option codes. Leaving them blank means a
    // test that wants calculated counts has to fill them in itself.
    std::vector<int> rows = {6,  7,  8,  9,  10, 13, 14, 15, 16, 17, 34, 35, 36, 37, 40, 41, 55,
                             56, 57, 58, 63, 67, 68, 70, 71, 72, 74, 75, 76, 77, 92, 93, 94, 95};
    for (int r = 18; r <= 33; ++r) rows.push_back(r);
    for (int r = 78; r <= 83; ++r) rows.push_back(r);
    for (int r = 100; r <= 110; ++r) rows.push_back(r);
    return rows;
}

using Rows = std::map<std::string, int>;

// Maps control names to module file rows for the options whose rows are the same on the block
// lines and on KAMIR. Names ending in 2 mostly belong to the second flue, but the row numbers
// follow no pattern, so each pair is listed.
Rows connection_rows() {
    return {{"d_napo45", 18},         {"d_napo45_2", 19},        {"d_napo90", 20},
            {"d_napo90_2", 21},       {"d_izo_z45", 55},         {"d_izo_z452", 56},
            {"d_izo_z90", 57},        {"d_izo_z902", 58},        {"d_dvierkovy_diel", 23},
            {"d_dvierka", 27},        {"d_dvierkovy_diel2", 24}, {"d_dvierka2", 28},
            {"d_predlz3", 29},        {"d_predlz4", 30},         {"d_dvierka3", 31},
            {"dFlavtesnenie", 32},    {"dFlavUzaver", 33},       {"d_miska1", 25},
            {"d_miska_2", 26},        {"d_konzola", 13},         {"d_vynasaci_diel", 14},
            {"d_jimkaflav", 22},      {"dRura_500mm", 15},       {"d_rura2", 16},
            {"d_kominove_ustie", 36}, {"d_kominove_ustie2", 37}, {"d_uzaver_izo1", 70},
            {"d_uzaver_izo2", 67},    {"d_prisl4", 75},          {"d_prisl6", 77}};
}

// Rows of the block lines; s is 0 for a normal line and 1 for a shaft line. The shift differs by
// option: d_prisl2 moves by a whole set of three, from row 78 to 81, while d_protidazdova_manzeta
// moves from 40 to 41. The 250 mm pipe and d_tvarXX read the same row.
Rows block_rows(int s) {
    Rows r = connection_rows();
    Rows own = {{"dRura_250mm", 6 + s},
                {"dRura_1000mm", 9},
                {"d_izo2", 10},
                {"d_tvarXX", 6 + s},
                {"d_Meidinger", 34},
                {"d_Meidinger2", 35},
                {"d_protidazdova_manzeta", 40 + s},
                {"d_rura_nastavitelna", 71},
                {"d_rura1000meranie", 68},
                {"d_prisl8", 63},
                {"d_prisl1", 72},
                {"d_prisl2", 78 + 3 * s},
                {"d_prisl3", 79 + 3 * s},
                {"d_prisl7", 80 + 3 * s},
                {"d_prisl5", 76}};
    // Inserting into a map keeps an entry that already exists, so a name repeated in both tables
    // would silently keep its connection row.
    r.insert(own.begin(), own.end());
    return r;
}

// KAMIR; r250, izo and r1000 are the rows of the running-metre pieces.
Rows kamir_rows(int s, int r250, int izo, int r1000) {
    // Here s moves only two rows: d_Meidinger from 34 to 35 and d_protidazdova_manzeta from 40 to
    // 41. Row 33 feeds both drr1 and drr2. The three running-metre rows come from the caller
    // because they depend on block type, shaft and number of flues.
    Rows r = connection_rows();
    Rows own = {{"dRura_250mm", r250},
                {"d_izo2", izo},
                {"dRura_1000mm", r1000},
                {"d_tvarXX", 17},
                {"d_Meidinger", 34 + s},
                {"d_protidazdova_manzeta", 40 + s},
                {"d_rura_nastavitelna", 94},
                {"d_rura1000meranie", 95},
                {"d_prisl8", 76},
                {"d_prisl1", 74},
                {"d_prisl2", 71},
                {"d_prisl3", 72},
                {"drr1", 33},
                {"drr2", 33},
                {"drr3", 92},
                {"drr4", 93},
                {"d_prisl7", 63}};
    r.insert(own.begin(), own.end());
    return r;
}

// Opens ceramic lines and builds module files with a single filled column. With the other columns
// empty, an activation that picks the wrong column finds no codes and fails the test.
class CeramicTest : public ConfigTest {
  protected:
    void open(Control& button, const std::string& dn) {
        // The combined diameter is put into the line's list before the button is clicked, so that
        // it can be chosen afterwards.
        if (&button == &w.TL_KOMBI) dn_list("ZENTA-FLAV", {"160100", dn});
        w.v_sys_RVQFClick(button);
        if (&button == &w.TL_KOMBI) {
            // ZENTA-FLAV is chosen by its two diameters.
            w.SPC_CB_dinZENTA.Text = dn.substr(0, 3);
            // Both halves must be set before the click handler runs, since it joins them into
            // SPC_CB_din: "160" and "140" become "160140".
            w.SPC_CB_dinFLAV.Text = dn.substr(3);
            w.SPC_CB_dinClick(w.SPC_CB_dinFLAV);
            EXPECT_EQ(w.SPC_CB_din.Text, dn);
            return;
        }
        choose_dn(dn);
    }
    // A module of one line with every option row named in column `col`.
    ModuleFile full(int col) {
        ModuleFile m;
        m.options(ceramic_rows(), {col});
        return m;
    }
};

TEST_F(CeramicTest, EveryLineOffersTheElementsOfItsRows) {
    // These five groups are expected for each ceramic line, so a group left open by the stainless
    // line fails the comparison.
    const std::set<std::string> groups = {
        "MASKA_panel_nerez_ukoncenie", "MASKA_panel_nerez_napojenie", "MASKA_panel_nerez_zalozenie",
        "MASKA_panel_nerez_rozne", "MASKA_Panel_bm_nerez"};
    struct Case {
        Control& button;
        const char* dn;
        int col;
        Rows rows;
    } cases[] = {
        {w.TL_ZENTA, "160", 10, block_rows(0)},
        {w.TL_ZENTA_SACHAT, "160", 10, block_rows(1)},
        {w.TL_ZENTA_dvoj, "180180", 20, block_rows(0)},
        {w.TL_ZENTALUXA, "180", 11, block_rows(0)},
        {w.TL_BRIO, "160", 9, block_rows(0)},
        {w.TL_BRIOVELOR, "180", 10, block_rows(0)},
        {w.TL_FLAV, "140", 9, block_rows(0)},
        {w.TL_FLAV_SACHTA, "200", 12, block_rows(1)},
        {w.TL_KOMBI, "160140", 13, block_rows(0)},
        // The diameter choice ticks every offered block type in turn: the last, 400/400 s
        // vystupkom, stays selected.
        {w.TL_KAMIR, "160/160", 10, kamir_rows(0, 104, 110, 9)},
        {w.TL_KAMIR_SACHTA, "140/140", 9, kamir_rows(1, 7, 105, 9)},
        {w.TL_KAMIR_DVOJ, "140/140-180/180", 21, kamir_rows(0, 6, 10, 9)},
    };
    // A stainless line first: the ceramic lines hide its groups.
    ModuleFile s;
    s.options({35, 45, 60, 92, 107}, {14});
    install("BQX", s);
    open(w.TL_bqx, "160");
    activate();
    // The cases run in one window without a reset, so an option or count box left over from the
    // previous line shows up as a failure.
    for (auto& k : cases) {
        SCOPED_TRACE(k.button.Name);
        // The module file is stored under the line name the button stands for, because variants
        // such as shaft and two-flue lines read the file of their base line.
        install(w.line_button(k.button)->line, full(k.col));
        open(k.button, k.dn);
        activate();
        EXPECT_EQ(w.SPC_typ, "KERAMIKA");
        EXPECT_EQ(w.DN_v_stlpci, k.col);
        expect_offered(k.rows, k.col);
        EXPECT_EQ(shown_groups(), groups);
        EXPECT_FALSE(w.d_bezne_metre.Checked);
        EXPECT_TRUE(w.dRura_250mm.Checked);
        EXPECT_FALSE(w.LA_zalozeni_t1.Visible);
        EXPECT_FALSE(w.dCB_vynasaci_diel.Visible);
        EXPECT_EQ(w.dCB_vynasaci_diel.Text, "1");
        // The roof-part height boxes stand beside the block lines' roof parts.
        for (Control* box : {&w.CB_nadstresna1, &w.CB_nadstresna2, &w.CB_nadstresna3})
            EXPECT_EQ(box->Visible, w.otvoreny_system != "KAMIR") << box->Name;
        if (w.otvoreny_system != "KAMIR") {
            EXPECT_FALSE(w.d_tvarXX.Checked);
            EXPECT_EQ(w.d_Meidinger2.Color, 0xFF0000);
        }
        EXPECT_TRUE(fp.dialogs.shown.empty());
    }
}

// The running-metre pieces get their codes; the codes are not traced to the error log.
TEST_F(CeramicTest, RunningMetrePiecesGetTheirCodesAndAreNotLogged) {
    install("ZENTA", full(10));
    open(w.TL_ZENTA, "160");
    // Removes earlier entries so that the log check covers this activation only.
    clear_logs();
    w.SPC_aktivuj_prvky();
    // Joining the five codes compares them in one go, and a failure shows which position differs.
    EXPECT_EQ(
        w.dRura_250mm.Hint + "*" + w.dRura_500mm.Hint + "*" + w.d_rura2.Hint + "*" +
            w.dRura_1000mm.Hint + "*" + w.d_izo2.Hint,
        kod(6, 10) + "*" + kod(15, 10) + "*" + kod(16, 10) + "*" + kod(9, 10) + "*" + kod(10, 10));
    EXPECT_EQ(error_log(), std::vector<std::string>{});
}

TEST_F(CeramicTest, ShaftTicksTheAdjustablePipesOfZenta) {
    ModuleFile m = full(10);
    // Marking both rows "0" unticks the pipes on the normal line. The shaft line reads the same
    // file and still ticks them, so there the rule of the line outranks the mark.
    m.mark(71, "0");
    m.mark(68, "0");
    install("ZENTA", m);
    open(w.TL_ZENTA, "160");
    activate();
    EXPECT_FALSE(w.d_rura_nastavitelna.Checked || w.d_rura1000meranie.Checked);
    open(w.TL_ZENTA_SACHAT, "160");
    activate();
    EXPECT_TRUE(w.d_rura_nastavitelna.Checked && w.d_rura1000meranie.Checked);
}

// With the complete assembly unticked, a group that follows it is cleared and one that does not is
// ticked. The accessories have a column of their own because BRIO and BRIOVELOR follow with the
// other three groups but not with this one.
TEST_F(CeramicTest, GroupBoxesFollowTheCompleteAssemblyOnTheFirstBlockLinesOnly) {
    struct Case {
        Control& button;
        const char* dn;
        int col;
        bool follows;      // Založenie, Napojenie and Ústie komína
        bool accessories;  // Príslušenstvo ku komínu
    } cases[] = {
        {w.TL_ZENTA, "160", 10, true, true},     {w.TL_ZENTALUXA, "180", 11, true, true},
        {w.TL_BRIO, "160", 9, true, false},      {w.TL_BRIOVELOR, "180", 10, true, false},
        {w.TL_FLAV, "140", 9, false, false},     {w.TL_KOMBI, "160140", 13, false, false},
        {w.TL_KAMIR, "160/160", 10, true, true},
    };
    // Set once for the whole loop. FLAV and KOMBI run after lines that cleared the boxes, so they
    // also show that the boxes are ticked again.
    w.CHB_kompl_dozstava.Checked = false;
    for (auto& k : cases) {
        SCOPED_TRACE(k.button.Name);
        install(w.line_button(k.button)->line, full(k.col));
        open(k.button, k.dn);
        activate();
        for (Control* box : {&w.d_zalozenie, &w.d_napojenie, &w.d_ukoncenie})
            EXPECT_EQ(box->Checked, !k.follows) << box->Name;
        EXPECT_EQ(w.d_prislusenstvo.Checked, !k.accessories);
    }
}

TEST_F(CeramicTest, FlavConnectionCountAndCleaningDoors) {
    install("FLAV", full(9));
    open(w.TL_FLAV, "140");
    // The number of connections is entered before the activation, which copies it into the count
    // box and puts that box level with the second 90 degree connection.
    w.PP_pocet_napojeni.Text = "3";
    activate("9");
    EXPECT_TRUE(w.dCBnapojeni_pocet.Visible);
    EXPECT_EQ(w.dCBnapojeni_pocet.Text, "3");
    EXPECT_EQ(w.dCBnapojeni_pocet.Hint, "Počet napojení");
    EXPECT_EQ(w.dCBnapojeni_pocet.Top, w.d_napo90_2.Top);
    // Nine metres would double this count on ZENTA, but FLAV keeps one cleaning door at that
    // height.
    EXPECT_EQ(w.dCB_dvierka.Text, "1");
    EXPECT_FALSE(w.dCB_dvierka.Visible);
    EXPECT_EQ(w.dCB_dvierka2.Text, "1");
    EXPECT_TRUE(w.dCB_dvierka2.Visible);
}

// Heights are typed with a decimal comma. At 9 m the count becomes 2 and at 8,5 m it is 1, with
// two exceptions: KOMBI doubles only the first flue, and FLAV doubles neither.
TEST_F(CeramicTest, CleaningDoorsFromNineMetres) {
    struct Case {
        Control& button;
        const char* dn;
        int col;
        const char* height;
        const char* first;
        const char* second;
        bool secondShown;
    } cases[] = {
        {w.TL_ZENTA, "160", 10, "9", "2", "2", true},
        {w.TL_ZENTA, "160", 10, "8,5", "1", "1", true},
        {w.TL_BRIO, "160", 9, "12", "2", "2", true},
        {w.TL_KOMBI, "160140", 13, "9", "2", "1", false},
        {w.TL_KAMIR_DVOJ, "140/140-180/180", 21, "9", "2", "2", true},
        {w.TL_FLAV, "140", 9, "9", "1", "1", true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.button.Name + " " + k.height);
        ModuleFile m = full(k.col);
        // The hints take their diameters from rows 4 and 5 of the column and not from the chosen
        // text, so DN160 and DN140 are expected even for "140/140-180/180".
        m.put(4, k.col, "160");
        m.put(5, k.col, "140");
        install(w.line_button(k.button)->line, m);
        open(k.button, k.dn);
        activate(k.height);
        EXPECT_EQ(w.dCB_dvierka.Text, k.first);
        EXPECT_EQ(w.dCB_dvierka2.Text, k.second);
        EXPECT_EQ(w.dCB_dvierka2.Visible, k.secondShown);
        EXPECT_EQ(w.dCB_dvierka.Hint, "Počet čistiacich kusov + dvierka... DN160");
        EXPECT_EQ(w.dCB_dvierka2.Hint, "Počet čistiacich kusov + dvierka... DN140");
    }
}

TEST_F(CeramicTest, ConnectionTicksFollowTheAngles) {
    install("ZENTA", full(20));
    open(w.TL_ZENTA_dvoj, "180180");
    // The flues get different angles, so mixing up the first and second connection would tick the
    // wrong pieces. The insulation follows the pipe of the same angle.
    w.PP_1rb45.SetChecked(true);
    w.PP_2rb90.SetChecked(true);
    activate();
    EXPECT_TRUE(w.d_napo45.Checked && w.d_izo_z45.Checked);
    EXPECT_FALSE(w.d_napo90.Checked || w.d_izo_z90.Checked);
    EXPECT_TRUE(w.d_napo90_2.Checked && w.d_izo_z902.Checked);
    EXPECT_FALSE(w.d_napo45_2.Checked || w.d_izo_z452.Checked);

    // KAMIR reads its own connection tab.
    install("KAMIR", full(10));
    open(w.TL_KAMIR, "160/160");
    w.rb45.SetChecked(true);  // disabled on the tab, but a ticked state still counts
    activate();
    EXPECT_TRUE(w.d_napo45.Checked && w.d_izo_z45.Checked);
    EXPECT_FALSE(w.d_napo90.Checked);
    EXPECT_TRUE(w.d_napo90_2.Checked);
}

TEST_F(CeramicTest, ZentaConsumptionCounts) {
    ModuleFile m = full(10);
    // Row 64 gives kilograms per metre for the 3 kg packs, row 65 kilograms per metre for the 25
    // kg bags, and row 66 pieces per 10 metres.
    m.put(64, 10, "2");
    m.put(65, 10, "20");
    m.put(66, 10, "5");
    install("ZENTA", m);
    open(w.TL_ZENTA, "160");
    activate("8");
    EXPECT_EQ(w.dCB_uz1.Text, "6");  // 2 × 8 ÷ 3 + 0,499 = 5.832
    EXPECT_EQ(w.dCB_uz2.Text, "7");  // (160 + 0,499) ÷ 25 = 6.42 → 6 + 1
    // Uses row 65 like dCB_uz2, so 20 kg × 8 m again gives 7 bags.
    EXPECT_EQ(w.dCB_pris8.Text, "7");
    EXPECT_EQ(w.dCB_pris6.Text, "4");  // 5 × 8 ÷ 10
    EXPECT_EQ(w.dCB_uz1.Hint, "Prvok E70-10 (3kg) Pri 8m  2 kg na meter = 6 ks");
    EXPECT_EQ(w.dCB_uz2.Hint, "Prvok E67-10 (25kg) Pri 8m  20kg na meter = 7 ks");
    EXPECT_EQ(w.dCB_pris8.Hint, "Prvok E63-10 (25kg) Pri 8m  20kg na meter = 7 ks");
    EXPECT_EQ(w.dCB_pris6.Hint, "Prvok E77-10 Pri 8m  5ks na 10 metrov = 4 ks");

    // Without values the counts stay; the insulation hint is written anyway.
    install("ZENTA", full(10));
    open(w.TL_ZENTA, "160");
    // Typed after opening and before activating, so the checks show which counts survive an
    // activation that has no consumption values.
    w.dCB_uz1.Text = "3";
    w.dCB_pris8.Text = "5";
    activate("8,5");
    EXPECT_EQ(w.dCB_uz1.Text, "3");
    // Still the 7 from the first run, since an empty row 65 causes no new calculation for this
    // box.
    EXPECT_EQ(w.dCB_uz2.Text, "7");
    // Unlike the two boxes above, this count does not stay: the typed 5 goes back to 1.
    EXPECT_EQ(w.dCB_pris8.Text, "1");
    // The blank row 64 leaves a gap before "kg na meter", and the kept count of 3 closes the
    // sentence.
    EXPECT_EQ(w.dCB_uz1.Hint, "Prvok E70-10 (3kg) Pri 8,5m   kg na meter = 3 ks");
}

TEST_F(CeramicTest, TwoFlueZentaLowAssemblyTakesTwoBags) {
    ModuleFile m = full(20);
    m.put(5, 20, "180");
    m.put(65, 20, "20");
    install("ZENTA", m);
    // The built height decides whether two bags are enough. Up to and including 7 m, and also when
    // it is empty, the count is 2; at 7,5 m the normal calculation applies.
    struct Case {
        const char* built;
        const char* bags;
    } cases[] = {{"6", "2"}, {"7", "2"}, {"7,5", "7"}, {"", "2"}};
    for (const auto& k : cases) {
        open(w.TL_ZENTA_dvoj, "180180");
        w.SPC_vyska.Caption = k.built;
        // The 8 m given here feed the calculation, 20 × 8 = 160 kg or 7 bags, while the low
        // assembly limit looks at SPC_vyska. Keeping both heights apart shows which one each rule
        // reads.
        activate("8");
        EXPECT_EQ(w.dCB_uz2.Text, k.bags) << k.built;
        EXPECT_EQ(w.dCB_pris8.Text, k.bags) << k.built;
    }
}

TEST_F(CeramicTest, KamirHeightDependentCounts) {
    struct Case {
        const char* height;
        bool halfMetre;
        const char* pris7;
    } cases[] = {{"8,5", true, "50"}, {"8", false, "46"}, {"12,5", true, "74"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.height);
        ModuleFile m = full(10);
        // With both marks at "0", a tick on drr3 or drr4 can only come from the half-metre rule.
        // The whole-metre case sits between two half-metre ones, so a leftover tick would be
        // noticed.
        m.mark(92, "0");
        m.mark(93, "0");
        m.put(64, 10, "2");
        m.put(65, 10, "20");
        install("KAMIR", m);
        open(w.TL_KAMIR, "160/160");
        w.dCB_pris8.Text = "3";
        activate(k.height);
        EXPECT_EQ(w.drr3.Checked, k.halfMetre);
        EXPECT_EQ(w.drr4.Checked, k.halfMetre);
        // Worked back through the formula, 50 stands for 26 pieces, 46 for 24 and 74 for 38.
        EXPECT_EQ(w.dCB_pris7.Text, k.pris7);  // 2 × pieces of 330 mm − 2
        EXPECT_EQ(w.dCB_pris8.Text, "3") << "KAMIR leaves this count";
    }
    // C64 = 2 at 8 m: bags of 3,5, 5 and 25 kg.
    ModuleFile m = full(10);
    // 2 kg × 8 m makes 16 kg, which is 4.57 bags of 3,5 kg, 3.2 of 5 kg and 0.64 of 25 kg. The
    // counts become 5, 4 and 1.
    m.put(64, 10, "2");
    install("KAMIR", m);
    open(w.TL_KAMIR, "160/160");
    activate("8");
    EXPECT_EQ(w.dCB_uz1.Text, "5");
    EXPECT_EQ(w.dCB_pris2.Text, "4");
    EXPECT_EQ(w.dCB_pris3.Text, "1");
    EXPECT_EQ(w.dCB_uz1.Hint, "Prvok E70-10 (3,5 kg) Pri 8m  2 kg na meter = 5 ks");
    // The three pack sizes are hinted with the element of row 70, although d_prisl2 and d_prisl3
    // take their own codes from rows 71 and 72.
    EXPECT_EQ(w.dCB_pris2.Hint, "Prvok E70-10 ( 5 kg) Pri 8m  2 kg na meter = 4 ks");
    EXPECT_EQ(w.dCB_pris3.Hint, "Prvok E70-10 ( 25 kg) Pri 8m  2 kg na meter = 1 ks");
    for (Control* box : {&w.CB_nadstresna1, &w.CB_nadstresna2, &w.CB_nadstresna3})
        EXPECT_FALSE(box->Visible);
}

TEST_F(CeramicTest, KamirCondensateSolutions) {
    ModuleFile m = full(10);
    // All the rows concerned are marked "0", so each expected tick comes from the chosen solution
    // and not from the file.
    m.mark(22, "0");
    m.mark(17, "0");
    m.mark(33, "0");
    install("KAMIR", m);
    struct Case {
        Control& choice;
        // The first solution ticks nothing, the second the d_jimkaflav option and the third
        // d_tvarXX. The last two also tick the first adjustable pipe, drr1.
        bool jimka, tvar, drr1;
    } cases[] = {{w.rb_zal1, false, false, false},
                 {w.rb_zal2, true, false, true},
                 {w.rb_zal3, false, true, true}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.choice.Name);
        open(w.TL_KAMIR, "160/160");
        k.choice.SetChecked(true);
        activate();
        EXPECT_EQ(w.d_jimkaflav.Checked, k.jimka);
        EXPECT_EQ(w.d_tvarXX.Checked, k.tvar);
        EXPECT_EQ(w.drr1.Checked, k.drr1);
        EXPECT_FALSE(w.drr2.Checked) << "the second adjustable pipe keeps its mark";
    }
}

// On the plain KAMIR line types 2 to 6 select rows 100 to 104 and 106 to 110, while the 1000 mm
// pipe stays on row 9. The first type uses row 8 for insulation and pipe at 160 and 180, but not
// at 140. Shaft and two-flue lines ignore the type and have fixed rows.
TEST_F(CeramicTest, KamirBlockTypeChoosesTheRunningMetrePieces) {
    struct Case {
        Control& button;
        const char* dn;
        int col;
        Control& type;
        int r250, izo, r1000;
    } cases[] = {
        {w.TL_KAMIR, "160/160", 10, w.rb_t1, 6, 8, 8},
        {w.TL_KAMIR, "180/180", 11, w.rb_t1, 6, 8, 8},
        {w.TL_KAMIR, "140/140", 9, w.rb_t1, 6, 10, 9},
        {w.TL_KAMIR, "140/140", 9, w.rb_t2, 100, 106, 9},
        {w.TL_KAMIR, "140/140", 9, w.rb_t3, 101, 107, 9},
        {w.TL_KAMIR, "140/140", 9, w.rb_t4, 102, 108, 9},
        {w.TL_KAMIR, "140/140", 9, w.rb_t5, 103, 109, 9},
        {w.TL_KAMIR, "140/140", 9, w.rb_t6, 104, 110, 9},
        {w.TL_KAMIR_SACHTA, "140/140", 9, w.rb_t3, 7, 105, 9},
        {w.TL_KAMIR_DVOJ, "140/140-180/180", 21, w.rb_t4, 6, 10, 9},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.type.Name + " " + k.dn);
        install("KAMIR", full(k.col));
        open(k.button, k.dn);
        // Must follow open(), because choosing the diameter ticks the offered types in turn and
        // would replace a type set earlier.
        k.type.SetChecked(true);
        activate();
        EXPECT_EQ(w.dRura_250mm.Hint, kod(k.r250, k.col));
        EXPECT_EQ(w.d_izo2.Hint, kod(k.izo, k.col));
        EXPECT_EQ(w.dRura_1000mm.Hint, kod(k.r1000, k.col));
    }
    // A block line takes the "bez" rows when that type was left selected on KAMIR.
    install("ZENTA", full(10));
    open(w.TL_ZENTA, "160");
    w.rb_t1.SetChecked(true);
    activate();
    EXPECT_EQ(w.dRura_1000mm.Hint, kod(8, 10));
    EXPECT_EQ(w.d_izo2.Hint, kod(8, 10));
}

TEST_F(CeramicTest, PlacingOfTheConnectionAndAccessoryGroups) {
    install("ZENTA", full(20));
    open(w.TL_ZENTA_dvoj, "180180");
    activate();
    const int h = MaskPart::kOptionHeight;
    // Checks a run of options spaced by the option height. The gap is added once to the start and
    // not per option, which matches umiestni_volbu, where the gap shifts Top without moving the
    // running position.
    auto tops = [&](std::vector<Control*> options, int first, int gap) {
        int top = first + gap;
        for (Control* o : options) {
            EXPECT_EQ(o->Top, top) << o->Name;
            top += h;
        }
    };
    // Connections, with 3 more pixels before each second-flue block.
    tops({&w.d_napo90, &w.d_izo_z90, &w.d_napo45, &w.d_izo_z45}, 19, 3);
    // Four options precede this block, so it starts 4 heights down plus the 3 extra pixels.
    tops({&w.d_napo90_2, &w.dFlavtesnenie, &w.d_izo_z902}, 19 + 4 * h + 3, 3);
    tops({&w.d_napo45_2, &w.d_izo_z452, &w.d_dvierkovy_diel, &w.d_dvierka, &w.d_dvierkovy_diel2,
          &w.d_dvierka2, &w.d_dvierka3, &w.dFlavUzaver},
         19 + 7 * h + 6, 3);
    tops({&w.d_predlz3, &w.d_predlz4}, 19 + 15 * h + 6, 3);
    // The group height is the final running position plus 5: seventeen options and two extra steps
    // of 3 pixels, with the placing gap left out.
    EXPECT_EQ(w.LA_m_napojenie.Caption, std::to_string(19 + 17 * h + 6 + 5));
    EXPECT_EQ(w.dCB_dvierka.Top, w.d_dvierkovy_diel.Top);
    EXPECT_EQ(w.dCB_dvierka2.Top, w.d_dvierkovy_diel2.Top);

    // Accessories: gap 10; the first four count boxes one pixel higher.
    tops({&w.d_rura_nastavitelna, &w.d_rura1000meranie, &w.d_uzaver_izo1, &w.d_prisl6,
          &w.d_uzaver_izo2, &w.d_prisl8, &w.d_prisl1, &w.d_prisl2, &w.d_prisl3, &w.d_prisl4,
          &w.d_prisl5, &w.d_prisl7},
         20, 10);
    EXPECT_EQ(w.LA_m_prisl.Caption, std::to_string(20 + 12 * h + 5));
    EXPECT_EQ(w.dCB_r_nast.Top, w.d_rura_nastavitelna.Top - 1);
    EXPECT_EQ(w.dCB_pris6.Top, w.d_prisl6.Top - 1);
    EXPECT_EQ(w.dCB_uz2.Top, w.d_uzaver_izo2.Top);
    // The numbers cross over here: CB_nadstresna2 belongs to d_prisl2, but CB_nadstresna1 stands
    // beside d_prisl3 and CB_nadstresna3 beside d_prisl7.
    EXPECT_EQ(w.CB_nadstresna2.Top, w.d_prisl2.Top - 1);
    EXPECT_EQ(w.CB_nadstresna1.Top, w.d_prisl3.Top - 1);
    EXPECT_EQ(w.CB_nadstresna3.Top, w.d_prisl7.Top - 1);

    tops({&w.d_miska1, &w.d_miska_2, &w.d_konzola, &w.d_vynasaci_diel, &w.d_jimkaflav, &w.d_tvarXX},
         19, 3);
    EXPECT_EQ(w.LA_m_zalozenie.Caption, std::to_string(19 + 6 * h + 5));
    tops({&w.d_Meidinger, &w.d_Meidinger2, &w.d_kominove_ustie, &w.d_kominove_ustie2,
          &w.d_protidazdova_manzeta},
         20, 3);

    // KAMIR: gap 8, and 10 before the second closing material.
    install("KAMIR", full(10));
    open(w.TL_KAMIR, "160/160");
    activate();
    std::vector<Control*> kamir = {&w.d_rura_nastavitelna, &w.d_rura1000meranie, &w.d_uzaver_izo1,
                                   &w.d_prisl6, &w.d_uzaver_izo2};
    tops(kamir, 20, 8);
    // The wider gap applies to this option only. It does not move the running position, so the
    // next options go on from 20 + 6 heights with the gap of 8.
    EXPECT_EQ(w.d_prisl8.Top, 20 + 5 * h + 10);
    tops({&w.d_prisl1, &w.d_prisl2, &w.d_prisl3, &w.d_prisl4, &w.d_prisl7, &w.drr1, &w.drr2,
          &w.drr3, &w.drr4},
         20 + 6 * h, 8);
    EXPECT_EQ(w.LA_m_prisl.Caption, std::to_string(20 + 15 * h + 5));
    EXPECT_EQ(w.dCB_pris7.Top, w.d_prisl7.Top);
    EXPECT_EQ(w.dCB_pris8.Top, w.d_prisl8.Top);
    // d_Meidinger2 has no row on KAMIR, so the second place goes straight to d_kominove_ustie
    // without a hole.
    tops({&w.d_Meidinger, &w.d_kominove_ustie, &w.d_kominove_ustie2, &w.d_protidazdova_manzeta}, 20,
         3);
}

}  // namespace
}  // namespace duno::testing
