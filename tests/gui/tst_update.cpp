/*
 * Publishes signed files on a local server, runs the version check or the download, and then
 * checks the dialogs, the requests, what the shell was given and which files remain. Setup joins
 * the program to fakes for everything but the network, where RecordingNetwork stands between the
 * program and the Qt adapter. The check and the download return only when the transfer is over, so
 * a test that must act in the middle does it from onEvent or from the redraw callback, which both
 * run inside that call. One test leaves Setup out and calls the adapter directly.
 */
#include <sodium.h>

#include <QAction>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "app/program.h"
#include "base/funkcie.h"
#include "base/login.h"
#include "gui/app/main_window.h"
#include "gui/update/qt_network.h"
#include "gui/update/update_bar.h"
#include "support/fakes.h"
#include "support/http_server.h"
#include "update/minisign.h"

using namespace duno;
using testing::TestHttpServer;

namespace {

const std::string kInstaller = "settings\\261220DUNO_install.exe";  // the fixed test clock
// The dialog texts are compared whole, so every letter and each \r has to match. kRefused is just
// the first part; the reason for the signature's status is appended to it.
const std::string kStart =
    "Automatické ukončenie programu \ra spustenie inštalácie novej verzie programu.";
const std::string kRefused = "Inštalátor nebol spustený a bol zmazaný.\r";

// A few megabytes that differ from run to run of a case.
std::string installer_bytes(char seed, std::size_t size = 3 * 1024 * 1024) {
    std::string s(size, '\0');
    // 131 is odd, so the pattern runs through all 256 byte values before it repeats, and two
    // different seeds differ at every position. With seed 'a' (97) the bytes begin 97, 228, 103.
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + seed) & 0xff);
    return s;
}

// Passes every request to the real network and notes each progress event with what the
// window model shows right after it.
class RecordingNetwork : public Network {
  public:
    explicit RecordingNetwork(Network& inner) : inner_(inner) {}
    bool connected() override { return inner_.connected(); }
    // In each wrapper the program's own callback runs first and the note second, so an event shows
    // the model as the program left it. The lambdas hold progress by reference, which works
    // because the inner get() returns only after the transfer.
    HttpResponse get(const HttpRequest& request, const HttpProgress& progress) override {
        // A request without begin is passed on unchanged. One that has begin must also have work
        // and end, since the wrappers call them without a test.
        if (!progress.begin) return inner_.get(request, progress);
        HttpProgress wrapped{[&](std::int64_t n) {
                                 progress.begin(n);
                                 note("begin " + std::to_string(n));
                             },
                             [&](std::int64_t n) {
                                 progress.work(n);
                                 note("work " + std::to_string(n));
                             },
                             [&] {
                                 progress.end();
                                 note("end");
                             }};
        return inner_.get(request, wrapped);
    }
    // Holds copies of the model's values at one moment, so later changes to the button or the bar
    // do not alter it.
    struct Event {
        std::string what, caption, hint;
        bool enabled, bar;
        int max, position, tag;
    };
    std::vector<Event> events;
    // Must be set before the first request with progress, because note() uses it without a test
    // for null. Setup does this before FormCreate.
    TDUNO_systems* window = nullptr;
    std::function<void()> onEvent;  // runs after every note

  private:
    void note(const std::string& what) {
        const TDUNO_systems& m = *window;
        events.push_back({what, m.StiahnutInstalovat.Caption, m.StiahnutInstalovat.Hint,
                          m.StiahnutInstalovat.Enabled, m.ProgressBar1.Visible, m.ProgressBar1.Max,
                          m.ProgressBar1.Position, m.StiahnutInstalovat.Tag});
        // The event is stored before the hook runs, so a hook finds its own event in
        // events.back().
        if (onEvent) onEvent();
    }
    Network& inner_;
};

}  // namespace

// The update service against a real HTTP server on 127.0.0.1, through the Qt Network adapter.
class UpdateTest : public QObject {
    Q_OBJECT

