#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/line_families.h"
#include "config_fixture.h"

namespace duno::testing {
namespace {

class LineChoiceTest : public ConfigTest {
  protected:
    LineChoiceTest() {
        ModuleFile m;
        m.put(1, 1, "modul");
        for (const char* line :
             {"BQX", "BQX-RAL", "RVQ", "GMQ", "GMQV", "RVQM", "RVQF", "ZENTA", "ZENTA LUXA", "BRIO",
              "BRIO VELOR", "KAMIR", "FLAV", "ZENTA-FLAV"}) {
            ModuleFile own = m;
            own.put(2, 1, line);
            install(line, own);
            dn_list(line, {std::string("dn ") + line});
        }
    }

    // The base-settings controls a button may show.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (const char* n : {"CHB_kompl_dozstava", "PPnapojenie1", "PPnapojenie2",
                              "PPnapojenie_pocet", "SPC_LA_farbaRAL", "SPC_CB_farbaRAL",
                              "PP_Pplastou", "SPC_CB_Sachta", "SPC_CB_prieduchov", "Panel_KAMIR",
                              "PanelKAMIR_zalozenie", "PP_ZENTAFLAV", "pc_kamir", "Paneldn"})
            if (c(n).Visible) names.push_back(n);
        return names;
    }
};

TEST_F(LineChoiceTest, ButtonsCarryCaptionsHintsAndLines) {
    struct Case {
        const char* button;
        const char* caption;
        const char* hint;
        const char* line;
        const char* param;
        bool shaft;
        const char* group;
        bool visible;
    } cases[] = {
        {"TL_bqx", "BQX ( Trojplášťový )", "BQX", "BQX", "", false, "NEREZ", true},
        {"TL_bqxRAL", "BQX-RAL ( Trojplášťový )", "BQX-RAL", "BQX-RAL", "", false, "NEREZ", true},
        {"TL_rvq", "RVQ ( Jednoplášťový )", "RVQ", "RVQ", "", false, "NEREZ", true},
        {"TL_GMQ", "GMQ ( Spalinový )", "GMQ", "GMQ", "", false, "NEREZ", false},
        {"TL_GMQV", "GMQV ( Vzduchovo-spalinový )", "GMQV", "GMQV", "", false, "NEREZ", false},
        {"TL_rvqm", "RVQM ( Oválny )", "RVQM", "RVQM", "", false, "NEREZ", false},
        {"TL_rvqf", "RVQF ( Flexibilný )", "RVQF", "RVQF", "", false, "NEREZ", false},
        {"TL_ZENTA", "ZENTA ( Univerzálny )", "ZENTA I", "ZENTA", "", false, "KERAMIKA", true},
        {"TL_ZENTALUXA", "ZENTA LUXA", "ZENTA I", "ZENTA LUXA", "", false, "KERAMIKA", true},
        {"TL_ZENTA_SACHAT", "ZENTA s vetracou šachtou", "ZENTA IS", "ZENTA", " IS", true,
         "KERAMIKA", true},
        {"TL_ZENTA_dvoj", "ZENTA dvojprieduchový", "ZENTA II", "ZENTA", " II", false, "KERAMIKA",
         true},
        {"TL_BRIO", "BRIO ( Pre pevné palivá )", "BRIO", "BRIO", "", false, "KERAMIKA", true},
        {"TL_BRIOVELOR", "BRIO VELOR", "BRIO VELOR", "BRIO VELOR", "", false, "KERAMIKA", true},
        {"TL_KAMIR", "KAMIR ( Univerzálny )", "KAMIR I", "KAMIR", "", false, "KERAMIKA", true},
        {"TL_KAMIR_SACHTA", "KAMIR s vetracou šachtou", "KAMIR IS", "KAMIR", " IS", true,
         "KERAMIKA", true},
        {"TL_KAMIR_DVOJ", "KAMIR ( Dvojprieduch )", "KAMIR II", "KAMIR", " II", false, "KERAMIKA",
         true},
        {"TL_FLAV", "FLAV ( pre odvod spalín )", "FLAV", "FLAV", "", false, "KERAMIKA", true},
        {"TL_FLAV_SACHTA", "FLAV s vetracou šachtou", "FLAV IS", "FLAV", " IS", true, "KERAMIKA",
         true},
        {"TL_KOMBI", "ZENTA - FLAV ( kombinovaný )", "ZENTA-FLAV", "ZENTA-FLAV", "", false,
         "KERAMIKA", true},
    };
    ASSERT_EQ(w.line_buttons().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.button);
        Control& b = c(k.button);
        EXPECT_EQ(w.line_buttons()[i].button, &b) << "press order";
        EXPECT_EQ(b.Caption, k.caption);
        EXPECT_EQ(b.Hint, k.hint);
        EXPECT_EQ(b.Visible, k.visible);
        EXPECT_EQ(b.Parent, &w.Panel_volba_systemu);

        w.v_sys_RVQFClick(b);
        EXPECT_EQ(w.otvoreny_system, k.line);
        EXPECT_EQ(w.obr_param, k.param);
        EXPECT_EQ(w.vetracia_sachta, k.shaft);
        EXPECT_EQ(line_group(w.otvoreny_system), k.group);
    }
    EXPECT_EQ(w.LA_volba_systemu.Caption, "Voľba komínového systému");
    EXPECT_EQ(w.LA_nerezove_systemy.Caption, " Nerezové komínové systémy");
    EXPECT_EQ(w.LA_keramicke_systemy.Caption, "Keramické komínové systémy");
    EXPECT_EQ(w.btSpat.Caption, "späť");
}

