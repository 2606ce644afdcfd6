// A child program for the tests of os::run_in_place: "args_child FILE CODE ARG..." writes
// each ARG on a line of FILE, as the program received it, and exits with CODE.
#include <fstream>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "base/os.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = duno::os::arguments_utf8(argc, argv);
    if (args.size() < 2) return 100;
    std::ofstream file(duno::to_path(args[0]), std::ios::binary);
    for (size_t i = 2; i < args.size(); ++i) file << args[i] << '\n';
    file.close();
    return file ? std::stoi(args[1]) : 101;
}
