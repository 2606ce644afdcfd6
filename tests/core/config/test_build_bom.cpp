#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <tuple>

#include "app/assembly_capture.h"
#include "app/assembly_catalogue.h"
#include "app/program.h"
#include "base/user_input.h"
#include "config/assembly_config.h"
#include "config/build_bom.h"
#include "generator/assembly_outputs.h"
#include "generator/price_list.h"
#include "support/fakes.h"
#include "support/hand_choices.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

using Texts = std::vector<std::string>;

// A program on a copy of the sample installation (or on the folder of another window's) with
// a new quotation's line choice shown.
struct Window {
    std::optional<SampleInstallation> inst;
    FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;
    explicit Window(const std::string* folder = nullptr) {
        if (!folder) inst.emplace();
        m.FormCreate(folder ? *folder : inst->folder, {}, "");
        m.TypUzivatela = "0";
        m.inicializacia_DUNO();
        user_click(m.TL_CP_vytvorit);
        fp.dialogs.shown.clear();
    }
};

Texts outputs(const AssemblyHeaderPart& h, const SpecPart& s, const SummaryPart& z) {
    const AssemblyOutputs o = assembly_outputs(h, s, z);
    return {
        o.SPC_nazov,         o.SPC_LA_Hmotnost, o.SPC_LA_cena_s_DPH,          o.SPC_vyska,
        o.SPC_LA_Hmotnost_v, o.SPC_DN1,         o.SPC_meno_specifikacie,      o.SPC_LA_cena_bez_DPH,
        o.cena2_bez_DPH,     o.cena2_s_DPH,     s.SPC_LA_cena_s_DPH_v.Caption};
}

// How a case is chosen in the window after the line press.
enum class Way {
    Plain,      // a diameter and a height, then the generation
    Captured,   // the same, taken with every choice of the mask as the generation left it
    ByHand,     // then a few mask choices off their defaults and three assemblies
    NoDiameter  // the generation without a diameter: nothing is generated
};

struct Case {
    std::string button;
    Way way;
    bool middle;  // the middle diameter of the list, else the first
    const char* height;
};

void choose_diameter(TDUNO_systems& m, const Case& c) {
    if (c.way == Way::NoDiameter) return;
    if (c.button == "TL_KOMBI") {
        user_set_text(m.SPC_CB_dinZENTA, c.middle ? "160" : "200");
        user_set_text(m.SPC_CB_dinFLAV, c.middle ? "140" : "200");
    } else if (!m.SPC_CB_din.Items.empty()) {
        user_set_text(m.SPC_CB_din,
                      m.SPC_CB_din.Items[c.middle ? m.SPC_CB_din.Items.size() / 2 : 0]);
    }
}

// The mask changed by hand, three assemblies and a name: choices the configuration carries
// beyond the base settings.
void change_the_mask(TDUNO_systems& m) {
    duno::testing::change_mask_by_hand(m);
    user_set_text(m.SPC_meno_specifikacie, "Novák, prízemie");
}

