// Reduction selectors of the BQX and RVQ lines, the length boxes and the roof-part heights.
#include <fstream>

#include "base/user_input.h"
#include "config/dn_columns.h"
#include "config_fixture.h"

namespace duno::testing {
namespace {

class ReductionTest : public ConfigTest {
  protected:
    ReductionTest() {
        program.nastavenia_instalacie.set("predpona_redukcie_BQX", "RBQ");
        program.nastavenia_instalacie.set("predpona_redukcie_RVQ", "RV");
    }

    // A line whose module names d_red1, the single-wall transitions and the RVQF accessory
    // in the column of `dn`, plus these reduction elements in the catalogue, in this order.
    void install_line(const std::string& line, const std::string& dn,
                      const std::vector<std::string>& reductions, const std::string& dn2 = "") {
        col = dn_column(line, dn);
        ASSERT_NE(col, 0) << line << " " << dn;
        ModuleFile m;
        m.put(4, col, dn);
        if (!dn2.empty()) m.put(5, col, dn2);
        m.options({6, 7, 8, 27, 28, 29, 92, 109, 111}, {col});
        install(line, m);
        std::vector<std::string> lines;
        for (const auto& c : known)
            lines.push_back("SYS;;" + c + ";;;DN " + c + ";;" + nazov(c) + ";");
        for (const auto& r : reductions)
            lines.push_back(line + ";;" + r + ";;;;;" + nazov(r) + ";");
        inst.write("settings\\databaza.csv", lines);
        dn_list(line, {dn});
        w.v_sys_RVQFClick(line == "BQX" ? w.TL_bqx : line == "RVQ" ? w.TL_rvq : w.TL_rvqf);
        choose_dn(dn);
        activate();
    }
    // The user picks from the selectors: type, from and to.
    void choose(const std::string& type, const std::string& from, const std::string& to) {
        w.dCB_RTYP.Text = type;
        w.dR_DN1.Text = from;
        w.dR_DN3.Text = to;
        w.dR_DN1Click(w.dR_DN3);
    }
    void expect_offer(const std::string& code, const std::string& caption) {
        EXPECT_EQ(w.d_red1.Hint, code);
        EXPECT_EQ(w.d_red1.Caption, caption);
        EXPECT_TRUE(w.d_red1.Visible && w.d_red1.Enabled);
        EXPECT_TRUE(w.dCB_red1.Visible);
    }
    void expect_hidden() {
        EXPECT_EQ(w.d_red1.Hint, "");
        EXPECT_EQ(w.d_red1.Caption, "");
        EXPECT_FALSE(w.d_red1.Visible || w.d_red1.Enabled || w.dCB_red1.Visible);
    }

    std::string count_in_grid(const std::string& code) {
        const StringGrid& g = w.Tabulka_specifikacie;
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.Cell(1, r) == code) return g.Cell(3, r);
        return "";
    }

