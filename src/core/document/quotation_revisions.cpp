/*
 * Converts between quotation names and revision numbers, and finds the newest revision that has a
 * file in a folder. Splitting a name and reading its number both rest on one suffix parser, so
 * they agree on what counts as a revision. The folder search puts each listed name through the
 * same parser.
 */
#include "document/quotation_revisions.h"

#include <filesystem>

#include "base/funkcie.h"
#include "base/os.h"
#include "document/quotation_config.h"

namespace duno {
namespace {

// N of a " vN" suffix, 2 to the highest revision; 0 for anything else.
int suffix_revision(const std::string& name) {
    // At most four digits are taken, so v cannot overflow. The last " v" decides: "A v2 v3" is
    // revision 3 of "A v2".
    const size_t at = name.rfind(" v");
    if (at == std::string::npos || at + 2 == name.size() || name.size() - at - 2 > 4) return 0;
    int v = 0;
    for (size_t i = at + 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        v = v * 10 + (name[i] - '0');
    }
    // A leading zero makes the suffix part of the name, so each revision has one spelling, the one
    // nazov_verzie writes.
    if (name[at + 2] == '0') return 0;
    return v >= 2 && v <= QuotationExtrasLayout::kMaxRevision ? v : 0;
}

}  // namespace

std::string zaklad_nazvu(const std::string& name) {
    return suffix_revision(name) ? name.substr(0, name.rfind(" v")) : name;
}

int verzia_z_nazvu(const std::string& name) {
    const int v = suffix_revision(name);
    return v ? v : 1;
}

std::string nazov_verzie(const std::string& base, int revision) {
    return revision <= 1 ? base : base + " v" + std::to_string(revision);
}

int najnovsia_verzia(const std::string& folder, const std::string& base) {
    // One listing of the folder instead of asking for every possible revision's file.
    int newest = subor_existuje(folder + base + ".dcx") ? 1 : 0;
    // With the error code a folder that cannot be listed ends the loop instead of throwing.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(to_path(folder.empty() ? "." : folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::string name = path_text(it->path().filename());
        if (name.size() < 4 ||
            !os::equal_ignoring_case(std::string_view(name).substr(name.size() - 4), ".dcx"))
            continue;
        name.resize(name.size() - 4);
        const int v = suffix_revision(name);
        if (v > newest && zaklad_nazvu(name) == base && subor_existuje(folder + name + ".dcx"))
            newest = v;
    }
    return newest;
}

std::string priecinok_cesty(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace duno