    struct Setup {
        // The members are built in this order and destroyed in reverse, and later ones use earlier
        // ones: net wraps qt, platform is made from the fakes and net, program from platform.
        // Moving one of them up would use an object that does not exist yet.
        testing::TempInstallation inst;
        testing::FakePlatform fake;
        TestHttpServer server;
        gui::QtNetwork qt;
        RecordingNetwork net{qt};
        Platform platform{fake.dialogs, fake.marker, net, fake.shell, fake.windows};
        Program program{platform};
        TDUNO_systems& m = program.DUNO_systems;
        minisign::PublicKey pub;
        minisign::SecretKey sec;

        // The key pair comes first, as settings() writes its public half to the file. The
        // installed version 1,4 is on disk before FormCreate, and publish() announces 1,5 against
        // it unless told otherwise.
        Setup() {
            minisign::generate(pub, sec);
            settings(minisign::public_key_line(pub));
            inst.write("settings\\ver_duno.dpx", {"1,4"});
            net.window = &m;
            m.FormCreate(inst.folder, {}, "");
        }
        // Writes the whole file anew and loads it again, so a later call replaces the key and the
        // extra lines of an earlier one. This lets a test change the key after the program has
        // been created.
        void settings(const std::string& key, const std::vector<std::string>& more = {}) {
            std::vector<std::string> lines{"adresa_aktualizacii=" + server.base(),
                                           "kluc_aktualizacii=" + key};
            lines.insert(lines.end(), more.begin(), more.end());
            inst.write("settings\\instalacia.txt", lines);
            program.nastavenia_instalacie.load();
        }
        // The version file and its signature for the version on its first line.
        void version(const std::string& text) {
            server.set("/duno/dv.xcv", text);
            // The signature covers the whole text, while the trusted comment names only its first
            // line: 1,5 followed by a line break gives version:1,5. Without a line break
            // find_first_of returns npos and substr takes everything.
            server.set(
                "/duno/dv.xcv.minisig",
                minisign::sign_bytes(text, sec,
                                     "timestamp:1\tfile:dv.xcv\tversion:" +
                                         text.substr(0, text.find_first_of("\r\n")) + "\thashed"));
            versionSet = true;
        }
        // The installer and its signature as the maker publishes them (with the version file
        // announcing that version, unless a test set one).
        void publish(const std::string& bytes, TestHttpServer::Reply reply = {},
                     const std::string& ver = "1,5") {
            // The reply brings its pace or cut-off and gets its body here, so one parameter serves
            // slow, trickling and broken transfers. A call without a reply also clears such
            // settings left by an earlier one.
            reply.body = bytes;
            server.set("/duno/DUNO_install.exe", reply);
            server.set(
                "/duno/DUNO_install.exe.minisig",
                minisign::sign_bytes(
                    bytes, sec, "timestamp:1\tfile:DUNO_install.exe\tversion:" + ver + "\thashed"));
            if (!versionSet) {
                version(ver);
                // version() has just set the flag, so it is cleared again: only a version set by
                // the test itself keeps later calls from announcing their own.
                versionSet = false;
            }
        }
        bool versionSet = false;
        std::vector<std::string> paths() const {
            std::vector<std::string> p;
            // A request is noted as its path, a space and the Accept value; the path is enough to
            // check what was asked for and in which order.
            for (const std::string& r : server.requests()) p.push_back(r.substr(0, r.find(' ')));
            return p;
        }
    };

    // The two spaces before the old version and the \r characters are part of the compared text.
    // An empty second argument is the case with no installed version.
    static std::string offer(const std::string& published, const std::string& installed) {
        return "Aktualizácia\r nová verzia:" + published + "  číslo starej verzie:" + installed +
               "\r\rUpozornenie:\rSťahovanie môže trvať niekoľko minút.";
    }

  private slots:
    // Versions compare as decimal numbers: 1,10 is 1.1 and therefore smaller than the installed
    // 1,9. Only the version file is requested in all three cases, so no signature is fetched when
    // there is nothing to offer.
    void noOfferForASmallerNumberOrAnEmptyOrMissingVersionFile() {
        struct Case {
            const char* published;  // nullptr: the server has no version file
            std::vector<std::string> shown;
        } cases[] = {{"1,10", {}}, {"", {}}, {nullptr, {"Error: UPGRADE"}}};
        for (const auto& c : cases) {
            Setup s;
            s.inst.write("settings\\ver_duno.dpx", {"1,9"});
            if (c.published) s.version(c.published);
            s.m.Internet_over_novu_verziu();
            QCOMPARE(s.fake.dialogs.shown, c.shown);
            QCOMPARE(s.server.requests(),
                     std::vector<std::string>{"/duno/dv.xcv text/html,application/xhtml+xml,"
                                              "application/xml;q=0.9,*/*;q=0.8"});
            // An empty version file is still saved; only the failed request leaves no
            // down_ver.txt.
            QCOMPARE(s.inst.exists("settings\\down_ver.txt"), c.published != nullptr);
            QVERIFY(s.fake.shell.opened.empty());
        }
    }

