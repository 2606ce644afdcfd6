/*
 * Tests the key, signing and checking commands of duno-cli, alone and against the minisign
 * program. Each test works in its own scratch folder, which is also the installation folder passed
 * as --cesta. A public key counts only once trust() has written it into the settings there, so the
 * tests go through generating a key, trusting it, signing and verifying in that order. Each
 * command runs in a shell, with its status and both output streams kept.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/funkcie.h"
#include "support/shell_run.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a command line through the shell in the folder, both output streams kept.
Outcome run(const fs::path& dir, const std::string& command) {
    // Both files are overwritten by each run, so they are read back before the next one. Input
    // comes from /dev/null, so a command that asks for something gets end of file instead of
    // waiting.
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    const std::string cmd = "cd '" + dir.string() + "' && " + command + " >'" + out.string() +
                            "' 2>'" + err.string() + "' </dev/null";
    const int st = std::system(cmd.c_str());
    Outcome r;
    // A command ended by a signal has no exit status and gives -1, which matches no expected
    // value.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

bool have_minisign() { return std::system("command -v minisign >/dev/null 2>&1") == 0; }

class PodpisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. A folder left by an
        // earlier process with the same id is removed first.
        dir = fs::temp_directory_path() / ("duno_podpis_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "settings");
        std::ofstream(dir / "DUNO_install.exe", std::ios::binary) << std::string(300000, 'M');
        cli = duno::testing::cli_exe();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Installs the public key into the installation settings.
    void trust(const std::string& keyLine) {
        // Sets the path inside the test process, so that cesta() in the next statement leads to
        // the scratch folder. The settings file is written anew with these two lines, so a later
        // call replaces the trusted key.
        duno::nastav_cestu(dir.string());
        duno::write_text_lines(duno::cesta() + "settings\\instalacia.txt",
                               {"# kľúč", "kluc_aktualizacii=" + keyLine});
    }
    // The "." is the scratch folder, because run() changes into it first.
    Outcome verify(const std::string& file = "DUNO_install.exe") {
        return run(dir, cli + " --cesta . over-podpis " + file);
    }
    fs::path dir;
    std::string cli;
};

TEST_F(PodpisTest, KeySigningAndCheckingGoTogether) {
    Outcome key = run(dir, cli + " podpis-kluc tajny.key");
    ASSERT_EQ(key.status, 0) << key.err;
    ASSERT_EQ(key.out.rfind("kluc_aktualizacii=RW", 0), 0u) << key.out;
    // "kluc_aktualizacii=" has 18 characters, so the key starts at index 18 and ends before the
    // newline. A newline at index 74 would give a key of 56 characters.
    const std::string line = key.out.substr(18, key.out.find('\n') - 18);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "tajny.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the secret key is for its owner only";
    const std::string secret = slurp(dir / "tajny.key");
    // A second call with the same name must fail and leave the first key as it was, since
    // signatures made with it depend on it.
    Outcome again = run(dir, cli + " podpis-kluc tajny.key");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("neprepisuje"), std::string::npos) << again.err;
    EXPECT_EQ(slurp(dir / "tajny.key"), secret);

    // Neither a public key nor a signature exists yet, and the absent key is reported first. After
    // trust() the same call gets as far as the absent signature.
    Outcome unsigned_ = verify();
    EXPECT_EQ(unsigned_.status, 1);
    EXPECT_EQ(unsigned_.err,
              "V nastaveniach inštalácie chýba verejný kľúč aktualizácií "
              "(kluc_aktualizacii).\n");
    trust(line);
    EXPECT_EQ(verify().err, "Chýba súbor s podpisom (.minisig).\n");

    Outcome sign = run(dir, cli + " podpis DUNO_install.exe --kluc tajny.key");
    ASSERT_EQ(sign.status, 0) << sign.err;
    Outcome ok = verify();
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("file:DUNO_install.exe\thashed"), std::string::npos) << ok.out;

    // One byte added after signing is enough to make the signature invalid.
    std::ofstream(dir / "DUNO_install.exe", std::ios::app) << "x";
    Outcome changed = verify();
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.err, "Podpis nie je platný: súbor bol zmenený alebo poškodený.\n");

    // The version goes into the trusted comment, which the signature covers.
    std::ofstream(dir / "DUNO_install.exe", std::ios::trunc) << "MZ";
    ASSERT_EQ(run(dir, cli + " podpis DUNO_install.exe --kluc tajny.key --verzia 1,5").status, 0);
    Outcome versioned = verify();
    EXPECT_EQ(versioned.status, 0) << versioned.err;
    EXPECT_NE(versioned.out.find("\tfile:DUNO_install.exe\tversion:1,5\thashed"), std::string::npos)
        << versioned.out;
    // printf puts a real tab into the version. Tabs separate the fields of the trusted comment, so
    // such a version could pass for a further field and is refused.
    EXPECT_EQ(
        run(dir, cli + " podpis DUNO_install.exe --kluc tajny.key --verzia \"$(printf '1\\t5')\"")
            .status,
        2);

    // A call without --kluc is a usage error with status 2. A file that does not exist, or one
    // that is not a key, fails with status 1.
    EXPECT_EQ(run(dir, cli + " podpis DUNO_install.exe").status, 2);
    EXPECT_EQ(run(dir, cli + " podpis chyba.exe --kluc tajny.key").status, 1);
    EXPECT_EQ(run(dir, cli + " podpis DUNO_install.exe --kluc DUNO_install.exe").status, 1);
}

TEST_F(PodpisTest, TheFormatIsMinisignsOwn) {
    // Without minisign the test fails instead of being skipped.
    ASSERT_TRUE(have_minisign()) << "minisign is missing: bash scripts/install-deps.sh";
    // minisign signs, over-podpis checks.
    ASSERT_EQ(run(dir, "minisign -G -W -p m.pub -s m.key").status, 0);
    // minisign's public key file has a comment on its first line and the key on its second, and
    // only the key goes into the settings.
    std::ifstream pub(dir / "m.pub");
    std::string comment, minisignKey;
    std::getline(pub, comment);
    std::getline(pub, minisignKey);
    trust(minisignKey);
    ASSERT_EQ(run(dir, "minisign -S -s m.key -m DUNO_install.exe").status, 0);
    Outcome v = verify();
    EXPECT_EQ(v.status, 0) << v.err;
    // -l makes a signature in the older form that is not prehashed. It replaces the one just
    // accepted and must be refused although the key is the right one.
    ASSERT_EQ(run(dir, "minisign -S -l -s m.key -m DUNO_install.exe").status, 0);
    v = verify();
    EXPECT_EQ(v.status, 1);
    EXPECT_NE(v.err.find("starom formáte"), std::string::npos) << v.err;

    // duno-cli signs, minisign checks, prehashed form required.
    Outcome key = run(dir, cli + " podpis-kluc d.key");
    ASSERT_EQ(key.status, 0);
    const std::string line = key.out.substr(18, key.out.find('\n') - 18);
    ASSERT_EQ(run(dir, cli + " podpis DUNO_install.exe --kluc d.key").status, 0);
    // -H makes minisign accept only a prehashed signature, and -P takes the public key as duno-cli
    // printed it.
    Outcome m = run(dir, "minisign -V -H -P " + line + " -m DUNO_install.exe");
    EXPECT_EQ(m.status, 0) << m.out << m.err;
    // And minisign signs with duno-cli's secret key file.
    ASSERT_EQ(run(dir, "minisign -S -s d.key -m DUNO_install.exe").status, 0);
    // The settings still hold minisign's own key, so the key of d.key has to replace it before
    // checking.
    trust(line);
    EXPECT_EQ(verify().status, 0);
}

}  // namespace