// The buttons and the line table describe the same lines: every line has a button, a line
// with a shaft variant has a shaft button, a line whose diameter decides the flue count has
// a two-flue button.
TEST_F(LineChoiceTest, ButtonsAgreeWithTheLineTable) {
    for (const LineInfo& l : line_table()) {
        SCOPED_TRACE(std::string(l.id));
        bool plain = false, shaft = false, twoFlues = false;
        for (const LineButton& b : w.line_buttons()) {
            if (b.line != l.id) continue;
            plain = plain || std::string(b.obr_param).empty();
            shaft = shaft || b.shaft;
            twoFlues = twoFlues || std::string(b.obr_param) == " II";
        }
        EXPECT_TRUE(plain);
        EXPECT_EQ(shaft, l.shaft_variant);
        EXPECT_EQ(twoFlues, l.flues == 0);
    }
    for (const LineButton& b : w.line_buttons()) EXPECT_NE(find_line(b.line), nullptr) << b.line;
}

TEST_F(LineChoiceTest, EachButtonShowsItsControlsDiametersAndTitle) {
    using V = std::vector<std::string>;
    const V zenta = {"140", "160", "180", "200"};
    const V kamir = {"120/120", "140/140", "160/160", "180/180", "200/200"};
    const std::string nerezTitle = "Cenová ponuka komínového systému";
    struct Case {
        const char* button;
        V shown;
        V dn;
        std::string title;
    } cases[] = {
        {"TL_bqx", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"dn BQX"}, nerezTitle},
        {"TL_bqxRAL",
         {"CHB_kompl_dozstava", "PPnapojenie1", "SPC_LA_farbaRAL", "SPC_CB_farbaRAL"},
         {"dn BQX-RAL"},
         nerezTitle},
        {"TL_rvq", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"dn RVQ"}, nerezTitle},
        {"TL_GMQ", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"dn GMQ"}, nerezTitle},
        {"TL_GMQV", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"dn GMQV"}, nerezTitle},
        {"TL_rvqm", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"dn RVQM"}, nerezTitle},
        {"TL_rvqf", {"CHB_kompl_dozstava", "PPnapojenie1", "PP_Pplastou"}, {"dn RVQF"}, nerezTitle},
        {"TL_ZENTA", {"CHB_kompl_dozstava", "PPnapojenie1"}, zenta, nerezTitle},
        {"TL_ZENTALUXA", {"CHB_kompl_dozstava", "PPnapojenie1"}, {"160", "180", "200"}, nerezTitle},
        {"TL_ZENTA_SACHAT",
         {"CHB_kompl_dozstava", "PPnapojenie1", "SPC_CB_Sachta"},
         zenta,
         nerezTitle},
        {"TL_ZENTA_dvoj",
         {"CHB_kompl_dozstava", "PPnapojenie1", "PPnapojenie2", "SPC_CB_prieduchov"},
         {"180180", "200200", "140180", "140200", "160180", "160200", "180200"},
         nerezTitle},
        {"TL_BRIO", {"CHB_kompl_dozstava"}, {"160", "180", "200"}, "Cenová ponuka komína BRIO"},
        {"TL_BRIOVELOR",
         {"CHB_kompl_dozstava"},
         {"160", "180", "200"},
         "Cenová ponuka komína BRIO"},
        {"TL_KAMIR",
         {"CHB_kompl_dozstava", "PPnapojenie1", "Panel_KAMIR", "PanelKAMIR_zalozenie"},
         kamir,
         nerezTitle},
        {"TL_KAMIR_SACHTA",
         {"CHB_kompl_dozstava", "PPnapojenie1", "PanelKAMIR_zalozenie"},
         {"120/120", "140/140", "160/160", "180/180"},
         nerezTitle},
        {"TL_KAMIR_DVOJ",
         {"CHB_kompl_dozstava", "PPnapojenie1", "SPC_CB_prieduchov", "PanelKAMIR_zalozenie"},
         {"120/120-160/160", "140/140-160/160", "120/120-180/180", "140/140-180/180"},
         nerezTitle},
        {"TL_FLAV", {"PPnapojenie_pocet"}, {"dn FLAV"}, nerezTitle},
        {"TL_FLAV_SACHTA", {"PPnapojenie_pocet", "SPC_CB_Sachta"}, {"140", "200"}, nerezTitle},
        {"TL_KOMBI",
         {"PPnapojenie1", "PPnapojenie_pocet", "SPC_CB_prieduchov", "PP_ZENTAFLAV"},
         {"dn ZENTA-FLAV"},
         nerezTitle},
    };
    // KAMIR II first, so that the next presses show what each press resets.
    w.v_sys_RVQFClick(w.TL_KAMIR_DVOJ);
    EXPECT_TRUE(w.pl_p2.Visible) << "the second flue's angles";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        w.v_sys_RVQFClick(c(k.button));
        V want = k.shown;
        V got = shown();
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(w.SPC_CB_din.Items, k.dn);
        EXPECT_EQ(w.SPC_CB_din.ItemIndex, -1);
        EXPECT_EQ(w.SPC_CB_din.Text, "");
        EXPECT_EQ(w.HL_LA_Orientacna_ponuka.Caption, k.title);
        EXPECT_EQ(w.SPC_CB_farbaRAL.Enabled, std::string(k.button) == "TL_bqxRAL");
        const bool kamirLine = w.otvoreny_system == "KAMIR";
        EXPECT_EQ(w.PP_1rb45.Visible, !kamirLine);
        EXPECT_EQ(w.PP_2rb45.Visible, !kamirLine);
        EXPECT_EQ(w.rb45.Enabled, !kamirLine);
        // The line's module file is in the module table.
        EXPECT_EQ(w.spec_TABULKA.Cell(1, 2), w.otvoreny_system);
        EXPECT_EQ(w.SPC_MASKA_LA_SYSTEM_TYP.Caption, w.otvoreny_system);
        EXPECT_EQ(w.CB_zoznam_SYSTEM.Text, w.otvoreny_system);
        EXPECT_EQ(w.Panel_zakladne_nastavenia.Visible, true);
        EXPECT_EQ(w.Panel_volba_systemu.Visible, false);
        EXPECT_EQ(w.Panel_maska_specifikacie.Visible, true);
        EXPECT_EQ(w.SPC_SC_sucasti_nerez.Visible, false);
    }
    // The quick search's diameter list is that of the DN list file plus an empty item.
    EXPECT_EQ(w.CB_zoznam_DN1.Items, (V{"", "dn ZENTA-FLAV"})) << "shown sorted";
    EXPECT_EQ(w.SPC_CB_dinZENTA.Items, zenta);
    EXPECT_EQ(w.SPC_CB_dinFLAV.Items, (V{"140", "200"}));
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(LineChoiceTest, PressCentresTheBaseSettingsLogsAndLoadsPictures) {
    inst.write("obr\\DUNO ZENTA IS v1.bmp", {"x"});
    inst.write("obr\\rozt_ZENTA IS.jpg", {"x"});
    w.MASKA_ScrollBox1.Width = 900;
    program.Prvok_info1.Self.Visible = true;
    clear_logs();
    w.v_sys_RVQFClick(w.TL_ZENTA_SACHAT);

    EXPECT_EQ(w.Panel_zakladne_nastavenia.Left, 1280 / 2 - 900 / 2);
    EXPECT_EQ(w.Panel_zakladne_nastavenia.Top, 900 / 2 - 350 / 2);
    EXPECT_EQ(w.MASKA_ScrollBox1.Width, 580);
    EXPECT_EQ(event_log(), (std::vector<std::string>{"ZENTA", "ZENTA"}));
    EXPECT_EQ(w.I_System_logo.Text, inst.folder + "obr\\DUNO ZENTA IS v1.bmp");
    EXPECT_EQ(w.Obr_roztrel.Text, inst.folder + "\\obr\\rozt_ZENTA IS.jpg");
    EXPECT_FALSE(program.Prvok_info1.Self.Visible);

    // Missing pictures leave the previous ones.
    w.v_sys_RVQFClick(w.TL_ZENTA);
    EXPECT_EQ(w.I_System_logo.Text, inst.folder + "obr\\DUNO ZENTA IS v1.bmp");
    EXPECT_EQ(w.Obr_roztrel.Text, inst.folder + "\\obr\\rozt_ZENTA IS.jpg");
}

