#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "base/funkcie.h"
#include "support/sample_copy.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

CliRun zostava(const std::string& folder, const std::string& args) {
    const std::string cmd = std::string(DUNO_CLI_EXE) + " --cesta '" + folder + "' zostava " +
                            args + " 2>/dev/null </dev/null";
    CliRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class ZostavaTest : public ::testing::Test {
  protected:
    duno::testing::SampleInstallation inst;
};

// Every line button the line choice shows, with one diameter it offers.
TEST_F(ZostavaTest, EveryVisibleLinePrintsAFullPricedAssembly) {
    const char* buttons[] = {"TL_bqx",       "TL_bqxRAL",       "TL_rvq",          "TL_ZENTA",
                             "TL_ZENTALUXA", "TL_ZENTA_SACHAT", "TL_ZENTA_dvoj",   "TL_BRIO",
                             "TL_BRIOVELOR", "TL_KAMIR",        "TL_KAMIR_SACHTA", "TL_KAMIR_DVOJ",
                             "TL_FLAV",      "TL_FLAV_SACHTA",  "TL_KOMBI"};
    for (const char* button : buttons) {
        // A first run without a diameter tells which diameters the line offers.
        CliRun probe = zostava(inst.folder, std::string("--tlacidlo ") + button);
        ASSERT_EQ(probe.status, 0) << button;
        const auto items = probe.json()["ovladace"]["SPC_CB_din"]["Items"];
        ASSERT_FALSE(items.empty()) << button;
        std::string args = std::string("--tlacidlo ") + button + " --dn '" +
                           items[items.size() / 2].get<std::string>() + "' --vyska 8";
        if (std::string(button) == "TL_KOMBI") args += " --dn-zenta 160 --dn-flav 140";
        CliRun r = zostava(inst.folder, args);
        ASSERT_EQ(r.status, 0) << args;
        const auto j = r.json();
        EXPECT_EQ(j["hlasenia"], nlohmann::json::array()) << args;
        const auto& rows = j["specifikacia"];
        ASSERT_GE(rows.size(), 8u) << args;
        EXPECT_EQ(rows[0][1], "KÓD");
        for (size_t i = 1; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), 25u);
            EXPECT_GT(duno::Text_na_cele_cislo(rows[i][3].get<std::string>()), 0)
                << args << " " << rows[i][1];
            EXPECT_GT(duno::Text_na_cislo(rows[i][5].get<std::string>()), 0.0f)
                << args << " " << rows[i][1];
        }
        EXPECT_GT(
            duno::Text_na_cislo(j["ovladace"]["ZA_ED_cena_material"]["Text"].get<std::string>()),
            100.0f)
            << args;
        EXPECT_FALSE(j["ovladace"]["Panel_zakladne_nastavenia"]["Visible"].get<bool>());
    }
}

TEST_F(ZostavaTest, ActionsRunInOrderAfterTheGeneration) {
    CliRun base = zostava(inst.folder, "--tlacidlo TL_rvq --dn 150 --vyska 8");
    ASSERT_EQ(base.status, 0);
    const auto before = base.json()["ovladace"];
    ASSERT_FALSE(before["d_Meidinger"]["Checked"].get<bool>());
    const std::string meidinger = before["d_Meidinger"]["Hint"];

    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_rvq --dn 150 --vyska 8 --klik d_Meidinger "
                       "--text SPC_CB_mnozstvo=3");
    ASSERT_EQ(r.status, 0);
    const auto j = r.json();
    EXPECT_TRUE(j["ovladace"]["d_Meidinger"]["Checked"].get<bool>());
    bool found = false;
    for (const auto& row : j["specifikacia"]) found = found || row[1] == meidinger;
    EXPECT_TRUE(found);
    const float one =
        duno::Text_na_cislo(j["ovladace"]["SPC_LA_cena_bez_DPH"]["Caption"].get<std::string>());
    const float all =
        duno::Text_na_cislo(j["ovladace"]["SPC_LA_cena_bez_DPH_v"]["Caption"].get<std::string>());
    EXPECT_FLOAT_EQ(all, 3 * one);
}

bool has_row(const nlohmann::json& j, const std::string& code, const std::string& count) {
    for (const auto& row : j["specifikacia"])
        if (row[1] == code && row[3] == count) return true;
    return false;
}

TEST_F(ZostavaTest, ActionsReachTheReductionAndRoofHeightSelectors) {
    // 150/200 to 300/350 is not in the catalogue: the first reduction to 300/350 stands in.
    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_bqx --dn 150 --vyska 8 --klik d_Redukcie "
                       "--text dCB_RTYP=I --text 'dR_DN3=300/350' --klik d_red1");
    ASSERT_EQ(r.status, 0);
    auto j = r.json();
    EXPECT_EQ(j["hlasenia"], nlohmann::json::array());
    const auto& red = j["ovladace"]["d_red1"];
    EXPECT_EQ(j["ovladace"]["i_red1"]["Hint"], "RBQ150/200/300/350 - I");
    EXPECT_EQ(red["Hint"], "RBQ225/275/300/350 - I");
    EXPECT_TRUE(red["Checked"].get<bool>());
    EXPECT_TRUE(red["Caption"].get<std::string>().ends_with(" RBQ150/200/300/350 - I"));
    EXPECT_TRUE(has_row(j, "RBQ225/275/300/350 - I", "1"));

    r = zostava(inst.folder, "--tlacidlo TL_bqx --dn 150 --vyska 8 --text 'dR_DN3=abc'");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["hlasenia"], nlohmann::json::array({"'abc' nie je platné celé číslo."}));

    r = zostava(inst.folder, "--tlacidlo TL_ZENTA --dn 160 --vyska 8 --text CB_nadstresna1=200");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json()["ovladace"]["dCB_pris3"]["Text"], "24");
}

TEST_F(ZostavaTest, InsertPutsACatalogueElementIntoTheGrid) {
    CliRun r = zostava(inst.folder,
                       "--tlacidlo TL_rvq --dn 150 --vyska 8 --text CB_zoznam_SYSTEM=BQX "
                       "--vlozit 'RBQ150/200/180/230 - I'");
    ASSERT_EQ(r.status, 0);
    const auto j = r.json();
    EXPECT_TRUE(has_row(j, "RBQ150/200/180/230 - I", "1"));
    EXPECT_FALSE(j["ovladace"]["SPC_rychle_vyhladanie"]["Visible"].get<bool>());
    // A code the filtered lists do not offer.
    EXPECT_EQ(zostava(inst.folder,
                      "--tlacidlo TL_rvq --dn 150 --vyska 8 --text "
                      "CB_zoznam_SYSTEM=RVQ --vlozit 'RBQ150/200/180/230 - I'")
                  .status,
              2);
}

TEST_F(ZostavaTest, BadArgumentsExitWithStatusTwo) {
    for (const char* args :
         {"", "--tlacidlo", "--tlacidlo TL_nikde", "--tlacidlo btSpat",
          "--tlacidlo TL_rvq --napojenie 60", "--tlacidlo TL_rvq --klik nic_take",
          "--tlacidlo TL_rvq --text bez_rovnasa", "--tlacidlo TL_rvq --neznama 1",
          "--tlacidlo TL_rvq --dn 999", "--tlacidlo TL_bqxRAL --dn 150 --ral zelena",
          "--tlacidlo TL_rvq --dn 150 --mnozstvo 99", "--tlacidlo TL_rvq --vlozit",
          "--tlacidlo TL_rvq --dn 150 --vlozit NEEXISTUJE"})
        EXPECT_EQ(zostava(inst.folder, args).status, 2) << args;
}

}  // namespace