    void anOfferWhenNoVersionIsInstalledThenTheVerifiedInstallerStarts() {
        Setup s;
        // Removes the file that Setup wrote, so the offer names no old version. version() comes
        // before publish(), which then keeps the text with its line break, and the offer shows 1,5
        // without it.
        std::filesystem::remove(to_path(s.inst.path("settings\\ver_duno.dpx")));
        s.version("1,5\r\n");
        const std::string bytes = installer_bytes('a');
        s.publish(bytes);
        s.m.Internet_over_novu_verziu();
        QCOMPARE(s.fake.dialogs.shown, (std::vector<std::string>{offer("1,5", ""), kStart}));
        // Each file is followed by its signature, and the installer is not asked for until the
        // version file and its signature have been fetched.
        QCOMPARE(s.paths(), (std::vector<std::string>{"/duno/dv.xcv", "/duno/dv.xcv.minisig",
                                                      "/duno/DUNO_install.exe",
                                                      "/duno/DUNO_install.exe.minisig"}));
        QCOMPARE(s.fake.shell.opened, std::vector<std::string>{s.inst.path(kInstaller)});
        QCOMPARE(s.fake.windows.closeRequests, 1);
        QVERIFY(s.inst.bytes(kInstaller) == bytes);
    }

    void theMenuCheckRunsWithoutTheConnectivityTestAndFailsWhenTheServerIsDown() {
        Setup s;
        s.m.no_update_arg = true;  // the connectivity test would say offline
        // Stopping the server makes the connection itself fail, unlike a server that merely has no
        // version file. The log line is compared only up to the port, which the test does not fix.
        s.server.stop();
        s.m.Overinovverziu1.OnClick(s.m.Overinovverziu1);
        QCOMPARE(s.fake.dialogs.shown, std::vector<std::string>{"Error: UPGRADE"});
        const std::string log = nacitaj_prvy_riadok(s.inst.path("settings\\lo_er.txt"));
        QVERIFY2(log.find("Error: UPGRADE - http://127.0.0.1:") != std::string::npos, log.c_str());
    }

    void twoDownloadsOnOneDayWriteTheSameFile() {
        Setup s;
        for (char seed : {'a', 'b'}) {
            const std::string bytes = installer_bytes(seed, 200000);
            s.publish(bytes);
            s.m.StiahnutInstalovat.Tag = 0;  // as before every offered update
            s.m.StiahnutInstalovatClick();
            QVERIFY(s.inst.bytes(kInstaller) == bytes);
        }
        QCOMPARE(s.fake.shell.opened,
                 (std::vector<std::string>{s.inst.path(kInstaller), s.inst.path(kInstaller)}));
        int installers = 0;
        // Counts every name that contains DUNO_install.exe, so a leftover .part file or a copy
        // under another prefix would raise the sum above 2.
        for (const auto& e : std::filesystem::directory_iterator(s.inst.root / "settings"))
            installers +=
                e.path().filename().string().find("DUNO_install.exe") != std::string::npos;
        QCOMPARE(installers, 2);  // the installer and its signature
    }