    int col = 0;
};

TEST_F(ReductionTest, BqxTakesTheWantedCodeOrTheFirstSubstitute) {
    install_line("BQX", "150",
                 {"RBQ160/210/180/230 - II", "RBQ200/250/180/230 - I", "RBQ140/190/180/230 - I",
                  "RBQ100/150/225/275 - I", "RBQ225/275/130/180 - I", "RBQ150/200/130/180 - I",
                  "RBQ150/200/160/210 - II"},
                 "200");
    fp.dialogs.shown.clear();
    struct Case {
        const char *type, *from, *to, *code;
    } cases[] = {
        // 150 < 180: the to-diameter at character 12, type I; the first match wins.
        {"I", "150/200", "180/230", "RBQ200/250/180/230 - I"},
        // 225 >= 150: the from-diameter at character 4 (RBQ100/150/225/275 has it at 12).
        {"I", "225/275", "150/200", "RBQ225/275/130/180 - I"},
        // Equal diameters search at character 4 too.
        {"I", "150/200", "150/200", "RBQ150/200/130/180 - I"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " -> " + k.to);
        const std::string wanted = std::string("RBQ") + k.from + "/" + k.to + " - " + k.type;
        choose(k.type, k.from, k.to);
        EXPECT_EQ(w.i_red1.Hint, wanted);
        expect_offer(k.code, nazov(k.code) + " " + wanted);
    }
    // The wanted code itself.
    choose("II", "150/200", "160/210");
    expect_offer("RBQ150/200/160/210 - II",
                 nazov("RBQ150/200/160/210 - II") + " RBQ150/200/160/210 - II");
    // Neither the code nor a substitute: hidden, no message.
    choose("II", "150/200", "450/500");
    expect_hidden();
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(ReductionTest, BqxDiameterThatIsNoNumberStopsTheChoice) {
    install_line("BQX", "150", {"RBQ150/200/160/210 - I", "RBQabc/def/160/210 - I"}, "200");
    choose("I", "150/200", "160/210");
    fp.dialogs.shown.clear();
    struct Case {
        const char *from, *to, *message;
    } cases[] = {
        {"150/200", "abc/def", "'abc' nie je platné celé číslo."},
        {"150/200", "15", "'15' nie je platné celé číslo."},
        {"x50/200", "160/210 ", "'x50' nie je platné celé číslo."},
        {"150/200", "", "'' nie je platné celé číslo."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " -> " + k.to);
        choose("I", k.from, k.to);
        EXPECT_EQ(fp.dialogs.shown, (std::vector<std::string>{k.message}));
        fp.dialogs.shown.clear();
        EXPECT_EQ(w.i_red1.Hint, std::string("RBQ") + k.from + "/" + k.to + " - I");
        // The rest of the choice is skipped: d_red1 keeps the last choice.
        expect_offer("RBQ150/200/160/210 - I",
                     nazov("RBQ150/200/160/210 - I") + " RBQ150/200/160/210 - I");
    }
    // A text that is no number does not matter while the wanted code exists.
    choose("I", "abc/def", "160/210");
    EXPECT_TRUE(fp.dialogs.shown.empty());
    expect_offer("RBQabc/def/160/210 - I",
                 nazov("RBQabc/def/160/210 - I") + " RBQabc/def/160/210 - I");
}

TEST_F(ReductionTest, RvqTakesTheExactCodeOnlyAndTheManufacturePicksTheList) {
    inst.write("settings\\rvq red dn3 .txt", {"130", "160"});
    inst.write("settings\\rvq red dn3 S.txt", {"300", "350"});
    install_line("RVQ", "150", {"RV150/130 - II", "RV160/130 - II", "RV150/300 - I"});
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"130", "160"}))
        << "no manufacture: the list without a letter";
    EXPECT_EQ(w.dR_DN1.Text, "150");

    choose("II", "150", "130");
    EXPECT_EQ(w.i_red1.Hint, "RV150/130 - II");
    expect_offer("RV150/130 - II", nazov("RV150/130 - II") + " RV150/130 - II");
    choose("II", "140", "130");
    expect_hidden();
    EXPECT_EQ(w.i_red1.Hint, "RV140/130 - II");
    EXPECT_TRUE(fp.dialogs.shown.empty()) << "no number is read on the RVQ lines";

    // Choosing a manufacture loads its list; one without a file keeps the items.
    w.dCB_LS.ItemIndex = 1;
    w.dCB_LS.Text = "S - Segmentová";
    w.dR_DN1.Text = "150";
    w.dR_DN3.Text = "300";
    w.dCB_RTYP.Text = "I";
    w.dR_DN1Click(w.dCB_LS);
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"300", "350"}));
    expect_offer("RV150/300 - I", nazov("RV150/300 - I") + " RV150/300 - I");
    w.dCB_LS.ItemIndex = 0;
    w.dCB_LS.Text = "R - Lisovaná";
    w.dR_DN1Click(w.dCB_LS);
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"300", "350"}));

    // The next activation sets d_red1 from its module row again and keeps the manufacture.
    activate();
    EXPECT_EQ(w.d_red1.Hint, kod(92, col));
    EXPECT_EQ(w.dCB_LS.Text, "R - Lisovaná");
    EXPECT_EQ(w.dCB_RTYP.ItemIndex, -1);
}

