#include <gtest/gtest.h>

#include "app/program.h"
#include "base/funkcie.h"
#include "support/fakes.h"
#include "update/minisign.h"
#include "update/update_part.h"

namespace duno {
namespace {

using testing::FakePlatform;
using testing::TempInstallation;

const std::string kBase = "http://aktualizacie.example/duno/";
const std::string kOffer15 =
    "Aktualizácia\r nová verzia:1,5  číslo starej verzie:1,4\r\rUpozornenie:\r"
    "Sťahovanie môže trvať niekoľko minút.";
const std::string kStart =
    "Automatické ukončenie programu \ra spustenie inštalácie novej verzie programu.";

TEST(UpdateTexts, DateOfTheInstallerName) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{2024, "24"}, {3, "03"},  {5, "05"},      {0, "00"},   {9, "09"},
                 {10, "10"},   {31, "31"}, {2000, "2000"}, {2009, "09"}};
    for (const auto& c : cases) EXPECT_EQ(update::dve_cifry(c.n), c.text) << c.n;
    EXPECT_EQ(update::datum_RRMMDD({2026, 3, 5}), "260305");
    EXPECT_EQ(update::datum_RRMMDD({2024, 12, 20}), "241220");
}

TEST(UpdateTexts, AddressesHaveOneSlashBeforeTheFile) {
    EXPECT_EQ(update::address("http://a/duno/", "dv.xcv"), "http://a/duno/dv.xcv");
    EXPECT_EQ(update::address("http://a/duno", "dv.xcv"), "http://a/duno/dv.xcv");
}

class UpdateTest : public ::testing::Test {
  protected:
    UpdateTest() {
        minisign::generate(pub, sec);
        inst.write("settings\\instalacia.txt",
                   {"adresa_aktualizacii=" + kBase,
                    "kluc_aktualizacii=" + minisign::public_key_line(pub)});
        inst.write("settings\\ver_duno.dpx", {"1,4"});
        m.FormCreate(inst.folder, {}, "");
        fake.network.online = true;
    }
    void publish(const std::string& version, const std::string& installer) {
        fake.network.bodies[kBase + "dv.xcv"] = version + "\r\n";
        fake.network.bodies[kBase + "DUNO_install.exe"] = installer;
        fake.network.bodies[kBase + "DUNO_install.exe.minisig"] =
            minisign::sign_bytes(installer, sec, "file:DUNO_install.exe\thashed");
    }
    std::string installerPath() const { return "settings\\261220DUNO_install.exe"; }

    TempInstallation inst;
    FakePlatform fake;
    Program program{fake.platform};
    TDUNO_systems& m = program.DUNO_systems;
    minisign::PublicKey pub;
    minisign::SecretKey sec;
};

TEST_F(UpdateTest, OnlineTestFollowsNoupAndReportsAFailedQuery) {
    EXPECT_TRUE(m.OnlineTest());
    fake.network.online = false;
    EXPECT_FALSE(m.OnlineTest());
    m.no_update_arg = true;
    EXPECT_FALSE(m.OnlineTest());
    EXPECT_EQ(fake.network.connectivityQueries, 2) << "noup asks the platform nothing";
    m.no_update_arg = false;
    fake.network.queryFails = true;
    EXPECT_FALSE(m.OnlineTest());
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"Error: 116 on/off-line detect!!"});
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_er.txt"))
                  .find(" : Error: 116 on/off-line detect!!"),
              std::string::npos);
}

