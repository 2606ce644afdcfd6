/*
 * Checks that duno-cli refuses to write an output over a file the same command reads, and that
 * ordinary outputs still work. The fixture prepares a saved quotation, a secret key and links that
 * lead to the inputs under other names. The test keeps the inputs' bytes, runs the refused
 * commands one after another and compares the bytes once at the end.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/sample_copy.h"
#include "support/shell_run.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string bytes_of(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class OutputTest : public ::testing::Test {
  protected:
    OutputTest() {
        root = inst.folder;
        // The quotation has to exist before the links are made, since a hard link needs an
        // existing target. EXPECT is used because ASSERT cannot return from a constructor.
        const auto r =
            run("zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit '" + root + "ponuky/p.dcx'");
        EXPECT_EQ(r.status, 0) << r.out;
        run("podpis-kluc '" + root + "tajny.key'");
        std::ofstream(root + "DUNO_install.exe") << "inštalátor";
        fs::create_symlink(root + "ponuky/p.dcx", root + "odkaz.pdf");
        fs::create_hard_link(root + "ponuky/p.dcx", root + "tvrdy.pdf");
        fs::create_symlink(root + "settings/databaza.csv", root + "katalog.csv");
        // The signature of DUNO_install.exe goes to this name, which leads to the secret key, so
        // signing would overwrite the key it reads.
        fs::create_symlink(root + "tajny.key", root + "DUNO_install.exe.minisig");
    }
    duno::testing::ShellRun run(const std::string& args) {
        return duno::testing::run_shell(std::string(DUNO_CLI_EXE) + " --cesta '" + root + "' " +
                                        args + " 2>&1 </dev/null");
    }
    duno::testing::SampleInstallation inst;
    std::string root;
};

// A command never writes its output over one of its inputs, reached by any name.
TEST_F(OutputTest, EveryWritingCommandRefusesAnOutputThatIsOneOfItsInputs) {
    const std::string dcx = root + "ponuky/p.dcx";
    const std::string catalogue = root + "settings/databaza.csv";
    const std::string quotation = bytes_of(dcx), key = bytes_of(root + "tajny.key"),
                      data = bytes_of(catalogue);
    const char* zostava = "zostava --tlacidlo TL_rvq --dn 150 --vyska 8 --ulozit ";
    // The inputs are reached by the same path, through "..", by a symbolic link and by a hard
    // link, so comparing path texts would not be enough. The c.x case has no input at stake: its
    // two outputs are one file, and that is refused as well.
    std::vector<std::string> cases = {
#ifdef DUNO_WITH_PRINT  // the core-only build has no "tlac"
        "tlac '" + dcx + "' --pdf '" + dcx + "'",
        "tlac '" + dcx + "' --pdf '" + root + "ponuky/../ponuky/p.dcx'",
        "tlac '" + dcx + "' --pdf '" + root + "odkaz.pdf'",
        "tlac '" + dcx + "' --pdf '" + root + "tvrdy.pdf'",
        "tlac '" + dcx + "' --pdf '" + catalogue + "'",
#endif
        "cennik --vysky 8 --csv '" + catalogue + "'",
        "cennik --vysky 8 --csv '" + root + "katalog.csv'",
        "cennik --vysky 8 --xlsx '" + root + "settings/instalacia.txt'",
        "cennik --vysky 8 --csv '" + root + "c.x' --xlsx '" + root + "c.x'",
        std::string(zostava) + "'" + catalogue + "'",
        "podpis '" + root + "DUNO_install.exe' --kluc '" + root + "tajny.key'",
    };
    for (const std::string& args : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("Chyba: "), std::string::npos) << args;
    }
    // Compared after the whole loop, so damage done by any of the commands shows here.
    EXPECT_EQ(bytes_of(dcx), quotation);
    EXPECT_EQ(bytes_of(catalogue), data);
    EXPECT_EQ(bytes_of(root + "tajny.key"), key);
    EXPECT_FALSE(fs::exists(root + "ponuky/p.bak")) << "no save was started";
    EXPECT_FALSE(fs::exists(root + "c.x"));

    // Other outputs are written as before.
#ifdef DUNO_WITH_PRINT
    EXPECT_EQ(run("tlac '" + dcx + "' --pdf '" + root + "p.pdf'").status, 0);
#endif
    EXPECT_EQ(run(std::string(zostava) + "'" + root + "ponuky/q.dcx'").status, 0);
}

}  // namespace
