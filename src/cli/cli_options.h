#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace duno::cli {

// Exit codes of duno-cli.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Whether a command may leave its program's objects to the operating system when the process
// ends instead of taking them down one by one. The tool's main allows it; tests, which run
// many commands in one process, do not; a sanitizer build never does, so that its leak check
// sees everything freed.
void leave_objects_at_exit(bool leave);
bool leaving_objects_at_exit();
// Holds what a command leaves, so that it stays reachable for leak checkers until the end.
void keep_until_exit(const void* objects);

// How "tlac" prints. Printing draws with Qt, which duno-cli does not load (its start would take
// the time of loading it for every command): its main names the print helper beside it,
// which holds the Qt code and whose own main sets the command that prints in its process.
// With neither set, the build has no print.
using PrintCommand = int (*)(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);
void set_print_command(PrintCommand command);
void set_print_helper(const std::filesystem::path& helper);

// Runs duno-cli with its arguments (without the program name); exeFolder is the default
// program folder.
int run(const std::vector<std::string>& args, const std::string& exeFolder, std::istream& in,
        std::ostream& out, std::ostream& err);

// Reads one line; without echo when the input is the terminal (prompt on err then).
bool read_secret(std::istream& in, std::ostream& err, const std::string& prompt,
                 std::string& value);

}  // namespace duno::cli
