#include <algorithm>
#include <cstdlib>

#include "base/user_input.h"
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

// Heights and module values whose counts an int cannot hold: each such count is a failure
// (0 and the " Int " log line), never a wrapped number. Before, "-2147483" on BQX printed
// 2,147,483 pipes and "1e30" overflowed the ceramic consumption counts.
TEST_F(SampleLinesTest, OverflowingCountsFailInsteadOfWrapping) {
    if (!copy_sample()) GTEST_SKIP() << "the sample installation has no catalogue yet";
    struct Case {
        Control* button;
        std::string dn, height;
        int moduleRow = 0;  // a module cell set to "1e30" in the diameter's column
    } cases[] = {
        {&w.TL_bqx, "150", "-2147483"},       {&w.TL_BRIOVELOR, "160", "-2147483"},
        {&w.TL_ZENTA, "160", "-2147483"},     {&w.TL_KOMBI, "", "-2147483"},
        {&w.TL_KAMIR, "160/160", "-2147483"}, {&w.TL_ZENTA_dvoj, "160160", "1100000"},
        {&w.TL_ZENTA, "160", "1e30"},         {&w.TL_KAMIR, "160/160", "1e30"},
        {&w.TL_ZENTA, "160", "8", 65},        {&w.TL_ZENTA, "160", "8", 64},
    };
    const std::string module = inst.path("settings\\ZENTA.csv");
    std::vector<std::string> original;
    ASSERT_TRUE(read_text_lines(module, original));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name + " " + c.dn + " " + c.height + " " +
                     std::to_string(c.moduleRow));
        inst.write("settings\\ZENTA.csv", original);
        if (c.moduleRow) {
            std::vector<std::string> lines = original;
            std::string& line = lines[static_cast<size_t>(c.moduleRow) - 1];
            std::string cells;  // every cell of the row from column 8 on becomes "1e30"
            size_t at = 0;
            for (int k = 0; k < 7; ++k) at = line.find(';', at) + 1;
            for (size_t n = std::count(line.begin() + static_cast<long>(at), line.end(), ';');
                 n > 0; --n)
                cells += "1e30;";
            line = line.substr(0, at) + cells;
            inst.write("settings\\ZENTA.csv", lines);
        }
        clear_logs();
        user_click(w.TL_CP_vytvorit);
        user_click(*c.button);
        if (c.button == &w.TL_KOMBI) {
            user_set_text(w.SPC_CB_dinZENTA, "160");
            user_set_text(w.SPC_CB_dinFLAV, "140");
        } else {
            user_set_text(w.SPC_CB_din, c.dn);
        }
        user_set_text(w.SPC_CB_vyska, c.height);
        user_click(w.MASKA_TL_vygenerovat_zostavu);
        const bool negative = c.height[0] == '-';
        for (int r = 1; r < w.Tabulka_specifikacie.RowCount(); ++r) {
            const std::string& count = w.Tabulka_specifikacie.Cell(3, r);
            if (w.Tabulka_specifikacie.Cell(1, r).empty()) continue;
            // A negative height gives no or negative counts; a wrapped one would be huge.
            if (negative) {
                EXPECT_LT(Text_na_cislo(count), 100.0f) << w.Tabulka_specifikacie.Cell(1, r);
            }
        }
        const auto log = error_log();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.rfind(" Int ", 0) == 0;
        })) << "the failed count is logged";
        user_click(w.TL_m_zavriet);
    }
}

}  // namespace
}  // namespace duno::testing