TEST_F(ReductionTest, AChoiceLeavesTheTickAndTheGridAlone) {
    install_line("BQX", "150", {"RBQ150/200/160/210 - I"}, "200");
    w.d_Redukcie.SetChecked(true);
    w.d_red1.SetChecked(true);
    w.d_MeidingerClick(w.d_red1);
    const std::string before =
        w.Tabulka_specifikacie.Cell(1, 1) + w.Tabulka_specifikacie.Cell(1, 2);
    choose("I", "150/200", "160/210");
    EXPECT_TRUE(w.d_red1.Checked);
    EXPECT_EQ(w.Tabulka_specifikacie.Cell(1, 1) + w.Tabulka_specifikacie.Cell(1, 2), before);
    // The next click in the mask puts the chosen reduction into the grid.
    w.d_MeidingerClick(w.d_red1);
    bool found = false;
    for (int r = 1; r < w.Tabulka_specifikacie.RowCount(); ++r)
        found = found || w.Tabulka_specifikacie.Cell(1, r) == "RBQ150/200/160/210 - I";
    EXPECT_TRUE(found);
}

TEST_F(ReductionTest, LengthBoxesTakeTheirRowsAndAnEmptyCellHidesTheOption) {
    install_line("RVQF", "150", {});
    ASSERT_TRUE(w.dcb_predlzenie.Visible);
    ASSERT_TRUE(w.dcb_prisl_DLZ.Visible);
    struct Case {
        Control& box;
        Control& option;
        const char* text;
        int row;  // 0: the row is empty
    } cases[] = {
        {w.dcb_predlzenie, w.d_prechod_jednoplast1, "300", 28},
        {w.dcb_predlzenie, w.d_prechod_jednoplast1, "500", 29},
        {w.dcb_predlzenie, w.d_prechod_jednoplast1, "1000", 0},
        {w.dcb_predlzenie, w.d_prechod_jednoplast1, "200", 27},
        {w.dcb_prisl_DLZ, w.d_prisl_rvqf_3, "250", 0},
        {w.dcb_prisl_DLZ, w.d_prisl_rvqf_3, "500", 111},
        {w.dcb_prisl_DLZ, w.d_prisl_rvqf_3, "150", 109},
    };
    const int rows = w.Tabulka_specifikacie.RowCount();
    for (auto& k : cases) {
        SCOPED_TRACE(k.box.Name + " " + k.text);
        user_set_text(k.box, k.text);
        if (k.row == 0) {
            EXPECT_FALSE(k.option.Visible || k.option.Enabled);
        } else {
            EXPECT_TRUE(k.option.Visible && k.option.Enabled);
            EXPECT_EQ(k.option.Hint, kod(k.row, col));
        }
        EXPECT_TRUE(k.box.Visible) << "the box stays to choose again";
    }
    EXPECT_EQ(w.Tabulka_specifikacie.RowCount(), rows) << "not rebuilt";
    EXPECT_TRUE(fp.dialogs.shown.empty());

    // Activation goes back to rows 27 and 109, whatever the boxes show.
    user_set_text(w.dcb_predlzenie, "500");
    user_set_text(w.dcb_prisl_DLZ, "500");
    activate();
    EXPECT_EQ(w.d_prechod_jednoplast1.Hint, kod(27, col));
    EXPECT_EQ(w.d_prisl_rvqf_3.Hint, kod(109, col));
}