// A missing module leaves no module: the line before it must not build this line's mask.
// The diameter list stays the previous one's.
TEST_F(LineChoiceTest, MissingModuleEmptiesTheTableAndTheDnListKeepsThePreviousLine) {
    w.v_sys_RVQFClick(w.TL_bqx);
    std::filesystem::remove(to_path(inst.path("settings\\RVQ.csv")));
    std::filesystem::remove(to_path(inst.path("settings\\DN_RVQ.txt")));
    w.v_sys_RVQFClick(w.TL_rvq);
    EXPECT_EQ(fp.dialogs.shown, (std::vector<std::string>{"Chyba: Modul sa nenašiel: RVQ"}));
    EXPECT_EQ(w.spec_TABULKA.Cell(1, 2), "");
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"dn BQX"}));
    EXPECT_TRUE(w.Panel_zakladne_nastavenia.Visible);
}

// A diameter list beyond its limit is not taken, and the user is told why.
TEST_F(LineChoiceTest, ADiameterListBeyondItsLimitSaysWhy) {
    w.v_sys_RVQFClick(w.TL_rvq);
    fp.dialogs.shown.clear();
    {
        std::ofstream f(to_path(inst.path("settings\\DN_BQX.txt")), std::ios::binary);
        for (int i = 0; i < 300000; ++i) f << "160\r\n";
    }
    clear_logs();
    w.v_sys_RVQFClick(w.TL_bqx);
    const std::string msg =
        "Chyba: Zoznam svetlostí sa nepodarilo načítať: settings\\DN_BQX.txt (súbor je väčší ako "
        "1024 kB)";
    EXPECT_EQ(fp.dialogs.shown, std::vector<std::string>{msg});
    ASSERT_EQ(error_log().size(), 1u);
    EXPECT_NE(error_log()[0].find(msg), std::string::npos);
}

