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

// Reads one line; without echo when the input is the terminal (prompt on err then).
bool read_secret(std::istream& in, std::ostream& err, const std::string& prompt,
                 std::string& value);

}  // namespace duno::cli
