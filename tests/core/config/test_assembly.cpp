/*
 * Checks how the ticked options of the mask become rows of the specification table, and how pieces
 * are then counted to fill the chimney height. A test collects catalogue lines with element,
 * writes and loads them under a product line with load, puts codes on mask options with offer, and
 * calls rebuild to fill and sort the table, which count and has then read. Elements must be added
 * before load, as load writes the file. The window keeps its ticks, texts and captions between the
 * cases of one test, so a loop has to set again whatever an earlier case may have changed.
 */
#include <gtest/gtest.h>
#include <map>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/user_input.h"
#include "bom/bom_rows.h"
#include "support/fakes.h"

namespace duno {
namespace {

// A catalogue of hand-made elements and a mask whose options the tests offer directly, so
// each case shows one rule of the rebuild or of the running metres.
class AssemblyTest : public ::testing::Test {
  protected:
    // The settings file is written after FormCreate and therefore loaded explicitly. It names the
    // codes which the rebuild adds or treats specially without a mask option, such as MA and MB
    // for the collar. The plain elements have no lengths, so they add nothing to the running
    // metres.
    AssemblyTest() {
        w.FormCreate(inst.folder, {}, "");
        inst.write("settings\\instalacia.txt",
                   {"prvok_k_manzete_A=MA", "prvok_k_manzete_B=MB", "prvok_prislusenstva_LUXA=LX",
                    "dvojprieduch_prvky_AB=S1;S2", "dvojprieduch_prvok_AB_250=S2",
                    "kombinovany_prvky_prieduchu_B=KB"});
        program.nastavenia_instalacie.load();
        for (const char* code : {"MA", "MB", "LX", "K1", "K2", "VD", "DV1", "DV2", "P3", "P4",
                                 "N90", "N45", "SP50", "SP90", "SP74", "ROOF", "COLLAR", "MEI"})
            element(code, {});
    }

    // One catalogue line: field 3 the code, 8 the name, 16 the price, plus the given fields.
    void element(const std::string& code, std::map<int, std::string> fields) {
        // The line is fixed when the element is added, not when it is loaded. An element added
        // while no line is open gets "SYS" and keeps it under every later load; the rebuild still
        // finds it by its code.
        fields[1] = w.otvoreny_system.empty() ? "SYS" : w.otvoreny_system;
        fields[3] = code;
        fields[8] = "Prvok " + code;
        if (!fields.count(16)) fields[16] = "10";
        std::string line;
        // Writes thirty fields, each closed by a semicolon, with the absent ones left empty. Field
        // numbers count from 1, so a length in field 28 or below always has its place.
        for (int f = 1; f <= 30; ++f) line += (fields.count(f) ? fields[f] : "") + ";";
        catalogue.push_back(line);
    }
    // Opens a line of the given type and replaces the catalogue file with the title line and
    // everything collected so far. It can be called again within a test, but it does not untick
    // options, so those of the previous case stay offered.
    void load(const std::string& line, const std::string& typ) {
        w.otvoreny_system = line;
        w.SPC_typ = typ;
        std::vector<std::string> lines{"SYSTEM;;KOD;"};
        lines.insert(lines.end(), catalogue.begin(), catalogue.end());
        inst.write("settings\\databaza.csv", lines);
        program.Databaza1.TL_nacitaj_databazuClick();
    }
    // Puts an option into the state that the mask generation would give it: visible, enabled and
    // with the element code in its Hint. The rebuild takes the code from there, so any option can
    // carry any element.
    static void offer(Control& option, const std::string& code, bool ticked = true) {
        option.Visible = true;
        option.Enabled = true;
        option.Hint = code;
        option.SetChecked(ticked);
    }
    // The height goes in first because the rebuild computes the running metres from it. It is text
    // in metres with a decimal comma, such as "4,2".
    void rebuild(const std::string& height = "8") {
        w.SPC_CB_vyska.Text = height;
        w.spc_MaskaToSPEC();
        w.Utriedit_tabulku_specifikacie();
    }
    // Gives 0 when the code has no row, so a count of 0 alone does not show whether a row is
    // there; has answers that.
    int count(const std::string& code) { return Pocet_prvku(w.Tabulka_specifikacie, code); }
    bool has(const std::string& code) { return Riadok_prvku(w.Tabulka_specifikacie, code) > 0; }