TEST_F(LineChoiceTest, ModuleLoadKeepsCellsTheNewFileDoesNotReach) {
    ModuleFile wide;
    wide.put(3, 20, "stary");
    wide.put(2, 1, "BQX");
    install("BQX", wide);
    w.v_sys_RVQFClick(w.TL_bqx);
    w.v_sys_RVQFClick(w.TL_rvq);
    EXPECT_EQ(w.spec_TABULKA.Cell(1, 2), "RVQ");
    EXPECT_EQ(w.spec_TABULKA.Cell(20, 3), "stary");
}

TEST_F(LineChoiceTest, DnListWithByteOrderMarkIsReadAsUnicode) {
    std::ofstream(to_path(inst.path("settings\\DN_BQX.txt")), std::ios::binary) << "\xEF\xBB\xBF"
                                                                                << "160\r\n\xC5\xA1"
                                                                                << "200\r\n";
    w.v_sys_RVQFClick(w.TL_bqx);
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"160", "š200"}));
}

TEST_F(LineChoiceTest, DiameterChoiceAdjustsTheBaseSettings) {
    // ZENTA hides the connection row for 140 only.
    w.v_sys_RVQFClick(w.TL_ZENTA);
    choose_dn("140");
    EXPECT_FALSE(w.PPnapojenie1.Visible);
    choose_dn("160");
    EXPECT_TRUE(w.PPnapojenie1.Visible);

    // ZENTA-FLAV selects the joined pair in the diameter list.
    dn_list("ZENTA-FLAV", {"160100", "160140", "200200"});
    w.v_sys_RVQFClick(w.TL_KOMBI);
    w.SPC_CB_dinZENTA.Text = "160";
    w.SPC_CB_dinFLAV.Text = "140";
    w.SPC_CB_dinClick(w.SPC_CB_dinFLAV);
    EXPECT_EQ(w.SPC_CB_din.ItemIndex, 1);
    EXPECT_EQ(w.SPC_CB_din.Text, "160140");
    EXPECT_TRUE(w.PPnapojenie1.Visible);
    w.SPC_CB_dinZENTA.Text = "140";
    w.SPC_CB_dinClick(w.SPC_CB_dinZENTA);
    EXPECT_EQ(w.SPC_CB_din.ItemIndex, -1);
    EXPECT_EQ(w.SPC_CB_din.Text, "");
    EXPECT_FALSE(w.PPnapojenie1.Visible);

    // RVQF offers the double-wall liner for some diameters only.
    w.v_sys_RVQFClick(w.TL_rvqf);
    w.RadioButton1.SetChecked(true);
    choose_dn("150");
    EXPECT_TRUE(w.PP_Pplastou.Visible);
    EXPECT_TRUE(w.RadioButton1.Checked);
    choose_dn("120");
    EXPECT_FALSE(w.PP_Pplastou.Visible);
    EXPECT_TRUE(w.rrJP.Checked);
    EXPECT_FALSE(w.RadioButton1.Checked);
}

