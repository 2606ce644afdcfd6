/*
 * Drives the configurator's window through the stainless lines and checks which options it offers,
 * how it ticks, counts and places them, and which lists and pictures it loads. Each test fills
 * chosen rows and columns of a module table, installs it under a line's name, opens that line with
 * a diameter, runs the activation and then reads the controls. Expected options are built as maps
 * from option name to table row, a common set plus extras per line. Runs inside one test share the
 * same window, so values left by an earlier line or run are part of what is checked.
 */
#include <cstdint>

#include "config_fixture.h"

namespace duno::testing {
namespace {

// Option rows of a stainless module file.
const std::vector<int> kStainlessRows = {
    6,  7,  8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 20, 24, 25,  26,  27,  28,  35,  37,  39,  40,
    41, 43, 45, 46, 47, 48, 49, 50, 52, 55, 56, 57, 58, 60, 61,  62,  63,  64,  65,  67,  68,  70,
    71, 72, 73, 74, 75, 76, 77, 92, 93, 94, 95, 96, 97, 98, 102, 107, 108, 109, 110, 111, 112, 113};

using Rows = std::map<std::string, int>;

// What every stainless line offers from a module that names an element in every row.
Rows common_rows() {
    // Row 9 is filled in kStainlessRows but has no entry here: dRura_250mm is expected from row 6,
    // and RvqfLinerChoosesTheShortPipe shows the case where it takes row 9 instead.
    return {{"dRura_250mm", 6},
            {"dRura_500mm", 7},
            {"dRura_1000mm", 8},
            {"d_miska1", 15},
            {"d_konzola", 16},
            {"d_vynasaci_diel", 17},
            {"d_napo90", 18},
            {"d_napo45", 19},
            {"d_predlz3", 20},
            {"d_dvierkovy_diel", 24},
            {"d_dvierka", 25},
            {"D_dvierka_zadna_cast", 26},
            {"d_prechod_jednoplast1", 27},
            {"d_prechod_jednoplast2", 28},
            {"d_Meidinger", 55},
            {"d_Meidinger2", 56},
            {"d_kominove_ustie", 57},
            {"d_protidazdova_manzeta", 58},
            {"d_koleno90", 60},
            {"d_koleno45", 61},
            {"d_koleno30", 62},
            {"d_koleno90sko", 63},
            {"d_koleno90n", 64},
            {"d_koleno30n", 65},
            {"d_rura_nastavitelna", 67},
            {"d_rura1000meranie", 68},
            {"d_uzaver_izo1", 70},
            {"d_uzaver_izo2", 71},
            {"d_prisl1", 72},
            {"d_prisl2", 73},
            {"d_prisl3", 74},
            {"d_prisl4", 75},
            {"d_prisl5", 76},
            {"d_prisl6", 77},
            {"drr1", 10},
            {"drr2", 11},
            {"drr3", 12},
            {"d_red1", 92},
            {"d_red2", 93},
            {"d_red3", 94},
            {"d_red4", 95},
            {"d_red5", 96},
            {"d_red6", 97},
            {"d_red7", 98}};
}
// Kept apart from the common rows because RVQM offers none of these, although its module fills the
// same rows.
const Rows kClamps = {{"d_spona90", 35},
                      {"d_spona50", 37},
                      {"d_spona74", 40},
                      {"d_spona250", 39},
                      {"d_objimka_kotviaca", 43},
                      {"d_objimka_prestavitelna", 41},
                      {"d_objimka_prestavitelna2", 52}};
// Rows are not unique to an option. Row 20 also serves d_predlz3 in common_rows(), so the BQX
// lines expect two options from it, and row 107 also serves d_prisl_rvqf_1 on RVQF. This is why
// the maps are keyed by name and not by row.
const Rows kBqxOnly = {{"d_konzola2", 20}, {"d_jimkaflav", 102}, {"d_miska_2", 107}};
// Expected on BQX, BQX-RAL and GMQV only, the same lines whose cases list
// MASKA_panel_nerez_prestupy. The two must be changed together.
const Rows kRoof = {{"d_prestup20", 45},  {"d_prestup35", 46},  {"d_prestup50", 47},
                    {"d_prestup20o", 48}, {"d_prestup35o", 49}, {"d_prestup50o", 50}};
// Rows 110 and 111 are filled by kStainlessRows too, but no option is expected from them, so the
// numbering jumps from 3 to 6.
const Rows kRvqf = {{"d_prisl_rvqf_1", 107},
                    {"d_prisl_rvqf_2", 108},
                    {"d_prisl_rvqf_3", 109},
                    {"d_prisl_rvqf_6", 112},
                    {"d_prisl_rvqf_7", 113}};

// Merges the extra sets into a copy of the base. The insert keeps an entry that already exists, so
// a name repeated in a later set would keep its first row without any notice; the sets used here
// share no names. Pointers are passed because an initializer_list cannot hold references.
Rows with(Rows base, std::initializer_list<const Rows*> more) {
    for (const Rows* m : more) base.insert(m->begin(), m->end());
    return base;
}

class StainlessTest : public ConfigTest {
  protected:
    // The same click handler serves all the line buttons, and the button passed in decides the
    // line. The line is chosen first and the diameter second.
    void open(Control& button, const std::string& dn) {
        w.v_sys_RVQFClick(button);
        choose_dn(dn);
    }
    // Gives the name under which a module must be installed for this button, so a case needs to
    // state only its button.
    std::string line_of(Control& button) { return w.line_button(button)->line; }
};

// Covers the seven stainless lines with otherwise equal modules, so differences in the offer come
// from the line itself and not from gaps in the table.
TEST_F(StainlessTest, EveryLineOffersTheElementsOfItsRows) {
    const std::set<std::string> always = {
        "MASKA_panel_nerez_ukoncenie", "MASKA_panel_nerez_napojenie", "MASKA_panel_nerez_zalozenie",
        "MASKA_panel_nerez_kolena",    "MASKA_panel_nerez_redukcie",  "MASKA_Panel_bm_nerez"};
    // Works on a copy of the common panels, so one case's extra panels do not leak into the next.
    auto plus = [&](std::initializer_list<const char*> extra) {
        std::set<std::string> s = always;
        for (const char* e : extra) s.insert(e);
        return s;
    };
    // The column depends on both line and diameter: "160" is column 14 for BQX, 15 for RVQ and 16
    // for GMQ. Since the module is filled only in col, a lookup in a neighbouring column would
    // find no options and the case would fail.
    struct Case {
        Control& button;
        const char* dn;
        int col;
        Rows rows;
        std::set<std::string> groups;
    } cases[] = {
        {w.TL_bqx, "160", 14, with(common_rows(), {&kClamps, &kBqxOnly, &kRoof}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_prestupy",
               "MASKA_panel_nerez_rozne"})},
        {w.TL_bqxRAL, "180", 9, with(common_rows(), {&kClamps, &kBqxOnly, &kRoof}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_prestupy",
               "MASKA_panel_nerez_rozne"})},
        {w.TL_rvq, "160", 15, with(common_rows(), {&kClamps}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_rozne"})},
        {w.TL_GMQ, "160", 16, with(common_rows(), {&kClamps}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_rozne"})},
        {w.TL_GMQV, "100/150", 10, with(common_rows(), {&kClamps, &kRoof}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_prestupy",
               "MASKA_panel_nerez_rozne"})},
        // RVQM: no clamps; its accessories are configured but their panel is hidden.
        {w.TL_rvqm, "120/200", 10, common_rows(), always},
        {w.TL_rvqf, "160", 15, with(common_rows(), {&kClamps, &kRvqf}),
         plus({"MASKA_panel_nerez_ukotvenie", "MASKA_panel_nerez_rozne",
               "MASKA_panel_nerez_prisl_RVQF"})},
    };
    // The order of the cases matters a little, because the window is reused. RVQ follows BQX-RAL
    // and must lose the roof options, and RVQM follows GMQV and must lose the clamps as well.
    for (auto& k : cases) {
        SCOPED_TRACE(k.button.Name);
        ModuleFile m;
        m.options(kStainlessRows, {k.col});
        const std::string line = line_of(k.button);
        install(line, m);
        open(k.button, k.dn);
        activate();
        EXPECT_EQ(w.SPC_typ, "NEREZ");
        // Compares the options with their rows, while the next check compares the panels. Both are
        // needed, since on RVQM an accessory is expected as offered even though its panel stays
        // hidden.
        expect_offered(k.rows, k.col);
        EXPECT_EQ(shown_groups(), k.groups);
        // Count boxes of the shown groups follow their options.
        for (const MaskGroup& g : w.mask_groups()) {
            // Options in a hidden panel can be configured all the same, as on RVQM, so their boxes
            // are left out of the comparison.
            if (!g.panel->Visible) continue;
            for (Control* o : g.options) {
                Control* box = w.count_box_of(*o);
                // Options without a count box have nothing to compare. The three boxes named here
                // do not simply follow their option and get their own expectations after the loop.
                if (!box || box == &w.dCBnapojeni_pocet || box == &w.dCB_vynasaci_diel ||
                    box == &w.dcb_prisl_rvqf_7)
                    continue;
                EXPECT_EQ(box->Visible, o->Visible) << box->Name;
            }
        }
        EXPECT_FALSE(w.dcb_prisl_rvqf_7.Visible);
        // The option d_vynasaci_diel is offered on all seven lines, but its count box is shown
        // only where the number of parts is calculated, which is on the two BQX lines.
        EXPECT_EQ(w.dCB_vynasaci_diel.Visible, line == "BQX" || line == "BQX-RAL");
        EXPECT_EQ(w.dcb_predlzenie.Visible, line == "RVQ" || line == "RVQF");
        EXPECT_EQ(w.dcb_prisl_DLZ.Visible, line == "RVQF");
        EXPECT_FALSE(w.dCBnapojeni_pocet.Visible);
        EXPECT_FALSE(w.d_bezne_metre.Checked);
        EXPECT_FALSE(w.d_Kolena.Checked);
        EXPECT_FALSE(w.d_Redukcie.Checked);
        EXPECT_TRUE(w.d_prislusenstvo.Checked);
        EXPECT_EQ(w.d_prislusenstvo_RVQF.Checked, line == "RVQF");
        // The tick is checked only on lines that show the roof panel; on the others its state is
        // left open.
        if (w.MASKA_panel_nerez_prestupy.Visible) {
            EXPECT_FALSE(w.d_prestupy.Checked);
        }
        EXPECT_TRUE(fp.dialogs.shown.empty());
    }
}

// Both modules stay installed while the lines alternate. BQX with "160" reads column 14 and RVQF
// with "160" reads column 15, hence the two columns.
TEST_F(StainlessTest, GroupBoxesFollowTheCompleteAssembly) {
    ModuleFile m;
    m.options(kStainlessRows, {14, 15});
    install("BQX", m);
    install("RVQF", m);
    for (bool complete : {true, false}) {
        // Set before the line is opened, and tried as true and then false, so the second round
        // also proves that boxes ticked in the first are cleared again.
        w.CHB_kompl_dozstava.Checked = complete;
        open(w.TL_bqx, "160");
        activate();
        for (Control* box : {&w.d_zalozenie, &w.d_napojenie, &w.d_spony, &w.d_ukoncenie})
            EXPECT_EQ(box->Checked, complete) << box->Name;
        open(w.TL_rvqf, "160");
        activate();
        EXPECT_FALSE(w.d_spony.Checked) << "RVQF leaves its clamps to the user";
        EXPECT_EQ(w.d_napojenie.Checked, complete);
    }
}

// The count is the height divided by the distance, cut to a whole number. A height of 8 with a
// distance of 2,5 gives 3.2 and so 3 parts. Decimal commas are used in both the module and the
// height box.
TEST_F(StainlessTest, LoadBearingPartsFromTheDistanceBetweenThem) {
    struct Case {
        const char* d;
        const char* height;
        const char* before;
        const char* count;
        // Tells whether the run ticks the option, which happens only when the division gives at
        // least one part. With height 2 and distance 2,5 the result is 0.8, so the count box falls
        // back to 1 and the option stays unticked.
        bool ticked;
    } cases[] = {
        {"2,5", "8", "1", "3", true},    // 8 / 2,5 = 3.2
        {"2,5", "7,5", "1", "3", true},  // exactly 3
        {"1,2", "18", "1", "15", true},  // exactly 15, though 1,2 has no exact binary form
        {"2,5", "2", "4", "1", false},   // 0 pieces: not a positive count
        {"", "8", "5", "5", false},      // no distance: the count stays
        {"", "8", "0", "1", false},     {"", "8", "x", "1", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.d) + " " + k.height);
        ModuleFile m;
        m.options(kStainlessRows, {14});
        // Row 17 is the option itself. Its mark is "0", so a tick seen afterwards comes from the
        // calculated count and not from the module.
        m.mark(17, "0");
        // Row 83 holds the distance. An empty cell means that nothing is calculated: a positive
        // count already in the box is kept, while "0" or "x" is replaced by 1.
        m.put(83, 14, k.d);
        install("BQX", m);
        open(w.TL_bqx, "160");
        // The earlier count has to be in the box before the run, because the run decides whether
        // to keep or replace it. With a distance of 2,5 and height 8 the preset 1 becomes 3; with
        // no distance the preset 5 survives.
        w.dCB_vynasaci_diel.Text = k.before;
        w.SPC_CB_vyska.Text = k.height;
        w.SPC_aktivuj_prvky();
        EXPECT_EQ(w.dCB_vynasaci_diel.Text, k.count);
        EXPECT_EQ(w.d_vynasaci_diel.Checked, k.ticked);
        EXPECT_EQ(w.dimenz_D.Caption, k.d);
        EXPECT_TRUE(w.LA_zalozeni_t1.Visible);
        EXPECT_TRUE(w.dCB_vynasaci_diel.Visible);
    }
    // Other lines count no load-bearing parts.
    ModuleFile m;
    m.options(kStainlessRows, {15});
    // RVQ gets a distance as well, so the count of 1 and the hidden box and label follow from the
    // line and not from an empty cell.
    m.put(83, 15, "2,5");
    install("RVQ", m);
    open(w.TL_rvq, "160");
    activate();
    EXPECT_EQ(w.dCB_vynasaci_diel.Text, "1");
    EXPECT_FALSE(w.dCB_vynasaci_diel.Visible);
    EXPECT_FALSE(w.LA_zalozeni_t1.Visible);
}

// Same division as for the load-bearing parts, with the spacing from row 80, but a result of 0 is
// shown as "0" and not raised to 1: height 3 with spacing 4 gives 0.75, so 0 clamps and no tick.
TEST_F(StainlessTest, AdjustableClampsFromTheirSpacing) {
    struct Case {
        Control& button;
        const char* dn;
        int col;
        const char* spacing;
        const char* height;
        const char* count;
        bool ticked;
    } cases[] = {
        {w.TL_rvq, "160", 15, "4", "12", "3", false},  // RVQ keeps the module's mark
        {w.TL_GMQ, "160", 16, "4", "12", "3", true},
        {w.TL_bqx, "160", 14, "4", "3", "0", false},  // below the spacing
        {w.TL_bqx, "160", 14, "2,5", "8", "3", true},
        {w.TL_GMQ, "160", 16, "1,2", "18", "15", true},  // exactly 15
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.button.Name + " " + k.height);
        ModuleFile m;
        m.options(kStainlessRows, {k.col});
        // Row 41 is d_objimka_prestavitelna. With the mark "0", GMQ and BQX must tick it
        // themselves when the count is positive, while RVQ leaves it unticked even though it
        // counts 3.
        m.mark(41, "0");
        m.put(80, k.col, k.spacing);
        install(line_of(k.button), m);
        open(k.button, k.dn);
        activate(k.height);
        EXPECT_EQ(w.dCB_objimka_p.Text, k.count);
        EXPECT_EQ(w.dCB_objimka_p2.Text, k.count);
        // The spacing appears in the hint exactly as written in the module, decimal comma
        // included. Both clamp boxes get the same count and the same hint.
        const std::string hint = std::string("Doporučované každých ") + k.spacing + " m";
        EXPECT_EQ(w.dCB_objimka_p.Hint, hint);
        EXPECT_EQ(w.dCB_objimka_p2.Hint, hint);
        EXPECT_EQ(w.d_objimka_prestavitelna.Checked, k.ticked);
    }
}

// The angle picks a pair of options: 45 goes with d_prechod_jednoplast2 and 90 with
// d_prechod_jednoplast1.
TEST_F(StainlessTest, ConnectionAngleOnBqxChoosesTheTransition) {
    ModuleFile m;
    m.options(kStainlessRows, {14});
    install("BQX", m);
    open(w.TL_bqx, "160");
    w.PP_1rb45.SetChecked(true);
    activate();
    EXPECT_TRUE(w.d_napo45.Checked);
    EXPECT_TRUE(w.d_prechod_jednoplast2.Checked);
    EXPECT_FALSE(w.d_napo90.Checked);
    EXPECT_FALSE(w.d_prechod_jednoplast1.Checked);
    // The line is not opened again here, so the second run itself has to untick the 45° pair
    // before the 90° pair is the only one left.
    w.PP_1rb90.SetChecked(true);
    activate();
    EXPECT_TRUE(w.d_napo90.Checked && w.d_prechod_jednoplast1.Checked);
    EXPECT_FALSE(w.d_napo45.Checked || w.d_prechod_jednoplast2.Checked);
    EXPECT_EQ(w.dCB_dvierka.Text, "1");
    EXPECT_EQ(w.dCBnapojeni_pocet.Text, "1");
}

TEST_F(StainlessTest, RvqfLinerChoosesTheShortPipe) {
    ModuleFile m;
    // RVQF with diameter "150" reads column 14, unlike "160", which reads column 15. Column 15 is
    // for the RVQ line opened at the end.
    m.options(kStainlessRows, {14, 15});
    install("RVQF", m);
    open(w.TL_rvqf, "150");
    w.RadioButton1.SetChecked(true);
    activate();
    // The hint carries the code of the chosen cell, which makes the source row visible: row 9 with
    // RadioButton1 and row 6 with rrJP, both for the same control.
    EXPECT_EQ(w.dRura_250mm.Hint, kod(9, 14));
    w.rrJP.SetChecked(true);
    activate();
    EXPECT_EQ(w.dRura_250mm.Hint, kod(6, 14));
    EXPECT_TRUE(w.MASKA_panel_nerez_prisl_RVQF.Visible);
    EXPECT_TRUE(w.d_prislusenstvo_RVQF.Checked);
    EXPECT_EQ(w.dcb_prisl_DLZ.Top, w.d_prisl_rvqf_3.Top);
    EXPECT_EQ(w.dcb_predlzenie.Top, w.d_prechod_jednoplast1.Top - 2);

    // The next line unticks and hides the RVQF accessories.
    install("RVQ", m);
    open(w.TL_rvq, "160");
    activate();
    EXPECT_FALSE(w.MASKA_panel_nerez_prisl_RVQF.Visible);
    EXPECT_FALSE(w.d_prislusenstvo_RVQF.Checked);
}

// The single-wall liner takes the short pipe of row 6 once: an unknown code is reported
// once per run, as for every other option.
TEST_F(StainlessTest, RvqfReportsAnUnknownShortPipeOncePerRun) {
    ModuleFile m;
    m.options(kStainlessRows, {14});
    // The third argument names the codes that the database does not know, here the short pipe's
    // cell in row 6, column 14.
    install("RVQF", m, {kod(6, 14)});
    open(w.TL_rvqf, "150");
    w.rrJP.SetChecked(true);
    activate();
    // Two equal messages, which at one message per run stand for two runs up to this point.
    // Reading row 6 twice in a single run would lengthen the list and fail here. The parentheses
    // matter: they ask for two copies of the message.
    EXPECT_EQ(fp.dialogs.shown, (std::vector<std::string>(2, kod(6, 14) + " nenašiel v databáze")));
    EXPECT_FALSE(w.dRura_250mm.Visible);
}

TEST_F(StainlessTest, OptionsArePlacedOneUnderAnotherAndGroupHeightsFollow) {
    ModuleFile m;
    m.options(kStainlessRows, {14});
    m.clear(19, 14);  // no 45° connection: the next options move up
    install("BQX", m);
    open(w.TL_bqx, "160");
    activate();
    const int h = MaskPart::kOptionHeight;
    // The options stand in the order expected on screen, which is not the row order: d_spona250
    // from row 39 comes after d_spona74 from row 40, and drr1 to drr3 from rows 10 to 12 close the
    // accessories. The label's caption carries the height of the group.
    struct Group {
        std::vector<Control*> options;
        int start, gap;
        Control& label;
        int margin;
    } groups[] = {
        {{&w.dRura_250mm, &w.dRura_500mm, &w.dRura_1000mm}, 20, 3, w.LA_m_bm, 5},
        {{&w.d_miska1, &w.d_konzola, &w.d_konzola2, &w.d_vynasaci_diel, &w.d_jimkaflav,
          &w.d_miska_2},
         19,
         3,
         w.LA_m_zalozenie,
         2},
        {{&w.d_napo90, &w.d_dvierkovy_diel, &w.d_dvierka, &w.D_dvierka_zadna_cast,
          &w.d_prechod_jednoplast1, &w.d_prechod_jednoplast2, &w.d_predlz3},
         18,
         3,
         w.LA_m_napojenie,
         5},
        {{&w.d_spona90, &w.d_spona50, &w.d_spona74, &w.d_spona250, &w.d_objimka_kotviaca,
          &w.d_objimka_prestavitelna, &w.d_objimka_prestavitelna2},
         20,
         3,
         w.LA_m_spony,
         5},
        {{&w.d_prestup20, &w.d_prestup35, &w.d_prestup50, &w.d_prestup20o, &w.d_prestup35o,
          &w.d_prestup50o},
         20,
         3,
         w.LA_m_prestupi,
         5},
        {{&w.d_Meidinger, &w.d_Meidinger2, &w.d_kominove_ustie, &w.d_protidazdova_manzeta},
         20,
         3,
         w.LA_m_ukoncenie,
         5},
        {{&w.d_koleno90, &w.d_koleno45, &w.d_koleno30, &w.d_koleno90sko, &w.d_koleno90n,
          &w.d_koleno30n},
         20,
         3,
         w.LA_m_kolena,
         5},
        {{&w.d_rura_nastavitelna, &w.d_rura1000meranie, &w.d_uzaver_izo1, &w.d_uzaver_izo2,
          &w.d_prisl1, &w.d_prisl2, &w.d_prisl3, &w.d_prisl4, &w.d_prisl5, &w.d_prisl6, &w.drr1,
          &w.drr2, &w.drr3},
         20,
         3,
         w.LA_m_prisl,
         5},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.label.Name);
        for (size_t i = 0; i < g.options.size(); ++i) {
            // The position counts offered options only. In the connection group the first one is
            // at 18 + 3 = 21 and d_dvierkovy_diel follows at 21 + h, because the cleared d_napo45
            // takes no place.
            EXPECT_EQ(g.options[i]->Top, g.start + g.gap + static_cast<int>(i) * h)
                << g.options[i]->Name;
            EXPECT_EQ(g.options[i]->Left, 15);
            if (Control* box = w.count_box_of(*g.options[i])) {
                EXPECT_EQ(box->Top, g.options[i]->Top) << box->Name;
            }
        }
        // The gap above the first option is not part of the height. Three pipes give 20 + 3h + 5,
        // and the connection group with its seven remaining options gives 18 + 7h + 5.
        EXPECT_EQ(g.label.Caption,
                  std::to_string(g.start + static_cast<int>(g.options.size()) * h + g.margin));
    }
    EXPECT_EQ(w.LA_zalozeni_t1.Top, w.d_miska_2.Top + 12);
}

