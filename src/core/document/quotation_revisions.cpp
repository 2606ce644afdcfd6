#include "document/quotation_revisions.h"

#include "base/funkcie.h"
#include "document/quotation_config.h"

namespace duno {
namespace {

// N of a " vN" suffix, 2 to the highest revision; 0 for anything else.
int suffix_revision(const std::string& name) {
    const size_t at = name.rfind(" v");
    if (at == std::string::npos || at + 2 == name.size() || name.size() - at - 2 > 4) return 0;
    int v = 0;
    for (size_t i = at + 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        v = v * 10 + (name[i] - '0');
    }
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
    for (int v = QuotationExtrasLayout::kMaxRevision; v >= 2; --v)
        if (subor_existuje(folder + nazov_verzie(base, v) + ".dcx")) return v;
    return subor_existuje(folder + base + ".dcx") ? 1 : 0;
}

std::string priecinok_cesty(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace duno
