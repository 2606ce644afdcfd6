#include "cli/output_check.h"

#include <filesystem>
#include <ostream>

#include "base/funkcie.h"

namespace duno::cli {
namespace {

// The same file on disk: one device and inode, whatever names and links lead to it.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

}  // namespace

bool output_allowed(const std::string& output, const std::vector<std::string>& inputs,
                    std::ostream& err) {
    namespace fs = std::filesystem;
    const fs::path out = to_path(output);
    std::error_code ec;
    // A file that is not there yet is no input; a dangling link is written through below.
    if (!fs::exists(out, ec)) return true;
    for (const std::string& input : inputs) {
        if (input.empty() || !same_file(out, to_path(input))) continue;
        err << "Chyba: výstup " << output << " je vstupný súbor príkazu (" << input
            << "); príkaz ho neprepíše.\n";
        return false;
    }
    const fs::path settings = to_path(cesta() + "settings");
    for (fs::directory_iterator it(settings, ec), end; !ec && it != end; it.increment(ec)) {
        if (!same_file(out, it->path())) continue;
        err << "Chyba: výstup " << output << " je súbor inštalácie (" << it->path().string()
            << "); príkaz ho neprepíše.\n";
        return false;
    }
    return true;
}

}  // namespace duno::cli