    void theNoUpgradeMarkerShowsTheMenuItemAndSkipsTheCheck() {
        Setup s;
        // The lowest cost settings of libsodium keep the password hash quick enough for a test.
        const std::string verifier = login::make_verifier("predajca", crypto_pwhash_OPSLIMIT_MIN,
                                                          crypto_pwhash_MEMLIMIT_MIN);
        // settings() replaces the file, so the public key has to be given again beside the
        // verifier.
        s.settings(minisign::public_key_line(s.pub), {"heslo_predajca=" + verifier});
        s.inst.write("settings\\set_n1.dpx", {"Predajca"});
        // An empty file will do, as its presence alone is the marker. The server has a newer
        // version ready, yet it must get no request.
        s.inst.write("settings\\noupgrade.txt", {});
        s.version("9,9");
        // The answer must be queued before FormShow, which asks for the password while it runs.
        s.fake.dialogs.inputAnswers.push_back("predajca");
        QVERIFY(s.m.FormShow());
        QVERIFY(s.m.MenuAutoUpgrade.Visible);
        QVERIFY(s.server.requests().empty());

        gui::MainWindow window(s.program, nullptr);
        window.refresh();
        auto* item = window.findChild<QAction*>("MenuAutoUpgrade");
        QVERIFY(item && item->isVisible());
        QCOMPARE(item->text(), QString("( Vypnuté automatické novej verzie sťahovanie )"));
        // With the marker present the item hands the installer's web address to the shell, where
        // the other tests expect the path of a downloaded file.
        item->trigger();
        QCOMPARE(s.fake.shell.opened,
                 std::vector<std::string>{s.server.base() + "DUNO_install.exe"});
    }

    void progressEventsComeInOrderWithTheRealSizes() {
        Setup s;
        const std::string bytes = installer_bytes('p');
        TestHttpServer::Reply slow;
        // The 3 MB go out in 12 pieces with short pauses, which gives the adapter several chances
        // to report progress.
        slow.chunk = 256 * 1024;
        slow.pause_ms = 5;
        s.publish(bytes, slow);
        // The installer goes to disk as it arrives, never held whole in memory.
        const auto part = to_path(s.inst.path(kInstaller + ".part"));
        int onDisk = 0;
        s.net.onEvent = [&] {
            const std::string& what = s.net.events.back().what;
            if (what.rfind("work ", 0) != 0) return;
            std::error_code ec;
            // Adds 1 when the .part file is exactly as long as the bytes just reported, so each
            // piece must be on disk before its event is noted. On an error file_size returns the
            // largest possible value, which matches no report.
            onDisk += std::filesystem::file_size(part, ec) == std::stoull(what.substr(5));
        };
        s.m.StiahnutInstalovatClick();
        const auto& ev = s.net.events;
        QVERIFY(ev.size() >= 3);
        // All events but the first and the last are work events, and each must have found a file
        // of matching size.
        QCOMPARE(onDisk, static_cast<int>(ev.size()) - 2);
        QVERIFY(!std::filesystem::exists(part));
        const int size = static_cast<int>(bytes.size());
        QCOMPARE(ev.front().what, "begin " + std::to_string(size));
        QCOMPARE(ev.front().caption, std::string("Sťahujem ... "));
        // 3 * 1024 * 1024 bytes are 3072 KB. The captions below round down to whole kilobytes, so
        // 262144 bytes read as 256/3072 KB.
        QCOMPARE(ev.front().hint, std::string("3072"));
        QVERIFY(ev.front().bar && !ev.front().enabled && ev.front().max == size);
        std::int64_t last = 0;
        for (std::size_t i = 1; i + 1 < ev.size(); ++i) {
            QCOMPARE(ev[i].what.substr(0, 5), std::string("work "));
            const std::int64_t n = std::stoll(ev[i].what.substr(5));
            // The amounts are running totals and must grow strictly; as last starts at 0, an event
            // without new bytes would fail here.
            QVERIFY(n > last);
            last = n;
            QCOMPARE(ev[i].caption, "Program sa sťahuje " + std::to_string(n / 1024) + "/3072 KB");
            QCOMPARE(ev[i].position, static_cast<int>(n));
            QVERIFY(ev[i].bar && !ev[i].enabled);
        }
        QCOMPARE(last, static_cast<std::int64_t>(size));
        QCOMPARE(ev.back().what, std::string("end"));
        QCOMPARE(ev.back().caption, std::string("Nainštalovať DUNO komíny"));
        QVERIFY(!ev.back().bar && ev.back().enabled && ev.back().tag == 1);
    }