    testing::TempInstallation inst;
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& w = program.DUNO_systems;
    // Grows with each call of element and is written out in full by each load. A test that needs
    // another element per case has to cut it back itself.
    std::vector<std::string> catalogue;
};

TEST_F(AssemblyTest, LoadBearingPartAddsBracketsOnBqxOnly) {
    for (const char* line : {"BQX", "RVQ"}) {
        load(line, "NEREZ");
        offer(w.d_konzola, "K1");
        offer(w.d_vynasaci_diel, "VD");
        w.dCB_vynasaci_diel.Text = "3";
        rebuild();
        // On BQX the three load-bearing parts come on top of the bracket's own piece, 1 + 3 = 4.
        // On RVQ the bracket stays at 1.
        EXPECT_EQ(count("K1"), std::string(line) == "BQX" ? 4 : 1) << line;
        EXPECT_EQ(count("VD"), 3) << line;
    }
}

TEST_F(AssemblyTest, KamirDoorsGetOneMoreWithTheSecondOrThirdCondensateSolution) {
    load("KAMIR", "KERAMIKA");
    offer(w.d_dvierka, "DV1");
    offer(w.d_dvierka2, "DV2");
    w.dCB_dvierka.Text = "1";
    w.dCB_dvierka2.Text = "1";
    struct Case {
        Control* solution;
        int doors;
    } cases[] = {{&w.rb_zal2, 2}, {&w.rb_zal3, 2}, {&w.rb_zal1, 1}};
    // Each turn ticks only the next solution. rb_zal1 comes last and expects the typed count of 1,
    // so ticking it must also release the solution before it.
    for (const auto& c : cases) {
        c.solution->SetChecked(true);
        rebuild();
        EXPECT_EQ(count("DV1"), c.doors) << c.solution->Name;
        EXPECT_EQ(count("DV2"), c.doors) << c.solution->Name;
    }
    w.rb_zal2.SetChecked(true);
    w.dCB_dvierka.Text = "x";
    rebuild();
    EXPECT_FALSE(has("DV1")) << "a count that is not a whole number skips the doors";
}

TEST_F(AssemblyTest, KamirDoorCountsAreReadAsWholeNumbers) {
    load("KAMIR", "KERAMIKA");
    offer(w.d_dvierka, "DV1");
    offer(w.d_dvierka2, "DV2");
    w.rb_zal2.SetChecked(true);
    struct Case {
        const char *d1, *d2;
        // The expected values are the typed counts plus one, since rb_zal2 is ticked: "00" gives 1
        // and "+1" gives 2. A text that is not a whole number, or is too large as "2147483648" is,
        // drops both doors even when the other text is good.
        int doors1, doors2;  // 0: the doors are skipped
    } cases[] = {
        {"00", "1", 1, 2},         {"+1", "-0", 2, 1},         {"2", "3", 3, 4},
        {"", "1", 0, 0},           {"1", "1,0", 0, 0},         {"1 ", "1", 0, 0},
        {"2147483648", "1", 0, 0}, {"2147483647", "1", -1, 2},  // one more than the largest count
                                                                // still gives a row
    };
    for (const auto& c : cases) {
        w.dCB_dvierka.Text = c.d1;
        w.dCB_dvierka2.Text = c.d2;
        rebuild();
        const std::string label = std::string("'") + c.d1 + "' '" + c.d2 + "'";
        // A negative expectation means that only the row is checked. 2147483647 + 1 does not fit
        // an int, so no count is compared.
        if (c.doors1 < 0) {
            EXPECT_TRUE(has("DV1")) << label;
        } else {
            EXPECT_EQ(has("DV1"), c.doors1 > 0) << label;
            EXPECT_EQ(count("DV1"), c.doors1) << label;
        }
        EXPECT_EQ(count("DV2"), c.doors2) << label;
    }
}

TEST_F(AssemblyTest, HiddenTestButtonsRunTheGenerationAndTheRebuild) {
    // The activation keeps the accessory group of ZENTA LUXA ticked, whose fixed accessory
    // is missing from the catalogue here: every rebuild reports it once.
    load("ZENTA LUXA", "KERAMIKA");
    // The missing code serves as a counter: each rebuild shows one message, so the number of
    // dialogs tells how many rebuilds a button has run.
    program.nastavenia_instalacie.set("prvok_prislusenstva_LUXA", "MISSING");
    w.d_prislusenstvo.SetChecked(true);
    offer(w.d_dvierka, "DV1");
    w.dCB_dvierka.Text = "2";
    w.d_napojenie.SetChecked(true);
    EXPECT_EQ(w.Button5.Caption, "Tlacitdlo pre vygener MASKY");
    EXPECT_EQ(w.Button3.Caption, "predanie masky CP");
    EXPECT_FALSE(w.Button5.Visible);
    EXPECT_FALSE(w.Button3.Visible);

    user_click(w.Button3);
    EXPECT_EQ(count("DV1"), 2) << "the rebuild alone";
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{"MISSING  nenašiel!"});
    EXPECT_TRUE(w.Panel_zakladne_nastavenia.Visible) << "the rebuild does not switch panels";