TEST_F(UpdateTest, VersionsCompareAsNumbersInTheUsersFormat) {
    struct Case {
        const char* installed;  // nullptr: no ver_duno.dpx
        const char* published;
        bool offered;
    } cases[] = {
        {"1,9", "1,10", false}, {"1,4", "1,5", true},  {nullptr, "0,1", true},
        {"1,4", "", false},     {"1,5", "1,5", false}, {"1,4", "nie", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "-") + " / " + c.published);
        std::filesystem::remove(to_path(inst.path("settings\\ver_duno.dpx")));
        if (c.installed) inst.write("settings\\ver_duno.dpx", {c.installed});
        publish(c.published, "MZ installer");
        fake.dialogs.shown.clear();
        fake.network.requests.clear();
        m.StiahnutInstalovat.Tag = 1;
        m.Internet_over_novu_verziu();
        ASSERT_FALSE(fake.network.requests.empty());
        const HttpRequest& r = fake.network.requests.front();
        EXPECT_EQ(r.url, kBase + "dv.xcv");
        EXPECT_EQ(r.accept, "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_GT(r.connect_timeout_ms, 0);
        EXPECT_LE(r.total_timeout_ms, 10000) << "a start-up is never held up for long";
        EXPECT_GT(r.max_bytes, 0);
        EXPECT_EQ(nacitaj_prvy_riadok(inst.path("settings\\down_ver.txt")), c.published);
        EXPECT_EQ(!fake.dialogs.shown.empty(), c.offered);
        if (c.offered) {
            EXPECT_EQ(fake.dialogs.shown.front(),
                      "Aktualizácia\r nová verzia:" + std::string(c.published) +
                          "  číslo starej verzie:" + (c.installed ? c.installed : "") +
                          "\r\rUpozornenie:\rSťahovanie môže trvať niekoľko minút.");
            EXPECT_EQ(fake.network.requestsFor("DUNO_install.exe"), 1)
                << "an offered update downloads again even after an earlier download";
        }
    }
}

TEST_F(UpdateTest, AFailedCheckSaysErrorUpgradeAndLogsTheCause) {
    inst.write("settings\\down_ver.txt", {"9,9"});
    m.Internet_over_novu_verziu();  // nothing published
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"Error: UPGRADE"});
    EXPECT_FALSE(inst.exists("settings\\down_ver.txt")) << "the old version file is gone";
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_er.txt"))
                  .find("Error: UPGRADE - " + kBase + "dv.xcv: Connection refused"),
              std::string::npos);

    // A download that fails inside the check ends in the same text.
    fake.dialogs.shown.clear();
    fake.network.bodies[kBase + "dv.xcv"] = "1,5";
    m.Internet_over_novu_verziu();
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, "Error: UPGRADE"}));

    // Without a configured server the check cannot start.
    fake.dialogs.shown.clear();
    program.nastavenia_instalacie.set("adresa_aktualizacii", "");
    m.Internet_over_novu_verziu();
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"Error: UPGRADE"});
}

TEST_F(UpdateTest, AVerifiedInstallerIsStartedAndTheWindowCloses) {
    publish("1,5", std::string(5000, 'x'));
    m.Internet_over_novu_verziu();
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, kStart}));
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{inst.path(installerPath())});
    EXPECT_EQ(fake.windows.closeRequests, 1);
    EXPECT_TRUE(m.instalator_spusteny);
    EXPECT_EQ(m.StiahnutInstalovat.Tag, 1) << "the close does not save the open quotation";
    EXPECT_EQ(inst.bytes(installerPath()), std::string(5000, 'x'));
    EXPECT_TRUE(inst.exists(installerPath() + ".minisig"));
    const HttpRequest& installer = fake.network.requests[1];
    EXPECT_EQ(installer.url, kBase + "DUNO_install.exe");
    EXPECT_GT(installer.connect_timeout_ms, 0);
    EXPECT_GT(installer.idle_timeout_ms, 0);
    EXPECT_EQ(installer.total_timeout_ms, 0) << "a slow line may take minutes";
    EXPECT_EQ(fake.network.requests[2].url, kBase + "DUNO_install.exe.minisig");
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_ev.txt"))
                  .find("Spustenie inštalácie novej verzie: " + inst.path(installerPath())),
              std::string::npos);
}