    void aGoodSignatureStartsTheInstallerAndEveryBadOneIsRefused() {
        const std::string bytes = installer_bytes('s', 500000);
        // The program does not know this key pair, so a signature made with it is well formed but
        // carries another key id.
        minisign::PublicKey otherPub;
        minisign::SecretKey other;
        minisign::generate(otherPub, other);
        // arrange runs after publish() and changes one thing on a server that is otherwise in
        // order. The status is the expected verdict on that change, and its reason completes the
        // expected dialog.
        struct Case {
            const char* what;
            std::function<void(Setup&)> arrange;
            minisign::Status status;
        } cases[] = {
            {"good", [](Setup&) {}, minisign::Status::Valid},
            {"no key", [](Setup& s) { s.settings(""); }, minisign::Status::MissingKey},
            {"not a key", [](Setup& s) { s.settings("RWQ="); }, minisign::Status::BadKey},
            {"no signature", [](Setup& s) { s.server.remove("/duno/DUNO_install.exe.minisig"); },
             minisign::Status::MissingSignature},
            {"malformed",
             [](Setup& s) { s.server.set("/duno/DUNO_install.exe.minisig", "<html>404</html>"); },
             minisign::Status::MalformedSignature},
            {"legacy",
             [&](Setup& s) {
                 // Builds the signature line by hand in the older minisign form: 2 letters for the
                 // algorithm, 8 bytes of key id and 64 bytes of signature make 74. It signs the
                 // installer's bytes themselves, not their hash.
                 std::array<unsigned char, 74> line{'E', 'd'};
                 std::memcpy(line.data() + 2, s.sec.key_id.data(), 8);
                 crypto_sign_detached(line.data() + 10, nullptr,
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      bytes.size(), s.sec.key.data());
                 // 74 bytes become 100 base64 characters and a closing zero, which fit into 128.
                 char b64[128];
                 sodium_bin2base64(b64, sizeof b64, line.data(), line.size(),
                                   sodium_base64_VARIANT_ORIGINAL);
                 std::string good = minisign::sign_bytes(bytes, s.sec, "t");
                 // Finds the second line and exchanges it alone. The closing signature over the
                 // trusted comment no longer fits either, so the expected status also shows that
                 // the algorithm is judged before that comment.
                 const std::size_t a = good.find('\n') + 1;
                 good.replace(a, good.find('\n', a) - a, b64);
                 s.server.set("/duno/DUNO_install.exe.minisig", good);
             },
             minisign::Status::LegacySignature},
            {"other key",
             [&](Setup& s) {
                 s.server.set("/duno/DUNO_install.exe.minisig",
                              minisign::sign_bytes(bytes, other, "t"));
             },
             minisign::Status::WrongKeyId},
            {"changed installer",
             [&](Setup& s) {
                 TestHttpServer::Reply r;
                 r.body = bytes;
                 // One flipped bit leaves the length unchanged, so only the signature can tell the
                 // difference.
                 r.body[1000] ^= 1;
                 s.server.set("/duno/DUNO_install.exe", r);
             },
             minisign::Status::BadSignature},
            {"changed trusted comment",
             [&](Setup& s) {
                 std::string sig = minisign::sign_bytes(bytes, s.sec, "file:a");
                 // The signature over the installer still holds; only the one that covers the
                 // trusted comment fails.
                 sig.replace(sig.find("file:a"), 6, "file:b");
                 s.server.set("/duno/DUNO_install.exe.minisig", sig);
             },
             minisign::Status::BadTrustedComment},
        };
        for (const auto& c : cases) {
            Setup s;
            s.publish(bytes);
            c.arrange(s);
            s.m.StiahnutInstalovatClick();
            if (c.status == minisign::Status::MissingKey || c.status == minisign::Status::BadKey) {
                // Without the key the version file is not trusted either: nothing is fetched.
                QCOMPARE(s.fake.dialogs.shown,
                         std::vector<std::string>{"Nová verzia programu nie je k dispozícii."});
                QCOMPARE(s.paths(),
                         (std::vector<std::string>{"/duno/dv.xcv", "/duno/dv.xcv.minisig"}));
                QVERIFY(s.fake.shell.opened.empty());
                continue;
            }
            if (c.status == minisign::Status::Valid) {
                QCOMPARE(s.fake.dialogs.shown, std::vector<std::string>{kStart});
                QCOMPARE(s.fake.shell.opened, std::vector<std::string>{s.inst.path(kInstaller)});
                QCOMPARE(s.fake.windows.closeRequests, 1);
                continue;
            }
            QCOMPARE(s.fake.dialogs.shown,
                     std::vector<std::string>{kRefused + minisign::reason(c.status)});
            QVERIFY2(s.fake.shell.opened.empty(), c.what);
            QCOMPARE(s.fake.windows.closeRequests, 0);
            // After a refusal neither the installer nor its signature stays, and the tag and the
            // caption are back at their starting values, so that the next click downloads again.
            QVERIFY2(!s.inst.exists(kInstaller), c.what);
            QVERIFY2(!s.inst.exists(kInstaller + ".minisig"), c.what);
            QCOMPARE(s.m.StiahnutInstalovat.Tag, 0);
            QCOMPARE(s.m.StiahnutInstalovat.Caption, std::string("Stiahnuť a naištalovať priamo"));
        }
    }