    // Both the diameter and the height must be filled in. With either one empty the button does
    // nothing: no rebuild, no change of panel, no new height.
    struct Case {
        const char *din, *height;
        bool runs;
    } cases[] = {{"", "8", false}, {"150", "", false}, {"150", "8", true}};
    for (const auto& c : cases) {
        fp.dialogs.shown.clear();
        w.Panel_zakladne_nastavenia.Visible = true;
        w.SPC_CB_din.Text = c.din;
        w.SPC_CB_vyska.Text = c.height;
        // The "3" is a marker that differs from the height of 8, so an untouched caption can be
        // told from one that was written.
        w.SPC_vyska_pozadovana.Caption = "3";
        user_click(w.Button5);
        EXPECT_EQ(w.Panel_zakladne_nastavenia.Visible, !c.runs) << c.din << "/" << c.height;
        EXPECT_EQ(w.SPC_vyska_pozadovana.Caption, c.runs ? c.height : "3");
        // Four rebuilds, each reporting the missing code once.
        EXPECT_EQ(fp.dialogs.shown.size(), c.runs ? 4u : 0u);
    }
    EXPECT_NE(inst.bytes("settings\\lo_ev.txt").find(" : vygenerovanie kominovej zostavy"),
              std::string::npos);
}

TEST_F(AssemblyTest, ExtensionsFollowTheConnectionCount) {
    struct Case {
        const char* line;
        int p3, p4, n90;
    } cases[] = {{"FLAV", 3, 1, 3}, {"ZENTA-FLAV", 1, 3, 1}};
    // On FLAV the third extension and the 90 degree connection follow the three connections and
    // the fourth extension stays at 1; on ZENTA-FLAV it is the reverse.
    for (const auto& c : cases) {
        load(c.line, "KERAMIKA");
        offer(w.d_predlz3, "P3");
        offer(w.d_predlz4, "P4");
        offer(w.d_napo90, "N90");
        w.dCBnapojeni_pocet.Text = "3";
        rebuild();
        EXPECT_EQ(count("P3"), c.p3) << c.line;
        EXPECT_EQ(count("P4"), c.p4) << c.line;
        EXPECT_EQ(count("N90"), c.n90) << c.line;
    }
}

TEST_F(AssemblyTest, ClampsExcludeEachOtherAndTheChosenOneFillsTheClampSlot) {
    load("RVQ", "NEREZ");
    offer(w.d_spona50, "SP50");
    // The other two clamps start ticked together, a state the click has to resolve. It ticks SP90,
    // releases both and puts its code into BM_p4.
    offer(w.d_spona90, "SP90", false);
    offer(w.d_spona74, "SP74");
    user_click(w.d_spona90);
    EXPECT_TRUE(w.d_spona90.Checked);
    EXPECT_FALSE(w.d_spona50.Checked);
    EXPECT_FALSE(w.d_spona74.Checked);
    EXPECT_EQ(w.BM_p4.Text, "SP90");
    user_click(w.d_spona90);
    EXPECT_FALSE(w.d_spona90.Checked);
    EXPECT_FALSE(w.d_spona50.Checked) << "unticking changes nothing else";
    EXPECT_FALSE(w.d_spona74.Checked);
    EXPECT_EQ(w.BM_p4.Text, "");
}

TEST_F(AssemblyTest, RoofPenetrationTicksTheRainCollarOnBqxOnly) {
    for (const char* line : {"BQX", "RVQ"}) {
        load(line, "NEREZ");
        offer(w.d_prestup20, "ROOF", false);
        offer(w.d_prestup35, "ROOF", false);
        // Offered again without a tick for each line, so the collar that BQX ticked does not carry
        // over into the RVQ case.
        offer(w.d_protidazdova_manzeta, "COLLAR", false);
        user_click(w.d_prestup35);
        EXPECT_EQ(w.d_protidazdova_manzeta.Checked, std::string(line) == "BQX") << line;
        // No rebuild is called here: the click on the mask option has already renewed the table.
        EXPECT_EQ(has("COLLAR"), std::string(line) == "BQX") << line;
    }
}

TEST_F(AssemblyTest, ConnectionAnglesCarryTheirInsulationAndTheBqxTransitions) {
    load("BQX", "NEREZ");
    offer(w.d_napo90, "N90");
    offer(w.d_napo45, "N45", false);
    offer(w.d_izo_z90, "N90");
    offer(w.d_prechod_jednoplast1, "K1");
    offer(w.d_prechod_jednoplast2, "K2", false);
    // One click moves three pairs at once: the connection from 90 to 45, the insulation with it,
    // and the transition from the first to the second. The table follows, so K2 is in and K1 is
    // out.
    user_click(w.d_napo45);
    EXPECT_FALSE(w.d_napo90.Checked);
    EXPECT_TRUE(w.d_izo_z45.Checked);
    EXPECT_FALSE(w.d_izo_z90.Checked);
    EXPECT_FALSE(w.d_prechod_jednoplast1.Checked);
    EXPECT_TRUE(w.d_prechod_jednoplast2.Checked);
    EXPECT_TRUE(has("K2"));
    EXPECT_FALSE(has("K1"));
}

TEST_F(AssemblyTest, AssemblyNames) {
    struct Case {
        const char* line;
        const char* typ;
        const char* dn1;
        const char* dn2;
        bool twoFlues, shaft;
        const char* name;
    } cases[] = {
        {"BQX-RAL", "NEREZ", "200", "", false, false, "BQX-RAL 7016 antracit DN200"},
        {"RVQ", "NEREZ", "150", "", false, false, "RVQ 150"},
        {"ZENTA", "KERAMIKA", "180", "180", true, false, "ZENTA 180180"},
        {"ZENTA", "KERAMIKA", "160", "", false, true, "ZENTA 160  s vetracou šachtou"},
        {"KAMIR", "KERAMIKA", "120", "160", true, false, "KAMIR 120/120-160/160"},
        {"KAMIR", "KERAMIKA", "160", "", false, false, "KAMIR 160/160"},
    };
    for (const auto& c : cases) {
        load(c.line, c.typ);
        // The colour is set in every case but enters only the BQX-RAL name.
        w.SPC_CB_farbaRAL.Text = "7016 antracit";
        w.SPC_DN1.Caption = c.dn1;
        w.SPC_DN2.Caption = c.dn2;
        w.dvojprieduch = c.twoFlues;
        w.vetracia_sachta = c.shaft;
        // The rebuild also writes the name. Two ZENTA flues are joined without a separator, "180"
        // and "180" giving "180180", while KAMIR writes each diameter twice and joins two flues
        // with a dash.
        rebuild();
        EXPECT_EQ(w.SPC_meno_specifikacie.Text, c.name);
    }
}

TEST_F(AssemblyTest, CollarAccessoriesNeedTheTickedTopGroup) {
    struct Case {
        const char* line;
        bool topGroup;
        const char* expected;  // the accessory that must be in, or nullptr for none
    } cases[] = {
        {"ZENTA", true, "MA"}, {"FLAV", true, "MA"},      {"BRIO VELOR", true, "MA"},
        {"BRIO", true, "MB"},  {"ZENTA", false, nullptr}, {"RVQ", true, nullptr},
    };
    // Collar and accessories group are ticked in every case, so the outcome depends only on the
    // line and the top group. MA and MB are the codes set for the collar in the settings file; RVQ
    // gets neither.
    for (const auto& c : cases) {
        load(c.line, std::string(c.line) == "RVQ" ? "NEREZ" : "KERAMIKA");
        offer(w.d_protidazdova_manzeta, "COLLAR");
        w.d_ukoncenie.SetChecked(c.topGroup);
        w.d_prislusenstvo.SetChecked(true);
        rebuild();
        EXPECT_EQ(has("MA"), c.expected && std::string(c.expected) == "MA") << c.line;
        EXPECT_EQ(has("MB"), c.expected && std::string(c.expected) == "MB") << c.line;
    }
    load("ZENTA LUXA", "KERAMIKA");
    // The accessories group is still ticked from the loop, and only the collar is taken away.
    w.d_protidazdova_manzeta.SetChecked(false);
    rebuild();
    EXPECT_EQ(count("LX"), 1) << "the LUXA accessory comes with the accessories group alone";
    w.d_prislusenstvo.SetChecked(false);
    rebuild();
    EXPECT_FALSE(has("LX"));
}

TEST_F(AssemblyTest, MaskClickRestoresTheCountsAfterGridEdits) {
    load("RVQ", "NEREZ");
    offer(w.d_dvierka, "DV1");
    w.dCB_dvierka.Text = "2";
    offer(w.d_Meidinger, "MEI", false);
    rebuild();
    ASSERT_EQ(count("DV1"), 2);
    // The edit by hand lasts only until the next click on the mask, which builds the rows anew
    // from the mask texts: 9 becomes 2 again although the clicked option has nothing to do with
    // the doors.
    Nastav_pocet_prvku(w.Tabulka_specifikacie, "DV1", "9");
    user_click(w.d_Meidinger);
    EXPECT_EQ(count("DV1"), 2);
    EXPECT_EQ(count("MEI"), 1);
}

class RunningMetresTest : public AssemblyTest {};

// Field 22 is the length in millimetres. At 8 m the other element leaves 7700, 7300 or 7500 mm to
// fill: eight long pipes, seven long pipes, or seven long and one short.
TEST_F(RunningMetresTest, StainlessPipesFillTheHeightAndASecondRunAddsNothing) {
    element("P1000", {{22, "1000"}});
    element("P500", {{22, "500"}});
    struct Case {
        const char* other;
        int p1000, p500;
    } cases[] = {{"300", 8, 0}, {"700", 7, 0}, {"500", 7, 1}};
    const size_t withoutOther = catalogue.size();
    for (const auto& c : cases) {
        catalogue.resize(withoutOther);  // each case has its own other element
        element("X", {{22, c.other}});
        load("RVQ", "NEREZ");
        offer(w.dRura_1000mm, "P1000");
        offer(w.dRura_500mm, "P500");
        offer(w.d_dvierka, "X");
        w.dCB_dvierka.Text = "1";
        rebuild();
        EXPECT_EQ(count("P1000"), c.p1000) << c.other;
        EXPECT_EQ(count("P500"), c.p500) << c.other;
        EXPECT_EQ(has("P500"), c.p500 > 0) << "a pipe row without pieces is removed";
        // The table already holds the pipes of the first run. With the 300 mm element the stack
        // stands at 8300 of 8000 mm, and the second run must neither add nor remove a piece.
        w.Prepocet_bezne_metre();
        EXPECT_EQ(count("P1000"), c.p1000) << "second run, " << c.other;
    }
    // The table is still that of the last case, with the 500 mm element: 9000 - 500 = 8500 mm, so
    // eight long pipes and one short.
    w.SPC_CB_vyska.Text = "9";
    w.Prepocet_bezne_metre();
    EXPECT_EQ(count("P1000"), 8) << "a greater height adds the difference";
    EXPECT_EQ(count("P500"), 1);
}

TEST_F(RunningMetresTest, RvqfClampsBalanceTheMarkedElementsPlusOne) {
    element("S4A", {{28, "s"}});
    element("S4B", {{28, "s"}});
    element("O1", {{28, "o"}});
    load("RVQF", "NEREZ");
    offer(w.d_koleno90, "S4A");
    offer(w.d_koleno45, "S4B");
    offer(w.d_koleno30, "O1");
    w.dCB_kol90.Text = "4";
    w.dCB_kol45.Text = "4";
    w.dCB_kol30.Text = "1";
    offer(w.d_spona90, "SP90");
    rebuild();
    // Elements marked "s" add and those marked "o" subtract: 4 + 4 - 1 + 1 = 8.
    EXPECT_EQ(count("SP90"), 8);
}

TEST_F(RunningMetresTest, CeramicBlocks) {
    element("BL", {{24, "333"}});
    element("BASE", {{24, "200"}});
    element("R1000", {{25, "1000"}});
    struct Case {
        const char* line;
        const char* height;
        bool base, prisl2;
        // ZENTA divides the height by 335 and rounds: 24500 / 335 = 73,1 gives 73 and 25000 / 335
        // = 74,6 gives 75. A ticked d_prisl2 changes the divisor to 343, and a ticked d_tvarXX
        // raises the 12 blocks at 4 m to 13. ZENTA LUXA divides by 250, although the block's own
        // field says 333: 5000 / 250 = 20.
        int blocks;
    } cases[] = {
        {"ZENTA", "4", false, false, 12},      {"ZENTA", "4", true, false, 13},
        {"ZENTA", "24,5", false, false, 73},   {"ZENTA", "25", false, false, 75},
        {"ZENTA", "4,2", false, false, 13},  // Round(4200 / 335)
        {"ZENTA", "8", false, true, 23},     // Round(8000 / 343)
        {"ZENTA LUXA", "5", false, false, 20},
    };
    for (const auto& c : cases) {
        load(c.line, "KERAMIKA");
        offer(w.dRura_250mm, "BL");
        offer(w.d_tvarXX, "BASE", c.base);
        offer(w.d_prisl2, "MA", c.prisl2);
        rebuild(c.height);
        EXPECT_EQ(count("BL"), c.blocks) << c.line << " " << c.height << (c.base ? " base" : "");
    }
}

TEST_F(RunningMetresTest, BlocksCountAgainstTheOtherBlockHeight) {
    element("BL", {{24, "333"}});
    element("BASE", {{24, "200"}});
    element("BASE5", {{24, "500"}});
    element("R1000", {{25, "1000"}});
    load("ZENTA", "KERAMIKA");
    offer(w.dRura_250mm, "BL");
    // On this option the 200 mm are taken off the height before dividing. Without them the same
    // 4,2 m needs 13 blocks, as in the test above.
    offer(w.d_miska1, "BASE");
    rebuild("4,2");
    EXPECT_EQ(count("BL"), 12) << "Round((4200 - 200) / 335)";

    load("ZENTA LUXA", "KERAMIKA");
    offer(w.dRura_250mm, "BL");
    offer(w.d_miska1, "BASE5");
    // The 1000 mm piece has its length in field 25 and the blocks have theirs in field 24, so each
    // is counted by its own rule: 5000 / 1020 = 4,9 is cut to 4, plus one makes 5.
    offer(w.dRura_1000mm, "R1000");
    rebuild("5");
    EXPECT_EQ(count("BL"), 18) << "Round(4500 / 250)";
    EXPECT_EQ(count("R1000"), 5) << "cut(5000 / 1020) + 1";
}

// Heights ending in ",5" get the 500 mm pieces from the mask; the 1000 mm pieces then cover
// the whole metres only. Other heights round to the nearest metre, halves to even.
TEST_F(RunningMetresTest, KamirHeightCountsCoverTheWholeMetresOfHalfMetreHeights) {
    element("KL", {{25, "1000"}});
    element("KI", {{26, "1000"}});
    // The text decides, not the value: "7,5" ends in ",5" and gives 7, while "7,50" is rounded as
    // 7500 mm and gives 8. "5,5" and "9,5" tell the two rules apart as well, since rounding halves
    // to even would give 6 and 10.
    struct Case {
        const char* height;
        int x;
    } cases[] = {{"5,5", 5}, {"6,5", 6},  {"7,5", 7}, {"9,5", 9}, {"4,5", 4},
                 {"8", 8},   {"7,50", 8}, {"7,7", 8}, {"7,3", 7}};
    for (const auto& c : cases) {
        load("KAMIR", "KERAMIKA");
        offer(w.dRura_1000mm, "KL");
        offer(w.d_izo2, "KI");
        rebuild(c.height);
        EXPECT_EQ(count("KL"), c.x) << c.height;
        EXPECT_EQ(count("KI"), c.x) << c.height;
    }
}

TEST_F(RunningMetresTest, TwoFlueZentaCountsItsLinerAgainstTwiceTheHeight) {
    element("LN", {{6, "180"}, {22, "1000"}});
    element("OTHER", {{6, "200"}, {22, "700"}});
    load("ZENTA", "KERAMIKA");
    w.SPC_DN1.Caption = "180";
    w.SPC_DN2.Caption = "180";
    offer(w.dRura_500mm, "LN");
    offer(w.d_miska1, "OTHER");
    rebuild("8");
    // (2 x 8000 - 0) div 2 = 8000 -> 8 pieces, written twice; the 200 mm element counts in
    // no stack of these flues.
    EXPECT_EQ(count("LN"), 16);
    const int r = Riadok_prvku(w.Tabulka_specifikacie, "OTHER");
    // The length cell is cleared to 0, so the 700 mm of the foreign diameter are not taken off the
    // 16000 mm.
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(bom::kDlzka, r), "0");
}

