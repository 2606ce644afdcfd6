// The desktop program as its users start it: as a process, a second time, after a crash,
// with a quotation file; and where it keeps its installation.

#include <atomic>
#include <sodium.h>
#include <thread>

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "base/funkcie.h"
#include "base/login.h"
#include "gui/app/program_folder.h"
#include "gui/app/single_instance.h"
#include "support/sample_copy.h"

using namespace duno;
using duno::gui::ProgramFolder;
using duno::gui::ProgramFolderPlaces;

namespace {

// The sample installation with cheap role values and a remembered dealer login, so a start
// shows no password box; the dealer settings exist, so it shows no settings window either.
void prepare_quiet_start(const testing::TempInstallation& inst) {
    auto verifier = [](const std::string& pw) {
        return login::make_verifier(pw, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    };
    const std::string loginValue =
        login::make_login_value("predajca", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    inst.write("settings\\instalacia.txt",
               {"heslo_predajca=" + verifier("predajca"), "prihlasenie_predajca=" + loginValue,
                "heslo_duno=" + verifier("duno")});
    inst.write("settings\\u1.dhl", {"0:" + login::derive_login_key(loginValue, "predajca")});
    inst.write("settings\\set_n1.dpx", {"Predajca s.r.o.", "Hlavná 1", "811 01", "Bratislava"});
}

QString lock_owner(const QString& lockFile) {
    QFile f(lockFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readLine()).trimmed();  // the holder's process id
}

bool wait_for(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(50);
    }
    return true;
}

QString read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;

    QProcessEnvironment env() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("XDG_RUNTIME_DIR", runtime_.path());
        return e;
    }
    QString lockFile() const { return runtime_.path() + "/DUNO_SYSTEMS.lock"; }

    std::unique_ptr<QProcess> start(const QStringList& args) const {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(DUNO_EXE, args);
        return p;
    }