// For a table of configurations over every line: the one builder of the catalogue, given
// the configuration captured from a window, gives the window's bill of materials (every row
// from the same origin), its summary texts and the messages of its generation. The builder
// builds the table in reverse order, so no case depends on the one built before it.
TEST(BuildBomTest, GivesTheWindowsListForATableOfConfigurations) {
    Window shared;
    const Catalogue catalogue = catalogue_of(shared.program);
    ASSERT_FALSE(catalogue.buttons().empty());
    std::vector<Case> cases;
    for (const std::string& button : catalogue.buttons()) {
        EXPECT_EQ(catalogue.line(button)->messages, Texts{}) << "the sample's lines press cleanly";
        cases.push_back({button, Way::Plain, false, "5"});
        cases.push_back({button, Way::Plain, true, "12,5"});
        cases.push_back({button, Way::Captured, false, "8"});
        cases.push_back({button, Way::ByHand, true, "8"});
    }
    EXPECT_EQ(shared.fp.dialogs.shown, Texts{});
    cases.push_back({"TL_bqx", Way::NoDiameter, false, "8"});

    struct Expected {
        AssemblyConfig config;
        Bom bom;
        Texts out, said;
    };
    std::vector<Expected> expected;
    for (const Case& c : cases) {
        Window w;
        TDUNO_systems& m = w.m;
        user_click(*m.registry.find(c.button));
        w.fp.dialogs.shown.clear();
        choose_diameter(m, c);
        user_set_text(m.SPC_CB_vyska, c.height);
        user_click(m.MASKA_TL_vygenerovat_zostavu);
        if (c.way == Way::ByHand) change_the_mask(m);
        Expected e{capture(m), m.bom(), outputs(m, m, m), w.fp.dialogs.shown};
        if (c.way == Way::Plain || c.way == Way::NoDiameter) {
            // The plain cases as the price list gives them: only what was chosen.
            e.config.choices.clear();
            if (c.way != Way::NoDiameter) {
                if (c.button == "TL_KOMBI") {
                    e.config.choices.emplace_back("SPC_CB_dinZENTA", m.SPC_CB_dinZENTA.Text);
                    e.config.choices.emplace_back("SPC_CB_dinFLAV", m.SPC_CB_dinFLAV.Text);
                } else {
                    e.config.choices.emplace_back("SPC_CB_din", m.SPC_CB_din.Text);
                }
            }
            e.config.choices.emplace_back("SPC_CB_vyska", m.SPC_CB_vyska.Text);
        }
        expected.push_back(std::move(e));
    }

    BomBuilder builder(catalogue, shared.program.nastavenia_instalacie);
    int lists = 0;
    for (size_t i = expected.size(); i-- > 0;) {
        const Case& c = cases[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(c.button + " " + c.height + " case " + std::to_string(i));
        EXPECT_EQ(builder.build(e.config), c.way != Way::NoDiameter);
        EXPECT_EQ(builder.bom(), e.bom);
        const AssemblyWorkspace& p = builder.parts();
        EXPECT_EQ(outputs(p.header, p.spec, p.summary), e.out);
        if (c.way != Way::ByHand) {
            EXPECT_EQ(builder.messages(), e.said);
        }
        if (c.way == Way::Captured) {
            // The same assembly applied to a window, which rebuilds once after the mask.
            Window w;
            ASSERT_TRUE(apply(e.config, w.m));
            EXPECT_EQ(w.m.bom(), e.bom);
        }
        if (c.way != Way::NoDiameter) {
            EXPECT_EQ(build_bom(e.config, catalogue, shared.program.nastavenia_instalacie), e.bom);
        }
        if (!e.bom.lines.empty()) ++lists;
    }
    EXPECT_GE(lists, 40);
    EXPECT_TRUE(
        build_bom(AssemblyConfig{}, catalogue, shared.program.nastavenia_instalacie).lines.empty());
    AssemblyConfig unknown;
    unknown.line = "TL_nieje";
    EXPECT_FALSE(builder.build(unknown));
}

// Where two starts differ, as "what: a | b"; empty when they are the same.
std::string difference(const LineStart& a, const LineStart& b, const ControlRegistry& names) {
    auto items = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& i : v) s += i + ",";
        return s;
    };
    if (a.button != b.button) return "button: " + a.button + " | " + b.button;
    if (a.controls.size() != b.controls.size()) return "number of controls";
    for (size_t i = 0; i < a.controls.size(); ++i) {
        const ControlState &x = a.controls[i], &y = b.controls[i];
        const std::string n = names.all()[i]->Name;
        auto say = [&](const char* what, const std::string& u, const std::string& v) {
            return n + "." + what + ": " + u + " | " + v;
        };
        auto num = [](auto v) { return std::to_string(v); };
        if (x.Visible != y.Visible) return say("Visible", num(x.Visible), num(y.Visible));
        if (x.Enabled != y.Enabled) return say("Enabled", num(x.Enabled), num(y.Enabled));
        if (x.Checked != y.Checked) return say("Checked", num(x.Checked), num(y.Checked));
        if (x.ReadOnly != y.ReadOnly) return say("ReadOnly", num(x.ReadOnly), num(y.ReadOnly));
        if (x.Caption != y.Caption) return say("Caption", x.Caption, y.Caption);
        if (x.Text != y.Text) return say("Text", x.Text, y.Text);
        if (x.Hint != y.Hint) return say("Hint", x.Hint, y.Hint);
        if (x.Items != y.Items) return say("Items", items(x.Items), items(y.Items));
        for (auto [what, u, v] : {std::tuple{"ItemIndex", x.ItemIndex, y.ItemIndex},
                                  {"Left", x.Left, y.Left},
                                  {"Top", x.Top, y.Top},
                                  {"Width", x.Width, y.Width},
                                  {"Height", x.Height, y.Height},
                                  {"Tag", x.Tag, y.Tag},
                                  {"Color", x.Color, y.Color}})
            if (u != v) return say(what, num(u), num(v));
    }
    const LineState &l = a.line, &k = b.line;
    if (l.otvoreny_system != k.otvoreny_system || l.tlacidlo != k.tlacidlo ||
        l.obr_param != k.obr_param || l.vetracia_sachta != k.vetracia_sachta ||
        l.dvojprieduch != k.dvojprieduch || l.DN_v_stlpci != k.DN_v_stlpci ||
        l.SPC_typ != k.SPC_typ)
        return "line state";
    auto cells = [](const StringGrid& g, const StringGrid& h) {
        if (g.ColCount() != h.ColCount() || g.RowCount() != h.RowCount() ||
            g.FixedCols() != h.FixedCols() || g.FixedRows() != h.FixedRows())
            return false;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                if (g.Cell(c, r) != h.Cell(c, r)) return false;
        return true;
    };
    if (!cells(a.module, b.module)) return "module table";
    const BomGrid &g = a.grid, &h = b.grid;
    if (!cells(g, h) || g.Row != h.Row || g.Col != h.Col || g.ColWidths != h.ColWidths ||
        g.Hint != h.Hint || g.FontName != h.FontName || g.FontSize != h.FontSize ||
        g.FontBold != h.FontBold)
        return "list grid";
    if (a.VlastnaCena != b.VlastnaCena) return "own price";
    if (a.messages != b.messages)
        return "messages: " + items(a.messages) + " | " + items(b.messages);
    return "";
}

