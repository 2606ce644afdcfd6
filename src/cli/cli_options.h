#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// Exit codes of duno-cli.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs duno-cli with its arguments (without the program name); exeFolder is the default
// program folder.
int run(const std::vector<std::string>& args, const std::string& exeFolder, std::istream& in,
        std::ostream& out, std::ostream& err);

}  // namespace duno::cli
