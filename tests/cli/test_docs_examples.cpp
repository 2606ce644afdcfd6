// The examples of docs/cli.md run as written: on a copy of the sample installation where
// they name build/bin (the staged sample), in a scratch folder for the files they write.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

#include "support/shell_run.h"

namespace fs = std::filesystem;

namespace {

struct Example {
    int line = 0;
    std::string command;  // continuation lines joined
};

// Every "    $ …" line of the document whose command is duno-cli, with its "\" continuations.
std::vector<Example> examples(const fs::path& doc) {
    std::ifstream in(doc);
    std::vector<Example> out;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.rfind("    $ ", 0) != 0) continue;
        Example e{n, line.substr(6)};
        while (!e.command.empty() && e.command.back() == '\\' && std::getline(in, line)) {
            ++n;
            e.command.pop_back();
            e.command += " " + line.substr(line.find_first_not_of(' '));
        }
        out.push_back(e);
    }
    return out;
}

// The examples that cannot run unattended: a password typed at a terminal, a secret key and
// a signature named by placeholders, a password from a shell variable.
bool needs_a_person(const std::string& c) {
    static const std::regex skip(
        R"(duno-cli (\[[^\]]*\] )?(heslo|podpis-kluc|podpis|over-podpis)\b|\$HESLO)");
    return std::regex_search(c, skip);
}

// The core-only build has no printing; a build without the register has no "ponuky".
bool not_built(const std::string& c) {
#ifndef DUNO_WITH_REGISTER
    if (c.find(" ponuky ") != std::string::npos) return true;
#endif
#ifdef DUNO_WITH_PRINT
    (void)c;
    return false;
#else
    return c.find(" tlac ") != std::string::npos;
#endif
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

TEST(DocsExamples, EveryCommandLineExampleRunsOnTheSampleInstallation) {
    const fs::path doc = fs::path(DUNO_SAMPLE_DIR) / ".." / "docs" / "cli.md";
    const std::vector<Example> all = examples(doc);
    ASSERT_GE(all.size(), 8u) << doc;

    const fs::path root = fs::temp_directory_path() / ("duno_docs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path inst = root / "bin";
    fs::create_directories(root);
    fs::copy(DUNO_SAMPLE_DIR, inst, fs::copy_options::recursive);
    fs::create_directories(root / "work");

    int ran = 0;
    for (const Example& e : all) {
        if (needs_a_person(e.command) || not_built(e.command)) continue;
        std::string cmd = replace_all(e.command, "/tmp/", (root / "work").string() + "/");
        cmd = replace_all(cmd, "build/bin", inst.string());
        // Without --cesta the tool would take its own folder, the build's staged copy.
        const std::string cli = std::string(DUNO_CLI_EXE);
        if (cmd.find("--cesta") == std::string::npos)
            cmd = replace_all(cmd, "duno-cli ", cli + " --cesta " + inst.string() + " ");
        else
            cmd = replace_all(cmd, "duno-cli ", cli + " ");
        const duno::testing::ShellRun r = duno::testing::run_shell(
            "cd " + (root / "work").string() + " && " + cmd + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 0) << "docs/cli.md line " << e.line << ": " << e.command << "\n"
                               << r.out;
        ++ran;
    }
    EXPECT_GE(ran, 8);
    // What the round trip and the printout wrote.
    EXPECT_TRUE(fs::exists(root / "work" / "rvq.dcx"));
    EXPECT_TRUE(fs::exists(root / "work" / "opened.json"));
#ifdef DUNO_WITH_PRINT
    EXPECT_GT(fs::file_size(root / "work" / "ponuka.pdf"), 1000u);
#endif
    EXPECT_TRUE(fs::exists(root / "work" / "cennik.xlsx"));
    fs::remove_all(root);
}

TEST(DocsExamples, TheSampleQuotationsOpen) {
    // On a copy: opening writes the installation's event log.
    const fs::path inst =
        fs::temp_directory_path() / ("duno_samples_" + std::to_string(::getpid()));
    fs::remove_all(inst);
    fs::create_directories(inst.parent_path());
    fs::copy(DUNO_SAMPLE_DIR, inst, fs::copy_options::recursive);
    int n = 0;
    for (const auto& f : fs::directory_iterator(inst / "ponuky")) {
        if (f.path().extension() != ".dcx") continue;
        ++n;
        const duno::testing::ShellRun r =
            duno::testing::run_shell(std::string(DUNO_CLI_EXE) + " --cesta '" + inst.string() +
                                     "' ponuka '" + f.path().string() + "' 2>&1");
        EXPECT_EQ(r.status, 0) << f.path() << r.out;
        EXPECT_NE(r.out.find("\"specifikacia\""), std::string::npos) << f.path();
        EXPECT_EQ(r.out.find("\"hlasenia\": [\n  \""), std::string::npos)
            << f.path() << ": opening showed messages";
    }
    EXPECT_GE(n, 2);
    fs::remove_all(inst);
}