TEST_F(LineChoiceTest, KamirDiameterSetsConverterColumnAndBlockTypes) {
    ModuleFile m;
    // Column 10 is 160/160: block types "bez" (row 6), 400/400 (row 101, unticked) and
    // 380/380 (row 103); column 18 is 120/120-160/160 with row 100 only.
    m.options({6, 101, 103}, {10});
    m.options({100}, {18});
    m.mark(101, "0");
    install("KAMIR", m);
    w.v_sys_RVQFClick(w.TL_KAMIR);
    choose_dn("160/160");
    EXPECT_TRUE(w.pc_kamir.Visible);
    EXPECT_TRUE(w.Panel_KAMIR.Visible);
    EXPECT_EQ(w.DN_v_stlpci, 10);
    EXPECT_EQ(w.pLA1.Caption, "DN 180 mm");
    EXPECT_EQ(w.pLA2.Caption, "160mm");
    EXPECT_EQ(w.pLA3.Caption, "160mm");
    EXPECT_TRUE(w.TabSheetTvarnica.Visible);
    struct Type {
        Control& rb;
        bool visible;
        bool checked;
    } types[] = {{w.rb_t1, true, false}, {w.rb_t2, false, true /* start state kept */},
                 {w.rb_t3, true, false}, {w.rb_t4, false, false},
                 {w.rb_t5, true, true},  {w.rb_t6, false, false}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.rb.Name);
        EXPECT_EQ(t.rb.Visible, t.visible);
        if (t.visible) {
            EXPECT_EQ(t.rb.Checked, t.checked);
        }
    }
    EXPECT_FALSE(w.rb_t2.Checked) << "ticking 380/380 cleared the start selection";
    EXPECT_EQ(w.rb_t1.Caption, nazov(kod(6, 10)));
    EXPECT_EQ(w.rb_t5.Hint, kod(103, 10));

    // A two-flue text sets its column and leaves the converter label.
    w.v_sys_RVQFClick(w.TL_KAMIR_DVOJ);
    choose_dn("120/120-160/160");
    EXPECT_EQ(w.DN_v_stlpci, 18);
    EXPECT_EQ(w.pLA1.Caption, "DN 180 mm");
    EXPECT_EQ(w.pLA2.Caption, "120mm");
    EXPECT_TRUE(w.rb_t2.Visible);
    EXPECT_TRUE(w.rb_t2.Checked);

    // With a ventilation shaft there is no block-type tab.
    w.v_sys_RVQFClick(w.TL_KAMIR_SACHTA);
    choose_dn("140/140");
    EXPECT_EQ(w.pLA1.Caption, "DN 160 mm");
    EXPECT_FALSE(w.TabSheetTvarnica.Visible);
}

