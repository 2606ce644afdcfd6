#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

#include "app/assembly_capture.h"
#include "app/assembly_catalogue.h"
#include "app/program.h"
#include "base/user_input.h"
#include "config/assembly_config.h"
#include "config/build_bom.h"
#include "generator/assembly_outputs.h"
#include "generator/price_list.h"
#include "support/fakes.h"
#include "support/sample_copy.h"

namespace duno::testing {
namespace {

using Texts = std::vector<std::string>;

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

// The first shown check box of two checked groups flipped, a count box moved on, three
// assemblies and a name: choices the configuration carries beyond the base settings.
void change_the_mask(TDUNO_systems& m) {
    int flipped = 0;
    for (const MaskGroup& g : m.mask_groups()) {
        if (!g.box->Visible || !g.box->Checked || flipped == 2) continue;
        for (Control* o : g.options)
            if (o->Visible && o->Kind == ControlKind::CheckBox) {
                user_click(*o);
                ++flipped;
                break;
            }
    }
    for (Control* c : m.count_boxes())
        if (c->Visible && c->Items.size() > 2 && c->Text != c->Items[2]) {
            user_set_text(*c, c->Items[2]);
            break;
        }
    user_set_text(m.SPC_CB_mnozstvo, "3");
    user_set_text(m.SPC_meno_specifikacie, "Novák, prízemie");
}

// For a table of configurations over every line: the one builder of the catalogue, given
// the configuration captured from a window, gives the window's bill of materials (every row
// from the same origin), its summary texts and the messages of its generation. The builder
// builds the table in reverse order, so no case depends on the one built before it.
TEST(BuildBomTest, GivesTheWindowsListForATableOfConfigurations) {
    Window shared;
    const Catalogue catalogue = catalogue_of(shared.program);
    ASSERT_FALSE(catalogue.lines.empty());
    EXPECT_EQ(shared.fp.dialogs.shown, Texts{}) << "the sample's lines press cleanly";

    std::vector<Case> cases;
    for (const LineStart& s : catalogue.lines) {
        cases.push_back({s.button, Way::Plain, false, "5"});
        cases.push_back({s.button, Way::Plain, true, "12,5"});
        cases.push_back({s.button, Way::Captured, false, "8"});
        cases.push_back({s.button, Way::ByHand, true, "8"});
    }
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
    ASSERT_EQ(configs.size(), catalogue.lines.size());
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