  private slots:
    // Before anything reads settings: Qt fixes the configuration folders at the first use.
    void theSharedInstallationIsOneSettingOfDunoIni() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QDir().mkpath(config.path() + "/duno");
        QFile ini(config.path() + "/duno/duno.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\npriecinok_programu=/srv/duno\n");
        ini.close();
        const ProgramFolderPlaces places = gui::default_places("/opt/duno/bin");
        QCOMPARE(places.sharedSetting, QString("/srv/duno"));
        QCOMPARE(places.installedSample, QString("/opt/duno/share/duno/instalacia"));
        QVERIFY(places.userData.endsWith("/duno"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void initTestCase() {
        QVERIFY(sodium_init() >= 0);
        QVERIFY(runtime_.isValid());
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void helpAndVersionPrintAndEnd() {
        for (const char* option : {"--help", "--version"}) {
            QProcess p;
            p.setProcessEnvironment(env());
            p.start(DUNO_EXE, {option});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(
                out.contains(option == std::string("--help") ? "Použitie: duno" : "DUNO komíny "),
                qPrintable(out));
        }
        QProcess bad;
        bad.start(DUNO_EXE, {"--nic"});
        QVERIFY(bad.waitForFinished(10000));
        QCOMPARE(bad.exitCode(), 2);
    }

    // Killed, the program leaves its lock behind; the next start takes it over and runs. A
    // start with a file then hands the file to that program and ends.
    void aKilledProgramStartsAgainAndASecondStartHandsOverItsFile() {
        testing::SampleInstallation inst;
        prepare_quiet_start(inst);
        const QString folder = QString::fromStdString(inst.root.string());

        auto first = start({"--cesta", folder, "noup"});
        QVERIFY(first->waitForStarted());
        const QString firstPid = QString::number(first->processId());
        QVERIFY2(wait_for([&] { return lock_owner(lockFile()) == firstPid; }), "first start");
        first->kill();
        first->waitForFinished();
        QVERIFY(QFile::exists(lockFile()));  // stale now

        auto second = start({"--cesta", folder, "noup"});
        QVERIFY(second->waitForStarted());
        const QString secondPid = QString::number(second->processId());
        QVERIFY2(wait_for([&] { return lock_owner(lockFile()) == secondPid; }),
                 "the start after the crash took the lock over");

        // A saved quotation, made by the command-line tool from the same installation.
        const QString quotation = folder + "/ponuky/odovzdana.dcx";
        QProcess cli;
        cli.start(DUNO_CLI_EXE, {"--cesta", folder, "zostava", "--tlacidlo", "TL_rvq", "--dn",
                                 "150", "--vyska", "8", "--ulozit", quotation});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QString events = folder + "/settings/lo_ev.txt";
        QFile::remove(events);

        auto third = start({"--cesta", folder, "noup", quotation});
        QVERIFY(third->waitForFinished(20000));
        QCOMPARE(third->exitStatus(), QProcess::NormalExit);
        QCOMPARE(third->exitCode(), 0);
        QVERIFY2(wait_for([&] { return read_all(events).contains("Otvorenie existujec ponuky"); }),
                 "the running program opened the handed-over file");
        QCOMPARE(second->state(), QProcess::Running);
        second->kill();
        second->waitForFinished();
    }

    // The lock of a live program is seen; that of a dead one is not, and is taken over.
    void theLockTellsALiveHolderFromAStaleOne() {
        QTemporaryDir dir;
        gui::InstanceLock a(dir.path()), b(dir.path());
        QVERIFY(!a.exists("X"));
        a.create("X");
        QVERIFY(b.exists("X"));
        a.remove("X");
        QVERIFY(!b.exists("X"));
        QVERIFY(!b.handOver({"/tmp/x.dcx"}));  // nobody listens

        // A lock file whose process is gone, as a crash leaves it.
        QFile f(dir.path() + "/X.lock");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("999999999\nduno\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        QVERIFY(!b.exists("X"));
        b.create("X");
        QVERIFY(a.exists("X"));
        b.remove("X");
    }

    // Files that arrive during the login wait for it; afterwards each arrival is signalled.
    void filesHandedOverWaitUntilTheProgramIsReady() {
        QTemporaryDir dir;
        gui::InstanceLock running(dir.path()), later(dir.path());
        running.create("Y");
        int signalled = 0;
        connect(&running, &gui::InstanceLock::filesArrived, this, [&] { ++signalled; });
        // The sender blocks until the answer; the running side answers from its event loop.
        auto handOver = [&later](const QStringList& files) {
            std::atomic<bool> done = false;
            bool ok = false;
            std::thread t([&] {
                ok = later.handOver(files);
                done = true;
            });
            wait_for([&] { return done.load(); }, 10000);
            t.join();
            return ok;
        };
        QVERIFY(handOver({"/a/jedna.dcx", "/a/dve.dcx"}));
        QCOMPARE(signalled, 0);
        running.setReady();
        QCOMPARE(signalled, 1);
        QCOMPARE(running.takeWaiting(), QStringList({"/a/jedna.dcx", "/a/dve.dcx"}));
        QVERIFY(handOver({"/a/tri.dcx"}));
        QTRY_COMPARE(signalled, 2);
        QCOMPARE(running.takeWaiting(), QStringList({"/a/tri.dcx"}));
        running.remove("Y");
    }

    void theProgramFolderIsChosenInOrder() {
        QTemporaryDir dir;
        const QString root = dir.path();
        testing::SampleInstallation sample;
        ProgramFolderPlaces places;
        places.executableFolder = root + "/bin";
        places.installedSample = QString::fromStdString(sample.root.string());
        places.userData = root + "/home/.local/share/duno";
        QDir().mkpath(places.executableFolder);

        // An explicit folder wins, whatever it holds.
        QCOMPARE(gui::choose_program_folder(root + "/iny/", places).path, root + "/iny");

        // First start of an installed program: the user's folder is made from the sample,
        // writable, and said to be new; the next start uses it as it is.
        ProgramFolder made = gui::choose_program_folder({}, places);
        QCOMPARE(made.path, places.userData);
        QVERIFY(made.created);
        QVERIFY(gui::holds_installation(places.userData));
        QVERIFY(QFileInfo(places.userData + "/settings/databaza.csv").isWritable());
        QVERIFY(QFileInfo(places.userData + "/ponuky").isDir());
        QFile mark(places.userData + "/settings/moje.txt");
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        made = gui::choose_program_folder({}, places);
        QVERIFY(!made.created);
        QVERIFY(QFile::exists(places.userData + "/settings/moje.txt"));

        // A shared installation named by the setting is used by everybody.
        places.sharedSetting = root + "/zdielana";
        QCOMPARE(gui::choose_program_folder({}, places).path, root + "/zdielana");

        // A program beside its installation (a build, the unpacked archive) uses that.
        QDir().mkpath(places.executableFolder + "/settings");
        QFile inst(places.executableFolder + "/settings/instalacia.txt");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.close();
        QCOMPARE(gui::choose_program_folder({}, places).path, places.executableFolder);
    }

    void withoutAnInstalledSampleTheFolderIsMadeEmpty() {
        QTemporaryDir dir;
        ProgramFolderPlaces places;
        places.executableFolder = dir.path() + "/bin";
        places.installedSample = dir.path() + "/nic";
        places.userData = dir.path() + "/data/duno";
        const ProgramFolder made = gui::choose_program_folder({}, places);
        QVERIFY(made.created);
        QVERIFY(QFileInfo(places.userData + "/settings").isDir());
        QVERIFY(QFileInfo(places.userData + "/ponuky").isDir());
        QVERIFY(!QFile::exists(places.userData + ".novy"));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
