#include <gtest/gtest.h>

#include "app/assembly_capture.h"
#include "app/program.h"
#include "base/user_input.h"
#include "config/assembly_config.h"
#include "config/assembly_workspace.h"
#include "support/fakes.h"
#include "support/hand_choices.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

// A program on a copy of the sample installation with a new quotation's line choice shown.
struct Window {
    SampleInstallation inst;
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;
    Window() {
        m.FormCreate(inst.folder, {}, "");
        m.TypUzivatela = "0";
        m.inicializacia_DUNO();
        user_click(m.TL_CP_vytvorit);
    }
    std::vector<std::vector<std::string>> grid() const {
        std::vector<std::vector<std::string>> rows;
        const StringGrid& g = m.Tabulka_specifikacie;
        for (int r = 0; r < g.RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < g.ColCount(); ++c) rows.back().push_back(g.Cell(c, r));
        }
        return rows;
    }
};

// A user's assembly of the button: a diameter from the middle of its list, 8 m, then a few
// mask choices off their defaults (the first shown option of two groups flipped, a count
// box moved on, the number of assemblies).
void build_by_hand(Window& w, Control& button) {
    duno::testing::build_middle_assembly(w.m, button);
    duno::testing::change_mask_by_hand(w.m);
}

// For every line the sample offers: what a user chose, applied to a fresh window, is chosen
// again and gives the same list; its text form reads back as the same value.
TEST(AssemblyConfigTest, EveryLinesChoicesComeBackInAFreshWindow) {
    Window first;
    int lines = 0;
    for (const LineButton& b : first.m.line_buttons()) {
        if (!b.button->Visible) continue;
        SCOPED_TRACE(b.button->Name);
        ++lines;
        Window built, again;
        build_by_hand(built, *built.m.registry.find(b.button->Name));
        const AssemblyConfig config = capture(built.m);
        EXPECT_EQ(config.line, b.button->Name);

        ASSERT_TRUE(apply(config, again.m));
        EXPECT_EQ(capture(again.m), config);
        EXPECT_EQ(again.grid(), built.grid());
        // The same bill of materials, every row from the same origin.
        EXPECT_EQ(again.m.bom(), built.m.bom());
        EXPECT_EQ(again.m.SPC_LA_cena_s_DPH_v.Caption, built.m.SPC_LA_cena_s_DPH_v.Caption);
        EXPECT_EQ(again.fp.dialogs.shown, built.fp.dialogs.shown);

        const auto read = AssemblyConfig::from_text(config.text());
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, config);
    }
    EXPECT_GE(lines, 10);
}

