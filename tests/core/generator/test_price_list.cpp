/*
 * Compares the generated price list with what the program's own window offers and builds. One test
 * checks the listed items against the visible line buttons and the heights on offer. The other
 * builds a sample of them through a single shared BomBuilder and compares each with the same
 * assembly clicked together in a newly started program. Sharing the builder is the point of that
 * test: anything one assembly leaves behind would show in the next.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "app/assembly_catalogue.h"
#include "app/program.h"
#include "base/user_input.h"
#include "generator/price_list.h"
#include "support/sample_copy.h"

namespace duno {
namespace {

using Texts = std::vector<std::string>;

struct Started {
    // The order of these members matters: the program is constructed from the platform, and `m`
    // refers into the program.
    testing::FakePlatform fp;
    Program program{fp.platform};
    TDUNO_systems& m = program.DUNO_systems;

    explicit Started(const std::string& folder) {
        m.FormCreate(folder, {}, "");
        m.TypUzivatela = "0";
        m.inicializacia_DUNO();
        fp.dialogs.shown.clear();
    }
};

Texts as_texts(const AssemblyOutputs& o) {
    return {o.SPC_nazov,         o.SPC_LA_Hmotnost, o.SPC_LA_cena_s_DPH,     o.SPC_vyska,
            o.SPC_LA_Hmotnost_v, o.SPC_DN1,         o.SPC_meno_specifikacie, o.SPC_LA_cena_bez_DPH,
            o.cena2_bez_DPH,     o.cena2_s_DPH};
}

// The assembly built by hand in a program of its own, as `duno-cli zostava` builds it.
Texts fresh(const std::string& folder, const PriceListItem& item) {
    Started s(folder);
    user_click(s.m.TL_CP_vytvorit);
    Control& button = *s.m.registry.find(item.button);
    user_click(button);
    // Compared by address, so this relies on the registry handing back the window's own control.
    // This line takes two diameters in boxes of its own; for the others `dn2` is not used.
    if (&button == &s.m.TL_KOMBI) {
        user_set_text(s.m.SPC_CB_dinZENTA, item.dn1);
        user_set_text(s.m.SPC_CB_dinFLAV, item.dn2);
    } else {
        user_set_text(s.m.SPC_CB_din, item.dn1);
    }
    user_set_text(s.m.SPC_CB_vyska, item.vyska);
    user_click(s.m.MASKA_TL_vygenerovat_zostavu);
    return as_texts(assembly_outputs(s.m, s.m, s.m));
}

std::string line_button_line(const TDUNO_systems& m, const std::string& button) {
    for (const LineButton& b : m.line_buttons())
        if (b.button->Name == button) return b.line;
    return {};
}

class PriceListTest : public ::testing::Test {
  protected:
    testing::SampleInstallation inst;
};

TEST_F(PriceListTest, CoversEveryVisibleLineDiameterAndHeight) {
    Started s(inst.folder);
    const Catalogue catalogue = catalogue_of(s.program);
    BomBuilder list(catalogue, s.program.nastavenia_instalacie);
    // An empty height list stands for every height on offer, which the counts below rely on.
    const std::vector<PriceListItem> all = price_list_items(list, {});
    std::set<std::string> buttons;
    size_t kombi = 0;
    for (const PriceListItem& i : all) {
        buttons.insert(i.button);
        if (i.button == s.m.TL_KOMBI.Name) ++kombi;
        EXPECT_EQ(i.line, line_button_line(s.m, i.button)) << i.button;
    }
    std::set<std::string> visible;
    for (const LineButton& b : s.m.line_buttons())
        if (b.button->Visible) visible.insert(b.button->Name);
    EXPECT_EQ(buttons, visible);
    EXPECT_EQ(kombi, 4u * 2u * s.m.SPC_CB_vyska.Items.size()) << "ZENTA × FLAV diameters";
    EXPECT_GT(all.size(), 1500u);

    const std::vector<PriceListItem> some = price_list_items(list, {"5", "12,5"});
    // Two heights instead of all H: with N line and diameter choices `some` holds 2N items and
    // `all` N × H, so 2N × H equals N × H × 2 without a division.
    EXPECT_EQ(some.size() * s.m.SPC_CB_vyska.Items.size(), all.size() * 2);
}

// Each assembly is what a fresh quotation builds, whatever was built before it: a shaft
// assembly's counts do not reach the two-flue one after it, nor one diameter's the next.
TEST_F(PriceListTest, EveryAssemblyEqualsTheSameAssemblyBuiltAlone) {
    Started s(inst.folder);
    const Catalogue catalogue = catalogue_of(s.program);
    BomBuilder list(catalogue, s.program.nastavenia_instalacie);
    const std::vector<PriceListItem> all = price_list_items(list, {});
    // Pointers into `all`, which must not change from here on.
    std::vector<const PriceListItem*> picked;
    // Every 41st item keeps the run short, as each one starts a whole program; a list of 1501
    // items would give 37 samples.
    for (size_t i = 0; i < all.size(); i += 41) picked.push_back(&all[i]);
    auto find = [&](const char* button, const char* dn, const char* h) -> const PriceListItem* {
        for (const PriceListItem& i : all)
            if (i.button == button && i.dn1 == dn && i.vyska == h) return &i;
        return nullptr;
    };
    // The order that carries a mortar count over in a window used by hand.
    picked.push_back(find("TL_ZENTA_SACHAT", "180", "10"));
    picked.push_back(find("TL_ZENTA_dvoj", "160200", "8"));
    for (const PriceListItem* i : picked) {
        ASSERT_NE(i, nullptr);
        const PriceListRow row = build_price_list_row(list, *i);
        const std::string what = i->button + " " + i->dn1 + " " + i->dn2 + " " + i->vyska;
        EXPECT_EQ(row.hlasenia, Texts{}) << what;
        EXPECT_EQ(as_texts(row.out), fresh(inst.folder, *i)) << what;
    }
}

}  // namespace
}  // namespace duno
