#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "base/os.h"
#include "cli/cli_options.h"
#ifdef DUNO_PRINT_HELPER
#include "cli/print_command.h"
#endif

#ifndef DUNO_INSTALLED_SAMPLE
#define DUNO_INSTALLED_SAMPLE "../share/duno/instalacia"
#endif

namespace {
namespace fs = std::filesystem;

bool holds_installation(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(folder / "settings" / "instalacia.txt", ec);
}

// Without --cesta: the program's own folder when it holds an installation (a build, the
// portable archive unpacked as one folder); else the user's folder of the desktop program
// once its first start made it; else the installed sample, read-only.
fs::path default_folder(const fs::path& exeFolder) {
    if (holds_installation(exeFolder)) return exeFolder;
    fs::path data;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        data = x;
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = fs::path(home) / ".local" / "share";
    if (!data.empty() && holds_installation(data / "duno")) return data / "duno";
    const fs::path sample = (exeFolder / DUNO_INSTALLED_SAMPLE).lexically_normal();
    if (holds_installation(sample)) return sample;
    return exeFolder;
}

}  // namespace

int main(int argc, char** argv) {
    duno::os::prepare_console();
    const std::vector<std::string> args = duno::os::arguments_utf8(argc, argv);
    const std::filesystem::path exe = duno::os::executable_path(argv[0]);
#ifdef DUNO_PRINT_HELPER
    duno::cli::set_print_command(duno::cli::command_tlac);
#elif defined(DUNO_WITH_PRINT)
    duno::cli::set_print_helper(exe.parent_path() /
                                duno::os::executable_file_name(DUNO_PRINT_HELPER_NAME));
#endif
    // The process ends right after the command: what it built is the system's to free.
    duno::cli::leave_objects_at_exit(true);
    return duno::cli::run(args, duno::path_text(default_folder(exe.parent_path())), std::cin,
                          std::cout, std::cerr);
}