TEST_F(StainlessTest, ReductionSelectorsAreSetUpUnderTheReductions) {
    ModuleFile m;
    m.options(kStainlessRows, {14, 15});
    // Rows 4 and 5 supply the diameter text. BQX has both, giving "160/210", while RVQ has only
    // row 4, giving plain "160".
    m.put(4, 14, "160");
    m.put(5, 14, "210");
    m.put(4, 15, "160");
    install("BQX", m);
    install("RVQ", m);
    dn_list("BQX", {"160/210", "180/230"});
    dn_list("RVQ", {"150", "160"});
    inst.write("settings\\bqx red dn3.txt", {"130/180", "150/200"});
    // The blank before the dot belongs to the name. It is followed by the letter of the
    // manufacture, as in the R file, and by nothing when no manufacture is chosen.
    inst.write("settings\\rvq red dn3 .txt", {"bez"});
    inst.write("settings\\rvq red dn3 R.txt", {"R130"});
    // The two pictures have different heights, 80 and 60, so the resulting group height shows
    // which one was measured.
    inst.write_bmp("obr\\BQX red 1.jpg", 120, 80);
    inst.write_bmp("obr\\RVQ red 2.jpg", 100, 60);

    open(w.TL_bqx, "160");
    activate();
    // Lower edge of the seven reductions, by the same sum of start, options and margin as for the
    // other groups. All selector positions are offsets from it.
    const int p = 20 + 7 * MaskPart::kOptionHeight + 5;
    EXPECT_FALSE(w.dCB_LS.Visible);
    EXPECT_TRUE(w.dCB_RTYP.Visible);
    EXPECT_EQ(w.dCB_RTYP.Items, (std::vector<std::string>{"I", "II"}));
    EXPECT_EQ(w.dCB_RTYP.ItemIndex, -1);
    EXPECT_EQ(w.dCB_RTYP.Left, 15);
    EXPECT_EQ(w.dCB_RTYP.Top, p + 30);
    EXPECT_EQ(w.dR_DN1.Top, p + 60);
    EXPECT_EQ(w.dR_DN3.Top, p + 60);
    EXPECT_EQ(w.dR_DN1.Items, (std::vector<std::string>{"160/210", "180/230"}));
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"130/180", "150/200"}));
    EXPECT_EQ(w.dR_DN1.Text, "160/210");
    // The text is set to the module's diameter even though "160/210" is not among the items of
    // this list.
    EXPECT_EQ(w.dR_DN3.Text, "160/210");
    EXPECT_EQ(w.i_red1.Top, p + 80);
    EXPECT_EQ(w.i_red1.Height, 80);
    EXPECT_EQ(w.i_red1.Text, inst.folder + "obr\\BQX red 1.jpg");
    EXPECT_EQ(w.LA_m_redukcie.Caption, std::to_string(80 + p + 30));

    open(w.TL_rvq, "160");
    activate();
    EXPECT_TRUE(w.dCB_LS.Visible);
    // RVQ puts the manufacture and type selectors side by side at p + 5, so its diameter lists
    // stand 25 higher than on BQX. The group height is still the picture height plus p + 30.
    EXPECT_EQ(w.dCB_LS.Top, p + 5);
    EXPECT_EQ(w.dCB_RTYP.Items, (std::vector<std::string>{"I", "II", "III", "IV"}));
    EXPECT_EQ(w.dCB_RTYP.Top, p + 5);
    EXPECT_EQ(w.dCB_RTYP.Left, w.dCB_LS.Left + w.dCB_LS.Width + 5);
    EXPECT_EQ(w.dR_DN1.Top, p + 35);
    EXPECT_EQ(w.dR_DN1.Items, (std::vector<std::string>{"150", "160"}));
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"bez"})) << "no manufacture chosen";
    EXPECT_EQ(w.dR_DN1.Text, "160");
    EXPECT_EQ(w.dR_DN1.ItemIndex, 1);
    EXPECT_EQ(w.LA_m_redukcie.Caption, std::to_string(60 + p + 30));
    // The chosen manufacture is kept and picks its list.
    w.dCB_LS.ItemIndex = 0;
    // The leading R leads to the list "rvq red dn3 R.txt" in place of the one used without a
    // choice. The run keeps this text but resets the type selector, which is why its index is set
    // to 2 first and expected back at -1.
    w.dCB_LS.Text = "R - Lisovaná";
    w.dCB_RTYP.ItemIndex = 2;
    activate();
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"R130"}));
    EXPECT_EQ(w.dCB_LS.Text, "R - Lisovaná");
    EXPECT_EQ(w.dCB_RTYP.ItemIndex, -1);
}

}  // namespace
}  // namespace duno::testing