TEST_F(LineChoiceTest, HeightFilterPassesDigitsCommaAndControlKeys) {
    // Typed key and what the box receives (0: discarded); a full stop is the decimal comma.
    const std::pair<char32_t, char32_t> keys[] = {
        {U'8', U'8'}, {U'0', U'0'}, {U',', U','}, {8, 8},    {13, 13},
        {U'.', U','}, {U'a', 0},    {U' ', 0},    {U'-', 0}, {U'š', 0}};
    for (auto [key, received] : keys) {
        char32_t k = key;
        w.SPC_CB_vyskaKeyPress(w.SPC_CB_vyska, k);
        EXPECT_EQ(k, received) << static_cast<int>(key);
    }
}

TEST_F(LineChoiceTest, BackButtons) {
    w.v_sys_RVQFClick(w.TL_bqx);
    // "späť" of the base settings acts only for its own button.
    w.TL_spat_zakladne_nastaveniaClick(w.btSpat);
    EXPECT_TRUE(w.Panel_zakladne_nastavenia.Visible);
    w.TL_spat_zakladne_nastaveniaClick(w.TL_spat_zakladne_nastavenia);
    EXPECT_FALSE(w.Panel_zakladne_nastavenia.Visible);
    EXPECT_TRUE(w.Panel_volba_systemu.Visible);
    EXPECT_EQ(w.otvoreny_system, "BQX");

    // "späť" of the line choice discards the new quotation nobody changed without a word.
    user_click(w.TL_CP_vytvorit);
    w.btSpatClick(w.btSpat);
    EXPECT_EQ(w.nazov_cenovej_ponuky, "");
    EXPECT_FALSE(w.Panel_volba_systemu.Visible);
    EXPECT_TRUE(w.Panel_obsluha.Visible);
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(LineChoiceTest, ButtonPicturesComeFromTheObrFolder) {
    inst.write("obr\\DUNO KAMIR II v1.bmp", {"x"});
    w.nacitaj_obrazky_tlacidiel(w.cesta);
    EXPECT_EQ(w.TL_KAMIR_DVOJ.Text, inst.folder + "\\obr\\DUNO KAMIR II v1.bmp");
    EXPECT_EQ(w.TL_KAMIR.Text, "");
}

// A press reloads the line's module file and diameter list. While the file is the one the
// last sound load read (same path, size and time, not written in the last two seconds) and
// the module table is untouched since, the read is skipped: the table and the lists are
// already what the read would give. Anything else is read, with its messages every time.
class LinePressReloadTest : public LineChoiceTest {
  protected:
    // Writes a settings file and dates it, an hour ago plus `age`.
    void write_dated(const std::string& relative, const std::vector<std::string>& lines,
                     std::chrono::minutes age) {
        inst.write(relative, lines);
        std::filesystem::last_write_time(to_path(inst.path(relative)), hourAgo + age);
    }
    void press() {
        fp.dialogs.shown.clear();
        user_click(w.TL_bqx);
    }
    const std::filesystem::file_time_type hourAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::string module = "settings\\BQX.csv";
};

TEST_F(LinePressReloadTest, UnchangedModuleIsNotReadAgainAnythingElseIs) {
    using std::chrono::minutes;
    write_dated(module, {"modul;", "BQX;", ";;x1;"}, minutes(0));
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x1");
    EXPECT_TRUE(w.modul_nacitany);

    // Other bytes under the same size and time: not read.
    write_dated(module, {"modul;", "BQX;", ";;x2;"}, minutes(0));
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x1");
    EXPECT_TRUE(w.modul_nacitany);
    EXPECT_EQ(w.otvoreny_system, "BQX");

    // Another time is read.
    write_dated(module, {"modul;", "BQX;", ";;x3;"}, minutes(1));
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x3");

    // A table changed since its load is loaded again, though the file is the same.
    w.spec_TABULKA.SetCell(3, 3, "prepisane");
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x3");

    // Another line between: its load overwrote the table, so the file is read again.
    write_dated("settings\\RVQ.csv", {"modul;", "RVQ;", ";;r1;"}, minutes(0));
    user_click(w.TL_rvq);
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "r1");
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x3");
    EXPECT_EQ(w.spec_TABULKA.Cell(1, 2), "BQX");
    EXPECT_TRUE(fp.dialogs.shown.empty());

    // A file written just now is read at every press.
    inst.write(module, {"modul;", "BQX;", ";;x4;"});
    press();
    inst.write(module, {"modul;", "BQX;", ";;x5;"});
    press();
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x5");
}