TEST_F(ReductionTest, RoofHeightsGiveCountsAndRebuild) {
    const int c = dn_column("ZENTA", "160");
    ASSERT_NE(c, 0);
    ModuleFile m;
    m.options({6, 7, 8, 72, 78, 79, 80}, {c});
    install("ZENTA", m);
    w.v_sys_RVQFClick(w.TL_ZENTA);
    choose_dn("160");
    activate();
    ASSERT_TRUE(w.CB_nadstresna1.Visible);
    w.d_prislusenstvo.SetChecked(true);
    w.d_prisl3.SetChecked(true);

    const std::pair<const char*, const char*> heights[] = {
        {"50", "6"},   {"100", "12"}, {"150", "18"}, {"200", "24"},
        {"250", "29"}, {"300", "35"}, {"350", "41"}};
    for (const auto& [height, count] : heights) {
        SCOPED_TRACE(height);
        user_set_text(w.CB_nadstresna1, height);
        EXPECT_EQ(w.dCB_pris3.Text, count);
        EXPECT_EQ(count_in_grid(kod(79, c)), count) << "the grid is rebuilt";
    }
    // Any of the three boxes sets all three counts.
    user_set_text(w.CB_nadstresna2, "200");
    EXPECT_EQ(w.dCB_pris2.Text, "24");
    EXPECT_EQ(w.dCB_pris3.Text, "41");
    EXPECT_EQ(w.dCB_pris7.Text, "6");
    // Activation leaves the counts as they were computed.
    activate();
    EXPECT_EQ(w.dCB_pris2.Text, "24");
    EXPECT_EQ(w.dCB_pris3.Text, "41");
}

}  // namespace
}  // namespace duno::testing

namespace duno::testing {
namespace {

TEST_F(ReductionTest, BadListFilesAndOddCodesLeaveTheMaskWhole) {
    // Blank lines stay items; bytes the code page lacks become characters, never a failure.
    inst.write("settings\\bqx red dn3.txt", {"", "180/230", ""});
    install_line("BQX", "150",
                 {"RBQ - I", "RBQ1/ - I", "RBQ180/230 - I", "RBQ/ - /180/230 - I",
                  "RBQ150/200/18/230 - I", "XBQ100/150/180/230 - I"},
                 "200");
    {
        std::ofstream raw(to_path(inst.path("settings\\DN_BQX.txt")), std::ios::binary);
        raw << "150\r\n\x81\x98\r\n";
    }
    activate();
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"", "180/230", ""}));
    ASSERT_EQ(w.dR_DN1.Items.size(), 2u);
    fp.dialogs.shown.clear();
    // Codes with "/" and " - " in odd places, a shorter one or another prefix: no substitute.
    choose("I", "150/200", "180/230");
    expect_hidden();
    EXPECT_TRUE(fp.dialogs.shown.empty());
    // An item that is no diameter: the message, and the option stays as it was.
    choose("I", w.dR_DN1.Items[1], "180/230");
    ASSERT_EQ(fp.dialogs.shown.size(), 1u);
    EXPECT_EQ(fp.dialogs.shown[0],
              "'" + w.dR_DN1.Items[1].substr(0, 3) + "' nie je platné celé číslo.");
    expect_hidden();

    // A list file far above any real list is not loaded: the items stay.
    {
        std::ofstream raw(to_path(inst.path("settings\\bqx red dn3.txt")), std::ios::binary);
        const std::string line(1000, '9');
        for (int i = 0; i < 1100; ++i) raw << line << "\r\n";
    }
    activate();
    EXPECT_EQ(w.dR_DN3.Items, (std::vector<std::string>{"", "180/230", ""}));
}

TEST_F(ReductionTest, RvqItemsThatAreNoDiametersComposeCodesTheCatalogueLacks) {
    inst.write("settings\\rvq red dn3 .txt", {"abc", "", "130 "});
    install_line("RVQ", "150", {"RV150/130 - I"});
    fp.dialogs.shown.clear();
    for (const std::string to : {"abc", "", "130 "}) {
        choose("I", "150", to);
        expect_hidden();
    }
    choose("I", "150", "130");
    expect_offer("RV150/130 - I", nazov("RV150/130 - I") + " RV150/130 - I");
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

}  // namespace
}  // namespace duno::testing