TEST_F(UpdateTest, TheMenuCommandDownloadsOnceAndThenOnlyInstalls) {
    // Offline: nothing else happens.
    fake.network.online = false;
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"OFF-LINE"});
    EXPECT_TRUE(fake.network.requests.empty());

    // A failed transfer tells the platform's reason and leaves nothing waiting.
    fake.network.online = true;
    fake.dialogs.shown.clear();
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_EQ(fake.dialogs.shown,
              std::vector<std::string>{"Inštalátor sa nepodarilo stiahnuť: Connection refused"});
    EXPECT_EQ(m.StiahnutInstalovat.Tag, 0);
    EXPECT_EQ(m.StiahnutInstalovat.Caption, "Stiahnuť a naištalovať priamo");

    // Tag 1: straight to the check, no download.
    publish("1,5", "MZ");
    fake.network.requests.clear();
    m.StiahnutInstalovat.Tag = 1;
    fake.dialogs.shown.clear();
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_TRUE(fake.network.requests.empty());
    EXPECT_EQ(fake.dialogs.shown,
              std::vector<std::string>{"Inštalátor sa nenašiel: " + inst.path(installerPath())});
    EXPECT_EQ(m.StiahnutInstalovat.Tag, 0) << "no installer is waiting";

    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_EQ(fake.network.requestsFor("DUNO_install.exe"), 1);
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{inst.path(installerPath())});
}

// A network that reports a transfer in steps and notes what the window shows after each.
class SteppedNetwork : public Network {
  public:
    bool connected() override { return true; }
    HttpResponse get(const HttpRequest& r, const HttpProgress& p) override {
        if (!p.begin) return {false, {}, "404"};
        p.begin(2 * 1024 * 1024);
        note("begin");
        for (std::int64_t n : {512 * 1024, 2 * 1024 * 1024}) {
            p.work(n);
            note("work");
        }
        p.end();
        note("end");
        return {r.url.find("install") != std::string::npos, "MZ", {}};
    }
    std::vector<std::string> seen;

    TDUNO_systems* m_ = nullptr;

  private:
    void note(const std::string& event) {
        const TDUNO_systems& w = *m_;
        seen.push_back(
            event + ": " + w.StiahnutInstalovat.Caption + " | " + w.StiahnutInstalovat.Hint +
            " | " + (w.StiahnutInstalovat.Enabled ? "enabled" : "disabled") + " | " +
            (w.ProgressBar1.Visible ? "bar " : "no bar ") +
            std::to_string(w.ProgressBar1.Position) + "/" + std::to_string(w.ProgressBar1.Max) +
            " | tag " + std::to_string(w.StiahnutInstalovat.Tag));
    }
};

TEST_F(UpdateTest, ProgressEventsDriveTheMenuCaptionAndTheBar) {
    SteppedNetwork net;
    Platform platform{fake.dialogs, fake.marker, net, fake.shell, fake.windows};
    Program p(platform);
    net.m_ = &p.DUNO_systems;
    p.DUNO_systems.FormCreate(inst.folder, {}, "");
    p.DUNO_systems.StiahnutInstalovatClick();
    EXPECT_EQ(
        net.seen,
        (std::vector<std::string>{
            "begin: Sťahujem ...  | 2048 | disabled | bar 0/2097152 | tag 0",
            "work: Program sa sťahuje 512/2048 KB | 2048 | disabled | bar 524288/2097152 | tag 0",
            "work: Program sa sťahuje 2048/2048 KB | 2048 | disabled | bar 2097152/2097152 | tag 0",
            "end: Nainštalovať DUNO komíny | 2048 | enabled | no bar 2097152/2097152 | tag 1",
        }));
}

TEST_F(UpdateTest, StartUpEndsWhenTheInstallerWasStarted) {
    publish("1,5", "MZ");
    ASSERT_FALSE(m.FormShow());
    EXPECT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, kStart}))
        << "no login follows";
}

}  // namespace
}  // namespace duno
