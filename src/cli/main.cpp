#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0]);
    // The process ends right after the command: what it built is the system's to free.
    duno::cli::leave_objects_at_exit(true);
    return duno::cli::run(args, exe.parent_path().string(), std::cin, std::cout, std::cerr);
}