TEST_F(RunningMetresTest, FlueSeparationOfSharedElements) {
    element("S1", {{22, "333"}, {23, "333"}});
    element("S2", {{22, "333"}, {23, "333"}});
    element("F1", {{6, "140"}, {7, "200"}, {22, "333"}, {23, "333"}});
    load("ZENTA", "KERAMIKA");
    StringGrid& g = w.Tabulka_specifikacie;
    // The rows are put straight into the table, without the mask or a rebuild, so only the split
    // of the heights acts on them.
    for (const char* code : {"S1", "S2", "F1"}) w.Pridaj_prvok_do_specifikacie(g, code, "1");
    auto ab = [&](const char* code) {
        int r = Riadok_prvku(g, code);
        return g.Cell(bom::kDlzka, r) + "/" + g.Cell(bom::kAB, r);
    };
    // With equal flues the shared S1 gets 150 for each. F1 belongs to the pair 140 and 200, so it
    // counts in neither flue and both cells become 0.
    w.Rozdel_vysky_dvoch_prieduchov("160", "160");
    EXPECT_EQ(ab("S1"), "150/150");
    EXPECT_EQ(ab("F1"), "0/0");
    // With unequal flues S1 gets 75 for each, but S2 is the code named in
    // dvojprieduch_prvok_AB_250 and gets 250.
    w.Rozdel_vysky_dvoch_prieduchov("140", "200");
    EXPECT_EQ(ab("S1"), "75/75");
    EXPECT_EQ(ab("S2"), "250/250");
    // Works on the cells left by the call before, so the expected 75 is that earlier result and
    // not a new one.
    w.Rozdel_vysky_dvoch_prieduchov("140", "");
    EXPECT_EQ(ab("S1"), "75/75") << "one flue: shared elements keep their values";
}

}  // namespace
}  // namespace duno