// What a press of the line button in a new quotation's window leaves in the assembly's parts.
LineStart pressed_in_a_window(const std::string& folder, const std::string& button) {
    Window w(&folder);
    TDUNO_systems& m = w.m;
    user_click(*m.registry.find(button));
    AssemblyWorkspace ws(w.program.Databaza1, w.fp.dialogs, w.program.nastavenia_instalacie,
                         m.cesta);
    ws.take_state(m.registry, m, m.spec_TABULKA);
    ws.spec.Tabulka_specifikacie = m.Tabulka_specifikacie;
    ws.summary.VlastnaCena = m.VlastnaCena;
    LineStart s = LineStart::of(ws);
    s.messages = w.fp.dialogs.shown;
    return s;
}

// A catalogue presses its lines in workspaces of their own, with no window: each line's start
// is what the press of its button leaves in a new quotation's window, but for where the window
// puts its panels. Every shown line button is offered, in the window's order, and the window
// the catalogue started from is left as it was.
TEST(BuildBomTest, LinesPressedWithoutAWindowStartAsTheWindowsPressLeavesThem) {
    Window shared;
    const Catalogue catalogue = catalogue_of(shared.program);
    Texts shown;
    for (const LineButton& b : shared.m.line_buttons())
        if (b.button->Visible) shown.push_back(b.button->Name);
    EXPECT_EQ(catalogue.buttons(), shown);
    EXPECT_TRUE(shared.m.otvoreny_system.empty());
    EXPECT_TRUE(shared.m.Panel_volba_systemu.Visible);

    AssemblyWorkspace names(*catalogue.items(), shared.fp.dialogs,
                            shared.program.nastavenia_instalacie, catalogue.cesta());
    for (const std::string& button : catalogue.buttons()) {
        LineStart window = pressed_in_a_window(shared.inst->folder, button);
        const LineStart* start = catalogue.line(button);
        ASSERT_NE(start, nullptr);
        // The window centres its base-settings panel on itself; a workspace has no size.
        for (Control* panel : {&names.Panel_zakladne_nastavenia}) {
            const size_t i = static_cast<size_t>(
                std::find(names.registry.all().begin(), names.registry.all().end(), panel) -
                names.registry.all().begin());
            window.controls[i].Left = start->controls[i].Left;
            window.controls[i].Top = start->controls[i].Top;
        }
        EXPECT_EQ(difference(window, *start, names.registry), "") << button;
    }
    EXPECT_EQ(catalogue.line("TL_GMQ"), nullptr) << "a line not offered";
    EXPECT_TRUE(shared.m.otvoreny_system.empty());
}

