// A line's module file through SPC_nacitaj_masku and the mask rules, on the catalogue of
// the sample installation. Input: "button;DN;height", "\n----\n", the module file.
#include <fstream>
#include <iterator>

#include "assembly_run.h"

namespace {
const std::string& sample_catalogue() {
    static const std::string bytes = [] {
        std::ifstream in(std::string(DUNO_SAMPLE_DIR) + "/settings/databaza.csv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto s = duno::fuzz::sections(duno::fuzz::bytes_of(data, size), 2);
    duno::fuzz::build_assembly(s[0], sample_catalogue(), s[1]);
    return 0;
}
