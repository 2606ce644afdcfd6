#include <cstdlib>

#include "config_fixture.h"

namespace duno::testing {
namespace {

// The sample installation that ships with the program: every offered line opens its base
// settings and gives a mask to work on.
class SampleLinesTest : public ConfigTest {
  protected:
    bool copy_sample() {
        const char* env = std::getenv("DUNO_SAMPLE_DIR");
        const std::filesystem::path sample = env ? env : DUNO_SAMPLE_DIR;
        if (!std::filesystem::exists(sample / "settings" / "databaza.csv")) return false;
        std::filesystem::copy(sample, inst.root,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return true;
    }
};

TEST_F(SampleLinesTest, EveryOfferedLineOpensItsBaseSettingsAndActivatesAMask) {
    if (!copy_sample()) GTEST_SKIP() << "the sample installation has no catalogue yet";
    for (const LineButton& b : w.line_buttons()) {
        if (!b.button->Visible) continue;
        SCOPED_TRACE(b.button->Name);
        fp.dialogs.shown.clear();
        w.v_sys_RVQFClick(*b.button);
        EXPECT_TRUE(w.Panel_zakladne_nastavenia.Visible);
        EXPECT_TRUE(fp.dialogs.shown.empty()) << fp.dialogs.shown.front();
        ASSERT_FALSE(w.SPC_CB_din.Items.empty());
        for (const std::string& dn : w.SPC_CB_din.Items) {
            SCOPED_TRACE(dn);
            if (b.button == &w.TL_KOMBI) {
                // ZENTA-FLAV is chosen by its two diameters.
                w.SPC_CB_din.Text = dn;
            } else {
                choose_dn(dn);
            }
            activate("8");
            EXPECT_TRUE(fp.dialogs.shown.empty()) << fp.dialogs.shown.front();
            fp.dialogs.shown.clear();
            EXPECT_TRUE(w.dRura_1000mm.Visible || w.dRura_500mm.Visible || w.dRura_250mm.Visible)
                << "a pipe or block to fill the height with";
            EXPECT_FALSE(w.SPC_nazov.Caption.empty());
        }
    }
}

}  // namespace
}  // namespace duno::testing