// The first build that asks for a line presses it, on whichever thread: several threads
// asking at once, in their own orders and while building, get the starts one thread gets.
TEST(BuildBomTest, LinesPressedOnSeveralThreadsStartAsOnOne) {
    Window shared;
    const InstallationSettings& settings = shared.program.nastavenia_instalacie;
    const Catalogue one = catalogue_of(shared.program);
    for (const std::string& b : one.buttons()) ASSERT_NE(one.line(b), nullptr);

    const Catalogue many = catalogue_of(shared.program);
    const std::vector<std::string>& buttons = many.buttons();
    std::vector<std::vector<const LineStart*>> got(6);
    std::vector<std::vector<Bom>> built(got.size());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t)
        threads.emplace_back([&, t] {
            for (size_t k = 0; k < buttons.size(); ++k) {
                const size_t i = t % 2 ? (k + t * 3) % buttons.size() : buttons.size() - 1 - k;
                if (got[t].empty()) got[t].resize(buttons.size());
                AssemblyConfig c;
                c.line = buttons[i];
                c.choices = {{"SPC_CB_vyska", "8"}};
                if (t % 3 == 0) built[t].push_back(build_bom(c, many, settings));
                got[t][i] = many.line(buttons[i]);
            }
        });
    for (std::thread& t : threads) t.join();
    AssemblyWorkspace names(*many.items(), shared.fp.dialogs, settings, many.cesta());
    for (size_t t = 0; t < got.size(); ++t)
        for (size_t i = 0; i < buttons.size(); ++i) {
            ASSERT_NE(got[t][i], nullptr);
            EXPECT_EQ(got[t][i], got[0][i]) << "one start for every thread";
            EXPECT_EQ(difference(*got[t][i], *one.line(buttons[i]), names.registry), "")
                << buttons[i];
        }
}

// build_bom on four threads at once shares the catalogue and its kept builders: every thread
// gets what one thread got, for every line.
TEST(BuildBomTest, ThreadsSharingACatalogueGetWhatOneThreadGets) {
    Window shared;
    const Catalogue catalogue = catalogue_of(shared.program);
    const InstallationSettings& settings = shared.program.nastavenia_instalacie;
    std::vector<AssemblyConfig> configs;
    {
        BomBuilder lister(catalogue, settings);
        for (const PriceListItem& i : price_list_items(lister, {"8"}))
            if (configs.empty() || configs.back().line != i.button)
                configs.push_back(price_list_config(i));
    }
    ASSERT_EQ(configs.size(), catalogue.buttons().size());
    std::vector<Bom> expected;
    for (const AssemblyConfig& c : configs) expected.push_back(build_bom(c, catalogue, settings));
    EXPECT_GE(std::count_if(expected.begin(), expected.end(),
                            [](const Bom& b) { return !b.lines.empty(); }),
              10);

    std::vector<std::vector<Bom>> got(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round)
                for (size_t k = 0; k < configs.size(); ++k) {
                    const size_t i = (k + t * 5) % configs.size();  // each thread its own order
                    if (round == 0) got[t].resize(configs.size());
                    got[t][i] = build_bom(configs[i], catalogue, settings);
                }
        });
    for (std::thread& t : threads) t.join();
    for (size_t t = 0; t < got.size(); ++t)
        for (size_t i = 0; i < configs.size(); ++i)
            EXPECT_EQ(got[t][i], expected[i]) << "thread " << t << " " << configs[i].line;
}

}  // namespace
}  // namespace duno::testing