TEST_F(LinePressReloadTest, DamagedOrMissingModuleSaysSoAtEveryPress) {
    using std::chrono::minutes;
    write_dated(module, {"modul;", "BQX;", ";;x1;"}, minutes(0));
    press();
    clear_logs();
    // A cell beyond the limit: the load fails at that line, at every press.
    write_dated(module, {"modul;", "BQX;", std::string(5000, 'x') + ";"}, minutes(1));
    for (int i = 0; i < 2; ++i) {
        press();
        EXPECT_EQ(fp.dialogs.shown,
                  (std::vector<std::string>{"Chyba: Modul sa nepodarilo načítať: BQX"}));
        EXPECT_FALSE(w.modul_nacitany);
    }
    EXPECT_EQ(error_log(),
              (std::vector<std::string>(2, "Chyba: Modul sa nepodarilo načítať: BQX")));

    std::filesystem::remove(to_path(inst.path(module)));
    for (int i = 0; i < 2; ++i) {
        press();
        EXPECT_EQ(fp.dialogs.shown, (std::vector<std::string>{"Chyba: Modul sa nenašiel: BQX"}));
        EXPECT_FALSE(w.modul_nacitany);
    }

    // The sound file back with the size and time of its last sound load is read again.
    w.spec_TABULKA.SetCell(3, 3, "");
    write_dated(module, {"modul;", "BQX;", ";;x1;"}, minutes(0));
    press();
    EXPECT_TRUE(fp.dialogs.shown.empty());
    EXPECT_TRUE(w.modul_nacitany);
    EXPECT_EQ(w.spec_TABULKA.Cell(3, 3), "x1");
}

TEST_F(LinePressReloadTest, EmptyModuleStaysNotLoadedWhenSkipped) {
    write_dated(module, {}, std::chrono::minutes(0));
    press();
    EXPECT_FALSE(w.modul_nacitany);
    press();
    EXPECT_FALSE(w.modul_nacitany);
    EXPECT_TRUE(fp.dialogs.shown.empty());
}

TEST_F(LinePressReloadTest, UnchangedDiameterListIsNotReadAgain) {
    using std::chrono::minutes;
    write_dated("settings\\DN_BQX.txt", {"160", "200"}, minutes(0));
    press();
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"160", "200"}));
    // Chosen and then pressed again: the list is set afresh, the choice cleared.
    user_set_text(w.SPC_CB_din, "200");
    write_dated("settings\\DN_BQX.txt", {"180", "250"}, minutes(0));
    press();
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"160", "200"}));
    EXPECT_EQ(w.SPC_CB_din.ItemIndex, -1);
    EXPECT_EQ(w.SPC_CB_din.Text, "");
    EXPECT_EQ(w.CB_zoznam_DN1.Items, (std::vector<std::string>{"", "160", "200"}));

    write_dated("settings\\DN_BQX.txt", {"180", "250"}, minutes(1));
    press();
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"180", "250"}));

    // A missing list leaves the diameters of the line as they were, at every press.
    std::filesystem::remove(to_path(inst.path("settings\\DN_BQX.txt")));
    press();
    press();
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"180", "250"}));
    write_dated("settings\\DN_BQX.txt", {"160", "200"}, minutes(0));
    press();
    EXPECT_EQ(w.SPC_CB_din.Items, (std::vector<std::string>{"160", "200"}));
}

}  // namespace
}  // namespace duno::testing
