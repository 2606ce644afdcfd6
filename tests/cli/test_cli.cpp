/*
 * Runs duno-cli as a separate process on a small temporary installation and checks its exit status
 * and standard output. The fixture creates the folder with its version files and also points this
 * process at it, so the tests can prepare files through the program's own helpers and then let the
 * command read them. Results are checked with the same login functions, which ties the printed
 * values to what the library accepts.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sodium.h>
#include <string>
#include <sys/wait.h>

#include "base/funkcie.h"
#include "base/login.h"
#include "support/shell_run.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int status = -1;
    std::string out;
};

// Runs duno-cli through the shell; stdin comes from the given text, stderr is discarded.
Result run_cli(const std::string& args, const std::string& input = "") {
    // The process id keeps test programs that run at the same time from sharing a file; within one
    // program the calls follow each other.
    fs::path in = fs::temp_directory_path() / ("duno_cli_in_" + std::to_string(::getpid()));
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // shell opens the file.
    std::ofstream(in) << input;
    std::string cmd = duno::testing::cli_exe() + " " + args + " < " + in.string() + " 2>/dev/null";
    Result r;
    const duno::testing::ShellRun s = duno::testing::run_shell(cmd);
    r.status = s.status;
    r.out = s.out;
    fs::remove(in);
    return r;
}

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("duno_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir / "settings");
        // Sets the path for this process only; the command gets the same folder through --cesta.
        duno::nastav_cestu(dir.string());
        duno::zapis_riadok_do_suboru(duno::cesta() + "settings\\ver_duno.dpx", "3.2.1");
        duno::zapis_riadok_do_suboru(duno::cesta() + "settings\\ver_dat.dpx", "2026.12");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(CliTest, VersionReadsTheInstallationsVersionFiles) {
    Result r = run_cli("--cesta " + dir.string() + " --version");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("verzia programu: 3.2.1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("verzia dát: 2026.12"), std::string::npos) << r.out;
}

TEST_F(CliTest, PasswordCommandPrintsTheVerifierAndTheRememberedLoginValue) {
    Result r = run_cli("--cesta " + dir.string() + " heslo predajca", "tajne-heslo\n");
    ASSERT_EQ(r.status, 0);
    const size_t nl = r.out.find('\n');
    ASSERT_NE(nl, std::string::npos) << r.out;
    const std::string first = r.out.substr(0, nl);
    std::string second = r.out.substr(nl + 1);
    // Strips the line end. If nothing else is left, find_last_not_of gives npos, npos + 1 wraps to
    // 0 and the whole string is erased.
    second.erase(second.find_last_not_of("\r\n") + 1);
    ASSERT_EQ(first.rfind("heslo_predajca=$argon2id$", 0), 0u) << r.out;
    ASSERT_EQ(second.rfind("prihlasenie_predajca=$argon2id-kluc$", 0), 0u) << r.out;
    const std::string verifier = first.substr(std::string("heslo_predajca=").size());
    const std::string value = second.substr(std::string("prihlasenie_predajca=").size());
    EXPECT_TRUE(duno::login::verify(verifier, "tajne-heslo"));
    EXPECT_FALSE(duno::login::verify(verifier, "ine"));
    EXPECT_TRUE(duno::login::login_value_ok(value));
    EXPECT_TRUE(
        duno::login::login_key_matches(value, duno::login::derive_login_key(value, "tajne-heslo")));
    EXPECT_FALSE(
        duno::login::login_key_matches(value, duno::login::derive_login_key(value, "ine")));
    // The password itself must not show up in what the command prints.
    EXPECT_EQ(r.out.find("tajne-heslo"), std::string::npos);
}

// "rola" answers as start-up would, from the installation's values and u1.dhl alone.
TEST_F(CliTest, RoleCommandGrantsOnlyWhatARealLoginRemembered) {
    // libsodium's lowest cost keeps the four hashes made here quick.
    const auto ops = crypto_pwhash_OPSLIMIT_MIN;
    const auto mem = crypto_pwhash_MEMLIMIT_MIN;
    // The dealer's pair comes first, with password "p" and role 0, then the staff's with "d" and
    // role 1.
    const duno::RoleVerifiers v{
        {duno::login::make_verifier("p", ops, mem), duno::login::make_login_value("p", ops, mem)},
        {duno::login::make_verifier("d", ops, mem), duno::login::make_login_value("d", ops, mem)}};
    duno::write_text_lines(
        duno::cesta() + "settings\\instalacia.txt",
        {"heslo_predajca=" + v.dealer.verifier, "prihlasenie_predajca=" + v.dealer.login,
         "heslo_duno=" + v.staff.verifier, "prihlasenie_duno=" + v.staff.login});
    const std::string u1 = duno::cesta() + "settings\\u1.dhl";
    const std::string rola = "--cesta " + dir.string() + " rola";
    EXPECT_EQ(run_cli(rola).out, "-\n") << "no remembered login";
    struct Case {
        std::string line, role;
    } cases[] = {
        {duno::remembered_line(v, "1", "d"), "1"},
        {duno::remembered_line(v, "0", "p"), "0"},
        {"d", "1"},  // the legacy plain text, as start-up accepts it once
        // Today's form: salt and a digest keyed by the verifier anyone can read.
        {"00112233445566778899aabbccddeeff:" + std::string(64, 'a'), "-"},
        {"1:" + std::string(64, 'a'), "-"},  // the new form with a wrong key
        {"0" + duno::remembered_line(v, "1", "d").substr(1), "-"},
        {"1", "-"},
        {"", "-"},
    };
    // A refused line also exits with 0; the refusal shows only as "-" in the output. One case
    // takes a valid line for role 1 and changes its first character to 0, so a remembered key must
    // count only for the role it was made for.
    for (const Case& c : cases) {
        duno::zapis_riadok_do_suboru(u1, c.line);
        Result r = run_cli(rola);
        EXPECT_EQ(r.status, 0) << c.line;
        EXPECT_EQ(r.out, c.role + "\n") << c.line;
    }
    // Nothing is written: the legacy line stays for start-up to rewrite.
    duno::zapis_riadok_do_suboru(u1, "d");
    run_cli(rola);
    EXPECT_EQ(duno::nacitaj_prvy_riadok(u1), "d");
    // A damaged value: refused without hashing, exit 1.
    duno::write_text_lines(duno::cesta() + "settings\\instalacia.txt",
                           {"heslo_duno=$argon2id$v=19$m=4194304,t=4294967295,p=1$AAAA$BBBB"});
    // u1.dhl still holds the line that was granted role 1 above, so the changed answer comes from
    // the damaged value alone.
    Result r = run_cli(rola);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "-\n");
    // An argument too many is a usage error, told apart from the damaged value by its status.
    EXPECT_EQ(run_cli(rola + " navyse").status, 2);
}

TEST_F(CliTest, BadArgumentsExitWithStatusTwo) {
    // In turn: an option without its value, a folder that does not exist, an unknown command and
    // an unknown role.
    EXPECT_EQ(run_cli("--cesta").status, 2);
    EXPECT_EQ(run_cli("--cesta /nonexistent/duno --version").status, 2);
    EXPECT_EQ(run_cli("--cesta " + dir.string() + " nepoznany").status, 2);
    EXPECT_EQ(run_cli("--cesta " + dir.string() + " heslo nikto").status, 2);
}

}  // namespace
