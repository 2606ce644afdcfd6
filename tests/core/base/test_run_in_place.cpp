#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "base/os.h"
#include "support/fakes.h"

namespace {

using namespace duno;
namespace fs = std::filesystem;

fs::path args_child() {
    return os::executable_path("").parent_path() / os::executable_file_name("args_child");
}

// What neither a shell nor the child's own parser of the command line may change: blanks,
// quotes, backslashes before quotes and at the end, an empty argument, expansions and
// letters beyond ASCII.
TEST(RunInPlace, TheProgramGetsEveryArgumentUnchangedAndItsExitCodeIsTheCallers) {
    // A death test on Windows runs this test again in a new process, so the file the child
    // writes has a name both processes make alike: one per test executable.
    const fs::path out =
        fs::temp_directory_path() /
        ("duno-run-in-place-" +
         std::to_string(std::hash<std::string>{}(path_text(os::executable_path("")))) + ".txt");
    std::error_code ec;
    fs::remove(out, ec);
    const std::vector<std::string> given = {
        "jednoduchý", "s medzerou", "",       "\"v úvodzovkách\"", "a\\\"b",     "koniec\\",
        "dva\\\\",    "$(touch x)", "%PATH%", "; echo x",          "Šťastný – €"};
    std::vector<std::string> args = {path_text(out), "7"};
    args.insert(args.end(), given.begin(), given.end());
    ASSERT_TRUE(fs::exists(args_child())) << args_child();
    EXPECT_EXIT(
        {
            int code = -1;
            std::string error;
            std::exit(os::run_in_place(args_child(), args, code, error) ? code : 99);
        },
        ::testing::ExitedWithCode(7), "");
    std::ifstream in(out, std::ios::binary);
    std::vector<std::string> got;
    for (std::string line; std::getline(in, line);) got.push_back(line);
    in.close();
    fs::remove(out, ec);
    EXPECT_EQ(got, given);
}

TEST(RunInPlace, AMissingProgramIsAFailureWithTheSystemsReason) {
    duno::testing::TempInstallation tmp;
    int code = 0;
    std::string error;
    EXPECT_FALSE(
        os::run_in_place(tmp.root / os::executable_file_name("nie-je"), {"a"}, code, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
