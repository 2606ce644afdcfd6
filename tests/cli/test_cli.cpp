#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

#include "base/funkcie.h"
#include "base/login.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int status = -1;
    std::string out;
};

// Runs duno-cli through the shell; stdin comes from the given text, stderr is discarded.
Result run_cli(const std::string& args, const std::string& input = "") {
    fs::path in = fs::temp_directory_path() / ("duno_cli_in_" + std::to_string(::getpid()));
    std::ofstream(in) << input;
    std::string cmd = std::string(DUNO_CLI_EXE) + " " + args + " < " + in.string() + " 2>/dev/null";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    fs::remove(in);
    return r;
}

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("duno_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir / "settings");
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

TEST_F(CliTest, PasswordCommandPrintsAVerifierLineThatChecksTheTypedPassword) {
    Result r = run_cli("--cesta " + dir.string() + " heslo predajca", "tajne-heslo\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.out.rfind("heslo_predajca=$argon2id$", 0), 0u) << r.out;
    std::string verifier = r.out.substr(std::string("heslo_predajca=").size());
    verifier.erase(verifier.find_last_not_of("\r\n") + 1);
    EXPECT_TRUE(duno::login::verify(verifier, "tajne-heslo"));
    EXPECT_FALSE(duno::login::verify(verifier, "ine"));
    EXPECT_EQ(r.out.find("tajne-heslo"), std::string::npos);
}

TEST_F(CliTest, BadArgumentsExitWithStatusTwo) {
    EXPECT_EQ(run_cli("--cesta").status, 2);
    EXPECT_EQ(run_cli("--cesta /nonexistent/duno --version").status, 2);
    EXPECT_EQ(run_cli("--cesta " + dir.string() + " nepoznany").status, 2);
    EXPECT_EQ(run_cli("--cesta " + dir.string() + " heslo nikto").status, 2);
}

}  // namespace
