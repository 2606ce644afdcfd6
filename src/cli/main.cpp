#include <iostream>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "base/os.h"
#include "cli/cli_options.h"

int main(int argc, char** argv) {
    duno::os::prepare_console();
    const std::vector<std::string> args = duno::os::arguments_utf8(argc, argv);
    const std::filesystem::path exe = duno::os::executable_path(argv[0]);
    return duno::cli::run(args, duno::path_text(exe.parent_path()), std::cin, std::cout, std::cerr);
}