    // A server that trickles: the rate limit, the check's limit and "Zrušiť" each end the
    // download soon, and nothing of it stays.
    void aTricklingServerNeverHoldsTheWindowLong() {
        TestHttpServer::Reply trickle;
        // 100 bytes every 100 ms are about 1000 B/s at most, just under the 1024 B/s named in the
        // message below. The 10 MB would take nearly three hours at that pace, so only a limit or
        // the cancel can end the download in time.
        trickle.chunk = 100;
        trickle.pause_ms = 100;
        const std::string big(10 * 1024 * 1024, 'x');
        auto nothingLeft = [](Setup& s) {
            for (const auto& e : std::filesystem::directory_iterator(s.inst.root / "settings"))
                QVERIFY2(e.path().filename().string().find("DUNO_install") == std::string::npos,
                         e.path().c_str());
            QVERIFY(s.fake.shell.opened.empty());
            QVERIFY(!s.m.ProgressBar1.Visible && !s.m.ZrusitStahovanie.Visible);
        };
        {
            Setup s;
            // A window of 1000 ms lets the rate be judged early; the message repeats it as 1 s.
            s.m.limity_aktualizacie.min_rate_window_ms = 1000;
            s.publish(big, trickle);
            QElapsedTimer t;
            t.start();
            s.m.StiahnutInstalovatClick();
            QVERIFY(t.elapsed() < 5000);
            QCOMPARE(s.fake.dialogs.shown,
                     std::vector<std::string>{"Inštalátor sa nepodarilo stiahnuť: Prenos bol "
                                              "pomalší ako 1024 B/s počas 1 s."});
            nothingLeft(s);
        }
        {
            // The check at start-up ends at the check's limit, whatever the rate.
            Setup s;
            s.m.limity_aktualizacie.check_ms = 1500;
            // At 10 B/s the trickle passes the rate limit, so only the 1500 ms for the whole check
            // can end the transfer.
            s.m.limity_aktualizacie.min_rate_bytes = 10;
            s.publish(big, trickle);
            QElapsedTimer t;
            t.start();
            s.m.Internet_over_novu_verziu();
            QVERIFY(t.elapsed() < 4000);
            QCOMPARE(s.fake.dialogs.shown,
                     (std::vector<std::string>{offer("1,5", "1,4"), "Error: UPGRADE"}));
            QVERIFY(nacitaj_prvy_riadok(s.inst.path("settings\\lo_er.txt"))
                        .find("Server neodoslal odpoveď do") != std::string::npos);
            nothingLeft(s);
        }
        {
            // "Zrušiť" beside the bar is the one thing the window takes a click on.
            Setup s;
            s.m.limity_aktualizacie.min_rate_bytes = 10;
            gui::MainWindow window(s.program, nullptr);
            // The transfer blocks the click handler, so the window is shown and drawn through this
            // callback. Without it the hook below would find no visible button to click.
            s.qt.setRedraw([&] { gui::redraw_during_download(window); });
            s.publish(big, trickle);
            int works = 0;
            s.net.onEvent = [&] {
                // The || stops at the first true part, so works counts work events alone and the
                // clicks happen once, at the third of them.
                if (s.net.events.back().what.rfind("work ", 0) != 0 || ++works != 3) return;
                auto* cancel = window.findChild<QPushButton*>("ZrusitStahovanie");
                QVERIFY(cancel && cancel->isVisible());
                QCOMPARE(cancel->text(), QString("Zrušiť"));
                // Through the window, as the platform delivers a click: a click on the menu
                // bar does nothing, one on the button cancels.
                QWindow* handle = window.windowHandle();
                QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(!s.m.stahovanie_zrusene);
                QTest::mouseClick(handle, Qt::LeftButton, {},
                                  cancel->mapTo(&window, cancel->rect().center()));
                QVERIFY(s.m.stahovanie_zrusene);
            };
            QElapsedTimer t;
            t.start();
            s.m.StiahnutInstalovatClick();
            QVERIFY(t.elapsed() < 5000);
            QCOMPARE(s.fake.dialogs.shown,
                     std::vector<std::string>{"Sťahovanie novej verzie bolo zrušené."});
            nothingLeft(s);
            // A cancel by the user puts nothing into the error log, unlike the time limit in the
            // block above.
            QCOMPARE(nacitaj_prvy_riadok(s.inst.path("settings\\lo_er.txt")), std::string());
            gui::end_download_view(window);
        }
    }

