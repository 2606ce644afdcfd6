/*
 * Runs the program's update path end to end against fakes: a map of addresses to bodies stands for
 * the server, and recorders keep the dialogs, requests, opened files and close requests. The
 * fixture builds a temporary installation at version 1,4 with its own key pair, and publish()
 * fills the server with signed files. A test then starts the automatic check, the menu command or
 * FormShow and compares what was recorded. A full run asks for the version file, its signature,
 * the installer and its signature, in that order. The menu item's Tag carries state between steps:
 * 1 means a downloaded installer is waiting, 0 that none is.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "app/program.h"
#include "base/funkcie.h"
#include "support/fakes.h"
#include "update/minisign.h"
#include "update/update_part.h"

namespace duno {
namespace {

using testing::FakePlatform;
using testing::TempInstallation;

// Ends in a slash because the tests form the keys of the fake server by plain concatenation; a key
// must equal the requested address exactly or the request fails.
const std::string kBase = "http://aktualizacie.example/duno/";
// Holds only for installed 1,4 and published 1,5, so a test comparing with it must keep the
// fixture's version and publish 1,5.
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
    // Numbers under 10 get a leading zero and years after 2000 lose the century: 2009 becomes 9,
    // then "09". The year 2000 itself stays at four digits, which the table pins as the boundary.
    for (const auto& c : cases) EXPECT_EQ(update::dve_cifry(c.n), c.text) << c.n;
    // Year, month and day each pass through the two-digit form: 26, 03 and 05 join to "260305".
    EXPECT_EQ(update::datum_RRMMDD({2026, 3, 5}), "260305");
    EXPECT_EQ(update::datum_RRMMDD({2024, 12, 20}), "241220");
}

TEST(UpdateTexts, AddressesHaveOneSlashBeforeTheFile) {
    // The configured server address may come with or without its final slash; both must give the
    // same request.
    EXPECT_EQ(update::address("http://a/duno/", "dv.xcv"), "http://a/duno/dv.xcv");
    EXPECT_EQ(update::address("http://a/duno", "dv.xcv"), "http://a/duno/dv.xcv");
}

class UpdateTest : public ::testing::Test {
  protected:
    // The body runs after all members are built, so program and keys exist already. Both files are
    // written before FormCreate receives the folder, so the program starts with this test's
    // server, key and version.
    UpdateTest() {
        // A new pair for each test, so a signature counts only with the key written into the
        // settings just below.
        minisign::generate(pub, sec);
        inst.write("settings\\instalacia.txt",
                   {"adresa_aktualizacii=" + kBase,
                    "kluc_aktualizacii=" + minisign::public_key_line(pub)});
        inst.write("settings\\ver_duno.dpx", {"1,4"});
        m.FormCreate(inst.folder, {}, "");
        fake.network.online = true;
    }
    // The version file, the installer and their signatures as the maker publishes them;
    // signedFor is the version the installer's signature names (the announced one unless
    // given).
    void publish(const std::string& version, const std::string& installer,
                 const char* signedFor = nullptr) {
        // The signature covers the line end too: signing "1,5" while serving "1,5\r\n" would be
        // refused as changed content.
        fake.network.bodies[kBase + "dv.xcv"] = version + "\r\n";
        fake.network.bodies[kBase + "dv.xcv.minisig"] = minisign::sign_bytes(
            version + "\r\n", sec, "timestamp:1\tfile:dv.xcv\tversion:" + version + "\thashed");
        fake.network.bodies[kBase + "DUNO_install.exe"] = installer;
        // The trusted comment is a row of tab-separated fields. Passing signedFor changes only the
        // version field, so the signature still fits the bytes and only the version comparison can
        // fail.
        fake.network.bodies[kBase + "DUNO_install.exe.minisig"] = minisign::sign_bytes(
            installer, sec,
            "timestamp:1\tfile:DUNO_install.exe\tversion:" +
                std::string(signedFor ? signedFor : version.c_str()) + "\thashed");
    }
    // The prefix is what datum_RRMMDD gives for 20 December 2026. The path is relative and uses a
    // backslash, so wrap it in inst.path() where a full path is compared.
    std::string installerPath() const { return "settings\\261220DUNO_install.exe"; }

    TempInstallation inst;
    // Must stay above program, which is built from fake.platform; members are built in this order
    // and destroyed in reverse, so the fakes outlive the program.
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
    // The first two calls make the two queries; the third returns false before asking, although it
    // gives the same answer as being offline.
    EXPECT_EQ(fake.network.connectivityQueries, 2) << "noup asks the platform nothing";
    // With the flag still set the next call would stop early and never reach the failing query.
    m.no_update_arg = false;
    fake.network.queryFails = true;
    EXPECT_FALSE(m.OnlineTest());
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"Error: 116 on/off-line detect!!"});
    // The log puts text of its own before the separator, so the line is searched and not compared
    // whole.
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
    // The comma is a decimal mark, so 1,10 equals 1.1 and is older than 1,9. A missing installed
    // version loses to 0,1 and appears as an empty text in the offer, while an empty or
    // non-numeric published version is never offered.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "-") + " / " + c.published);
        // Removed first so that the row without an installed version doesn't inherit the file of
        // the row before.
        std::filesystem::remove(to_path(inst.path("settings\\ver_duno.dpx")));
        if (c.installed) inst.write("settings\\ver_duno.dpx", {c.installed});
        publish(c.published, "MZ installer");
        // The recorders only grow; without clearing, front() below would return the first row's
        // dialog and request.
        fake.dialogs.shown.clear();
        fake.network.requests.clear();
        // Pretends an installer is already waiting. The check must not trust that, which the
        // download count at the end of the loop proves.
        m.StiahnutInstalovat.Tag = 1;
        m.Internet_over_novu_verziu();
        // Stops the test here, as front() on an empty vector is undefined.
        ASSERT_FALSE(fake.network.requests.empty());
        const HttpRequest& r = fake.network.requests.front();
        EXPECT_EQ(r.url, kBase + "dv.xcv");
        EXPECT_EQ(r.accept, "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_GT(r.connect_timeout_ms, 0);
        EXPECT_LE(r.total_timeout_ms, 10000) << "a start-up is never held up for long";
        EXPECT_GT(r.max_bytes, 0);
        // The fetched text is kept even when it leads to no offer, such as "nie".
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
    // A leftover version higher than 1,4. If the check read it after the failed download, it would
    // offer 9,9 instead of reporting the error.
    inst.write("settings\\down_ver.txt", {"9,9"});
    m.Internet_over_novu_verziu();  // nothing published
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"Error: UPGRADE"});
    EXPECT_FALSE(inst.exists("settings\\down_ver.txt")) << "the old version file is gone";
    // The dialog stays short for the user; address and cause go only to the log.
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_er.txt"))
                  .find("Error: UPGRADE - " + kBase + "dv.xcv: Connection refused"),
              std::string::npos);

    // A download that fails inside the check ends in the same text.
    fake.dialogs.shown.clear();
    // Publishing everything and then erasing the installer lets the version check pass, so the
    // failure comes after the offer and both dialogs appear.
    publish("1,5", "");
    fake.network.bodies.erase(kBase + "DUNO_install.exe");
    m.Internet_over_novu_verziu();
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, "Error: UPGRADE"}));

    // Without a configured server the check cannot start.
    fake.dialogs.shown.clear();
    // Changes the setting in memory, not in the file, and the next check already sees it.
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
    // The whole body must have arrived under the final name; 5000 bytes would reveal a shortened
    // or altered copy.
    EXPECT_EQ(inst.bytes(installerPath()), std::string(5000, 'x'));
    EXPECT_TRUE(inst.exists(installerPath() + ".minisig"));
    // Must be an assertion that stops the test, since the lines below index up to requests[3].
    ASSERT_EQ(fake.network.requests.size(), 4u);
    EXPECT_EQ(fake.network.requests[1].url, kBase + "dv.xcv.minisig");
    const HttpRequest& installer = fake.network.requests[2];
    EXPECT_EQ(installer.url, kBase + "DUNO_install.exe");
    EXPECT_GT(installer.connect_timeout_ms, 0);
    EXPECT_GT(installer.idle_timeout_ms, 0);
    EXPECT_GT(installer.total_timeout_ms, 60000) << "a slow line may take minutes";
    EXPECT_LE(installer.total_timeout_ms, m.limity_aktualizacie.check_ms)
        << "but never longer than the check's limit";
    EXPECT_EQ(installer.min_rate_bytes, 1024);
    EXPECT_EQ(installer.min_rate_window_ms, 30000);
    EXPECT_EQ(installer.body_file, to_path(inst.path(installerPath() + ".part")).string())
        << "the installer goes to disk as it arrives";
    // The transfer writes under the .part name and the final name holds the finished file, so a
    // broken download can't be taken for an installer.
    EXPECT_FALSE(inst.exists(installerPath() + ".part"));
    EXPECT_EQ(fake.network.requests[3].url, kBase + "DUNO_install.exe.minisig");
    EXPECT_NE(nacitaj_prvy_riadok(inst.path("settings\\lo_ev.txt"))
                  .find("Spustenie inštalácie novej verzie: " + inst.path(installerPath())),
              std::string::npos);
}

TEST_F(UpdateTest, TheMenuCommandDownloadsOnceAndThenOnlyInstalls) {
    // Offline: nothing else happens.
    fake.network.online = false;
    // Goes through the assigned handler, so the test also proves that the menu item is wired to
    // the command.
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{"OFF-LINE"});
    EXPECT_TRUE(fake.network.requests.empty());

    // A failed transfer tells the platform's reason and leaves nothing waiting.
    fake.network.online = true;
    fake.dialogs.shown.clear();
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    // Unlike the automatic check with its "Error: UPGRADE", the command shows address and reason,
    // because the user asked for it.
    EXPECT_EQ(fake.dialogs.shown, std::vector<std::string>{kBase + "dv.xcv: Connection refused"});
    EXPECT_EQ(m.StiahnutInstalovat.Tag, 0);
    EXPECT_EQ(m.StiahnutInstalovat.Caption, "Stiahnuť a naištalovať priamo");

    // Tag 1: straight to the check, no download.
    publish("1,5", "MZ");
    fake.network.requests.clear();
    // Tag says an installer waits, but the disk holds none. The command must notice this, say so
    // and fall back to 0, or the user could never download again.
    m.StiahnutInstalovat.Tag = 1;
    fake.dialogs.shown.clear();
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_TRUE(fake.network.requests.empty());
    EXPECT_EQ(fake.dialogs.shown,
              std::vector<std::string>{"Inštalátor sa nenašiel: " + inst.path(installerPath())});
    EXPECT_EQ(m.StiahnutInstalovat.Tag, 0) << "no installer is waiting";

    // The same click with Tag 0 now takes the full path of download, check and start.
    m.StiahnutInstalovat.OnClick(m.StiahnutInstalovat);
    EXPECT_EQ(fake.network.requestsFor("DUNO_install.exe"), 1);
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{inst.path(installerPath())});
}

// An installer signed with the same key for another version (an old one replayed), for no
// version or for another file is refused; so is one not newer than the installed program.
TEST_F(UpdateTest, AnInstallerIsAcceptedOnlyForTheAnnouncedNewerVersion) {
    const std::string kRefused = "Inštalátor nebol spustený a bol zmazaný.\r";
    struct Case {
        const char* what;
        std::string comment;  // of the installer's signature
        std::string reason;
    } cases[] = {
        {"older", "timestamp:1\tfile:DUNO_install.exe\tversion:1,3\thashed",
         "Podpis patrí verzii 1,3, server ohlasuje verziu 1,5."},
        {"no version", "timestamp:1\tfile:DUNO_install.exe\thashed",
         "Podpis neuvádza verziu inštalátora."},
        {"other file", "timestamp:1\tfile:dv.xcv\tversion:1,5\thashed",
         "Podpis nepatrí súboru DUNO_install.exe."},
    };
    // Each signature is made with the right key over the right bytes, so only its trusted comment
    // can cause the refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores all four bodies before the installer's signature is replaced, so rows don't
        // depend on each other.
        publish("1,5", "MZ old");
        fake.network.bodies[kBase + "DUNO_install.exe.minisig"] =
            minisign::sign_bytes("MZ old", sec, c.comment);
        fake.dialogs.shown.clear();
        m.Internet_over_novu_verziu();
        EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, kRefused + c.reason}));
        EXPECT_TRUE(fake.shell.opened.empty());
        // A refused installer must not stay on disk, where a later click could find it.
        EXPECT_FALSE(inst.exists(installerPath()));
    }

    // Downloaded for 1,5; meanwhile 1,6 was installed: "Nainštalovať" refuses it.
    publish("1,5", "MZ");
    m.StiahnutInstalovat.Tag = 0;
    m.StiahnutInstalovatClick();
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    // The first start was legitimate; forgetting it lets the final check prove that no second one
    // followed.
    fake.shell.opened.clear();
    publish("1,5", "MZ");
    // Any attempt to fetch the version would now end in a transfer error instead of the expected
    // refusal.
    fake.network.bodies.erase(kBase + "dv.xcv");  // nothing is fetched for Tag 1
    std::string sig = fake.network.bodies[kBase + "DUNO_install.exe.minisig"];
    // Raises the installed version after the download: the signature for 1,5 is still valid, but
    // 1,5 is below 1,6.
    inst.write("settings\\ver_duno.dpx", {"1,6"});
    {
        // The inner blocks close both streams, so installer and signature are fully written before
        // the click reads them.
        std::ofstream f(to_path(inst.path(installerPath())), std::ios::binary);
        f << "MZ";
    }
    {
        std::ofstream f(to_path(inst.path(installerPath() + ".minisig")), std::ios::binary);
        f << sig;
    }
    m.StiahnutInstalovat.Tag = 1;
    fake.dialogs.shown.clear();
    m.StiahnutInstalovatClick();
    EXPECT_EQ(fake.dialogs.shown,
              std::vector<std::string>{
                  kRefused + "Verzia inštalátora 1,5 nie je novšia ako nainštalovaná 1,6."});
    EXPECT_TRUE(fake.shell.opened.empty());
}

// The version file is signed for the version it announces; otherwise there is no new version,
// and the log says why.
TEST_F(UpdateTest, AnUnsignedOrMismatchingVersionFileMeansNoNewVersion) {
    // A second valid pair whose public half the program never learns.
    minisign::PublicKey otherPub;
    minisign::SecretKey other;
    minisign::generate(otherPub, other);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string logged;
    } cases[] = {
        {"unsigned", [&] { fake.network.bodies.erase(kBase + "dv.xcv.minisig"); },
         "podpis súboru verzie sa nepodarilo stiahnuť: Connection refused"},
        {"other version",
         [&] {
             // The bytes are truly signed; only the version in the comment, 9,9 against 1,5,
             // disagrees.
             fake.network.bodies[kBase + "dv.xcv.minisig"] =
                 minisign::sign_bytes("1,5\r\n", sec, "file:dv.xcv\tversion:9,9");
         },
         "podpis patrí verzii \"9,9\", súbor ohlasuje \"1,5\""},
        {"other file",
         [&] {
             fake.network.bodies[kBase + "dv.xcv.minisig"] =
                 minisign::sign_bytes("1,5\r\n", sec, "file:DUNO_install.exe\tversion:1,5");
         },
         "podpis nepatrí súboru dv.xcv"},
        {"other key",
         [&] {
             // File and version are right, but the key differs from the configured one, so the key
             // identifier already fails.
             fake.network.bodies[kBase + "dv.xcv.minisig"] =
                 minisign::sign_bytes("1,5\r\n", other, "file:dv.xcv\tversion:1,5");
         },
         "podpis súboru verzie: " + minisign::reason(minisign::Status::WrongKeyId)},
        {"changed after signing", [&] { fake.network.bodies[kBase + "dv.xcv"] = "1,5 \r\n"; },
         "podpis súboru verzie: " + minisign::reason(minisign::Status::BadSignature)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the log's first line is read below, so an entry from the row before would hide this
        // one's.
        std::filesystem::remove(to_path(inst.path("settings\\lo_er.txt")));
        publish("1,5", "MZ");
        // Runs after publish(), so each row spoils exactly one thing in an otherwise valid
        // release.
        c.arrange();
        fake.dialogs.shown.clear();
        fake.network.requests.clear();
        m.Internet_over_novu_verziu();
        EXPECT_TRUE(fake.dialogs.shown.empty()) << "no offer, no error";
        EXPECT_EQ(fake.network.requestsFor("DUNO_install.exe"), 0);
        const std::string log = nacitaj_prvy_riadok(inst.path("settings\\lo_er.txt"));
        EXPECT_NE(log.find("Nová verzia sa neponúka: " + c.logged), std::string::npos) << log;
    }
}

// Signatures that minisign itself makes with a trusted comment naming file and version.
TEST_F(UpdateTest, MinisignMadeSignaturesOfTheVersionFileAndTheInstallerAreAccepted) {
    ASSERT_EQ(std::system("command -v minisign >/dev/null 2>&1"), 0)
        << "minisign is missing: bash scripts/install-deps.sh";
    const std::string dir = inst.folder + "vydanie/";
    std::filesystem::create_directories(dir);
    {
        // The temporary streams close at the end of each statement, so minisign later signs
        // complete files.
        std::ofstream(dir + "dv.xcv", std::ios::binary) << "1,5\r\n";
        std::ofstream(dir + "DUNO_install.exe", std::ios::binary) << "MZ minisign";
    }
    const std::string in = "cd '" + dir + "' && ";
    // -W makes a key without a password; otherwise the command would wait for input.
    ASSERT_EQ(std::system((in + "minisign -G -W -p m.pub -s m.key >/dev/null").c_str()), 0);
    // The shell's printf turns \t into real tabs, which the program needs between the fields of
    // the trusted comment.
    for (const char* f : {"dv.xcv", "DUNO_install.exe"})
        ASSERT_EQ(std::system((in + "minisign -S -s m.key -m " + f +
                               " -t \"$(printf 'timestamp:1\\tfile:" + f +
                               "\\tversion:1,5')\" >/dev/null")
                                  .c_str()),
                  0);
    std::vector<std::string> pub;
    read_text_lines(dir + "m.pub", pub);
    // The public key file has a comment line and then the key; pub[1] is the key.
    ASSERT_EQ(pub.size(), 2u);
    // Replaces the fixture's key in memory, so signatures made with sec would no longer be
    // accepted here.
    program.nastavenia_instalacie.set("kluc_aktualizacii", pub[1]);
    for (const char* f :
         {"dv.xcv", "DUNO_install.exe", "dv.xcv.minisig", "DUNO_install.exe.minisig"}) {
        std::string bytes;
        read_file_bytes(dir + f, bytes);
        fake.network.bodies[kBase + f] = bytes;
    }
    m.Internet_over_novu_verziu();
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, kStart}));
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{inst.path(installerPath())});
}

// A network that reports a transfer in steps and notes what the window shows after each.
class SteppedNetwork : public Network {
  public:
    bool connected() override { return true; }
    // Requests without a begin callback are answered from plain at once. The others play a fixed
    // transfer, calling the callbacks in the order a real one would.
    HttpResponse get(const HttpRequest& r, const HttpProgress& p) override {
        if (!p.begin) {
            auto it = plain.find(r.url);
            if (it == plain.end()) return {false, {}, "404"};
            return {true, it->second, {}};
        }
        // Honours the request's target file, since the program reads the installer from disk and
        // not from the returned body.
        if (!r.body_file.empty()) std::ofstream(r.body_file, std::ios::binary) << "MZ";
        p.begin(2 * 1024 * 1024);
        note("begin");
        // The values are running totals, not increments: 524288 bytes, then the full 2097152.
        for (std::int64_t n : {512 * 1024, 2 * 1024 * 1024}) {
            p.work(n);
            note("work");
        }
        p.end();
        note("end");
        return {r.url.find("install") != std::string::npos, "MZ", {}};
    }
    std::vector<std::string> seen;
    std::map<std::string, std::string> plain;  // the bodies of requests without progress

    // Not owned. Set it before the first transfer with progress, since note() dereferences it; it
    // can't be a constructor argument because the program is built from this network.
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
    // Shares the fixture's dialogs, shell and windows but swaps the network, so a second Program
    // is needed beside the fixture's.
    Platform platform{fake.dialogs, fake.marker, net, fake.shell, fake.windows};
    Program p(platform);
    net.m_ = &p.DUNO_systems;
    p.DUNO_systems.FormCreate(inst.folder, {}, "");
    publish("1,5", "MZ");
    // A copy, so it must follow publish(). The installer's body comes from get() and has to stay
    // "MZ", the same bytes publish() signed.
    net.plain = fake.network.bodies;
    p.DUNO_systems.StiahnutInstalovatClick();
    // The caption and hint count KB, the bar bytes: 524288 / 1024 = 512 of 2048. The last row is
    // noted before get() returns, so the end event itself sets Tag 1 and enables the item.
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
    // False tells the caller to end the start-up instead of going on to the login.
    ASSERT_FALSE(m.FormShow());
    EXPECT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown, (std::vector<std::string>{kOffer15, kStart}))
        << "no login follows";
}

}  // namespace
}  // namespace duno