// The parts of an assembly on their own, given the base settings a user chose in the window,
// generate the list the window generates: for every line, at two heights, on the first and
// the middle diameter; the same rows from the same origins, the same summary, the same
// messages; then after the same clicks on the mask. At least 40 of the cases give a list.
TEST(AssemblyConfigTest, AWorkspaceWithoutTheWindowGeneratesTheWindowsList) {
    Window first;
    int cases = 0;
    for (const LineButton& b : first.m.line_buttons()) {
        if (!b.button->Visible) continue;
        for (const char* height : {"5", "12,5"})
            for (bool middle : {false, true}) {
                SCOPED_TRACE(b.button->Name + " " + height + (middle ? " middle" : " first"));
                Window w;
                TDUNO_systems& m = w.m;
                user_click(*m.registry.find(b.button->Name));
                if (b.button == &m.TL_KOMBI) {
                    user_set_text(m.SPC_CB_dinZENTA, middle ? "160" : "200");
                    user_set_text(m.SPC_CB_dinFLAV, middle ? "140" : "200");
                } else {
                    ASSERT_FALSE(m.SPC_CB_din.Items.empty());
                    user_set_text(m.SPC_CB_din,
                                  m.SPC_CB_din.Items[middle ? m.SPC_CB_din.Items.size() / 2 : 0]);
                }
                user_set_text(m.SPC_CB_vyska, height);

                AssemblyWorkspace ws(w.program.Databaza1, w.fp.dialogs,
                                     w.program.nastavenia_instalacie, m.cesta);
                ws.take_state(m.registry, m, m.spec_TABULKA);
                const size_t before = w.fp.dialogs.shown.size();
                user_click(m.MASKA_TL_vygenerovat_zostavu);
                const std::vector<std::string> windowSaid(w.fp.dialogs.shown.begin() + before,
                                                          w.fp.dialogs.shown.end());
                const size_t between = w.fp.dialogs.shown.size();
                const bool generated = ws.generate();
                const std::vector<std::string> workspaceSaid(w.fp.dialogs.shown.begin() + between,
                                                             w.fp.dialogs.shown.end());

                // Where the window's choices leave no diameter neither generates anything.
                EXPECT_EQ(generated, !m.SPC_CB_din.Text.empty());
                if (!generated) continue;
                EXPECT_EQ(ws.bom(), m.bom());
                EXPECT_EQ(ws.spec.SPC_LA_cena_s_DPH_v.Caption, m.SPC_LA_cena_s_DPH_v.Caption);
                EXPECT_EQ(ws.spec.SPC_LA_Hmotnost.Caption, m.SPC_LA_Hmotnost.Caption);
                EXPECT_EQ(ws.spec.SPC_vyska.Caption, m.SPC_vyska.Caption);
                EXPECT_EQ(ws.header.SPC_meno_specifikacie.Text, m.SPC_meno_specifikacie.Text);
                EXPECT_EQ(workspaceSaid, windowSaid);
                if (!m.bom().lines.empty()) ++cases;

                // Then the same clicks in both: the first shown check box of each shown group
                // flipped, and the first shown count box moved on.
                for (const MaskGroup& g : m.mask_groups()) {
                    if (!g.box->Visible || !g.box->Checked) continue;
                    for (Control* o : g.options)
                        if (o->Visible && o->Kind == ControlKind::CheckBox) {
                            user_click(*o);
                            user_click(*ws.registry.find(o->Name));
                            break;
                        }
                }
                for (Control* c : m.count_boxes())
                    if (c->Visible && c->Items.size() > 2 && c->Text != c->Items[2]) {
                        user_set_text(*c, c->Items[2]);
                        user_set_text(*ws.registry.find(c->Name), c->Items[2]);
                        break;
                    }
                EXPECT_EQ(ws.bom(), m.bom());
                EXPECT_EQ(ws.spec.SPC_LA_cena_s_DPH_v.Caption, m.SPC_LA_cena_s_DPH_v.Caption);
            }
    }
    EXPECT_GE(cases, 40);
}

TEST(AssemblyConfigTest, TextFormKeepsAnyValueAndRefusesWhatItDidNotWrite) {
    AssemblyConfig c;
    c.line = "TL_rvq";
    c.choices = {{"SPC_CB_din", "150"}, {"SPC_meno_specifikacie", "Novák\\RD\nprízemie=2"}};
    const std::string text = c.text();
    EXPECT_EQ(text,
              "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\nSPC_CB_din=150\n"
              "SPC_meno_specifikacie=Novák\\\\RD\\nprízemie=2\n");
    EXPECT_EQ(AssemblyConfig::from_text(text), c);

    const std::pair<const char*, std::string> bad[] = {
        {"empty", ""},
        {"another version", "DUNO-ZOSTAVA 2\ntlacidlo=TL_rvq\n"},
        {"no line button", "DUNO-ZOSTAVA 1\n"},
        {"line button not second", "DUNO-ZOSTAVA 1\nSPC_CB_din=150\n"},
        {"cut inside a line", "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\nSPC_CB_din=15"},
        {"no name", "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\n=150\n"},
        {"no equals sign", "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\nSPC_CB_din\n"},
        {"bad escape", "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\nSPC_CB_din=1\\x\n"},
        {"huge value", "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\nX=" + std::string(1 << 16, 'a') + "\n"},
    };
    for (const auto& [what, t] : bad) {
        std::string why;
        EXPECT_FALSE(AssemblyConfig::from_text(t, &why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
    std::string many = "DUNO-ZOSTAVA 1\ntlacidlo=TL_rvq\n";
    for (size_t i = 0; i <= AssemblyConfig::kMaxChoices; ++i) many += "X=1\n";
    EXPECT_FALSE(AssemblyConfig::from_text(many));

    Window w;
    AssemblyConfig unknown;
    unknown.line = "TL_nieje";
    EXPECT_FALSE(apply(unknown, w.m));
    EXPECT_TRUE(w.m.Panel_volba_systemu.Visible) << "nothing done";
}

}  // namespace
}  // namespace duno::testing