    void aTransferCutOffHalfWayLeavesNoInstaller() {
        Setup s;
        const std::string bytes = installer_bytes('c');
        s.publish(installer_bytes('o'));
        s.m.StiahnutInstalovatClick();  // yesterday's... today's earlier installer
        QVERIFY(s.inst.exists(kInstaller));
        // Clears what the first, successful download recorded, so the checks below see the second
        // one alone.
        s.fake.shell.opened.clear();
        s.fake.dialogs.shown.clear();

        TestHttpServer::Reply cut;
        // Half of 3145728 bytes: the transfer breaks off after 1572864.
        cut.cut_after = static_cast<long long>(bytes.size() / 2);
        s.publish(bytes, cut);
        // A finished download sets the tag to 1; 0 makes the next click start a new one.
        s.m.StiahnutInstalovat.Tag = 0;
        s.m.StiahnutInstalovatClick();
        QCOMPARE(s.fake.dialogs.shown.size(), std::size_t(1));
        QVERIFY2(s.fake.dialogs.shown[0].rfind("Inštalátor sa nepodarilo stiahnuť: ", 0) == 0,
                 s.fake.dialogs.shown[0].c_str());
        // The earlier installer had the same name and must be gone too, so that it cannot pass for
        // the new version.
        QVERIFY(!s.inst.exists(kInstaller));
        for (const auto& e : std::filesystem::directory_iterator(s.inst.root / "settings"))
            QVERIFY2(e.path().filename().string().find("DUNO_install") == std::string::npos,
                     e.path().c_str());
        QVERIFY(s.fake.shell.opened.empty());
        QCOMPARE(s.m.StiahnutInstalovat.Tag, 0);
        QVERIFY(!s.m.ProgressBar1.Visible);

        // The next try downloads again.
        s.publish(bytes);
        // The tag needs no reset here because the failed download left it at 0, and publish()
        // without a reply has removed the cut-off.
        s.m.StiahnutInstalovatClick();
        QCOMPARE(s.fake.shell.opened, std::vector<std::string>{s.inst.path(kInstaller)});
    }

    void requestsGiveUpOnASilentOrStalledServerAndOnOversizedBodies() {
        TestHttpServer server;
        gui::QtNetwork net;
        TestHttpServer::Reply silent;
        silent.silent = true;
        server.set("/silent", silent);
        TestHttpServer::Reply stalled;
        stalled.body = std::string(100000, 'x');
        stalled.chunk = 1000;
        // After the first 1000 bytes comes a pause of 2000 ms, far beyond the idle limit of 300 ms
        // used below, so this transfer begins and then stalls.
        stalled.pause_ms = 2000;
        server.set("/stalled", stalled);
        server.set("/big", std::string(5000, 'x'));
        const std::string base = "http://127.0.0.1:" + std::to_string(server.port());

        int begins = 0, ends = 0;
        // begin and end must come in pairs: a request that gets no answer calls neither, and one
        // that fails on the way still calls end, where the bar can be put away. The counters run
        // on over both requests.
        HttpProgress progress{[&](std::int64_t) { ++begins; }, [](std::int64_t) {},
                              [&] { ++ends; }};
        auto request = [](const std::string& url, int connectMs, int idleMs, std::int64_t max) {
            HttpRequest r;
            r.url = url;
            r.accept = "*/*";
            r.connect_timeout_ms = connectMs;
            r.idle_timeout_ms = idleMs;
            r.max_bytes = max;
            return r;
        };
        // A maximum of 0 sets no limit: the 100000 bytes requested next fail for stalling, not for
        // their size.
        HttpRequest r = request(base + "/silent", 300, 300, 0);
        HttpResponse a = net.get(r, progress);
        QVERIFY(!a.ok);
        QCOMPARE(a.error, std::string("Server neodpovedal do 0.3 s."));
        QCOMPARE(begins, 0);
        QCOMPARE(ends, 0);

        r.url = base + "/stalled";
        HttpResponse b = net.get(r, progress);
        QVERIFY(!b.ok);
        QCOMPARE(b.error, std::string("Prenos sa zastavil na viac ako 0.3 s."));
        QCOMPARE(begins, 1);
        QCOMPARE(ends, 1);

        r = request(base + "/big", 2000, 2000, 4096);
        HttpResponse c = net.get(r, {});
        QVERIFY(!c.ok);
        QCOMPARE(c.error, std::string("Odpoveď servera je väčšia ako 4096 bajtov."));
        // The limit itself is still allowed, so 5000 bytes pass with a maximum of 5000.
        r.max_bytes = 5000;
        QVERIFY(net.get(r, {}).ok);
    }

    void theProgressBarRunsAcrossTheTopOfTheWindowDuringADownload() {
        Setup s;
        gui::MainWindow window(s.program, nullptr);
        window.resize(1200, 800);
        window.show();
        window.refresh();
        auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
        QVERIFY(bar && !bar->isVisible());
        QVERIFY(bar->geometry().top() <= 2);
        int seenVisible = 0, lastValue = 0;
        // The adapter calls this during the transfer, and refresh() carries the bar's state from
        // the model to the widget. The value is kept here because the bar is hidden again once the
        // click returns.
        s.qt.setRedraw([&] {
            window.refresh();
            if (bar->isVisible()) {
                ++seenVisible;
                lastValue = bar->value();
            }
        });
        TestHttpServer::Reply slow;
        slow.chunk = 64 * 1024;
        // 16 pieces of 64 KB with 30 ms between them take about half a second, time enough for
        // more than two redraws.
        slow.pause_ms = 30;
        s.publish(installer_bytes('g', 1024 * 1024), slow);
        s.m.StiahnutInstalovatClick();
        QVERIFY(seenVisible > 2);
        QCOMPARE(bar->maximum(), 1024 * 1024);
        QVERIFY(lastValue > 0);
        QVERIFY(!bar->isVisible());
        QCOMPARE(window.findChild<QAction*>("StiahnutInstalovat")->text(),
                 QString("Nainštalovať DUNO komíny"));
    }

    void aDownloadAtStartUpShowsTheWindowWithTheBarAlone() {
        Setup s;
        gui::MainWindow window(s.program, nullptr);
        // The test itself does not show the window, so it can become visible only through this
        // redraw.
        s.qt.setRedraw([&] { gui::redraw_during_download(window); });
        auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
        bool alone = false;
        TestHttpServer::Reply slow;
        slow.chunk = 64 * 1024;
        slow.pause_ms = 5;
        s.publish(installer_bytes('u', 512 * 1024), slow);
        s.net.onEvent = [&] {
            if (!bar->isVisible()) return;
            // Set anew at each event while the bar is in view, so the last such event decides. A
            // visible direct child of the central widget, other than the one holding the bar,
            // makes it false.
            alone = window.isVisible();
            for (QWidget* w :
                 window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != bar->parentWidget() && w->isVisible()) alone = false;
        };
        s.m.StiahnutInstalovatClick();
        QVERIFY(alone);
        QVERIFY(!window.findChild<QWidget*>("client_area")->isVisible());
        // The client area stays hidden after the transfer until the download view is ended and the
        // window refreshed.
        gui::end_download_view(window);
        window.refresh();
        QVERIFY(window.findChild<QWidget*>("client_area")->isVisible());
    }
};

// Creates the application object, which Qt Network needs as much as the windows do.
QTEST_MAIN(UpdateTest)
#include "tst_update.moc"
