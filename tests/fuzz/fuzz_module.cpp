// A line's module file through the line press and the mask rules, on the catalogue of
// the sample installation. Input: "button;DN;height", "\n----\n", the module file.
#include <fstream>
#include <iterator>
#include <map>

#include "assembly_run.h"

namespace {
// The title line and the line's own elements (field 1 begins with the line's first word):
// the whole catalogue would make every input a hundred times slower.
const std::string& sample_catalogue(const std::string& line) {
    static std::map<std::string, std::string> byLine;
    auto it = byLine.find(line);
    if (it != byLine.end()) return it->second;
    std::ifstream in(std::string(DUNO_SAMPLE_DIR) + "/settings/databaza.csv", std::ios::binary);
    const std::string family = line.substr(0, line.find_first_of(" -"));
    std::string out, row;
    bool title = true;
    while (std::getline(in, row)) {
        if (title || row.rfind(family, 0) == 0) out += row + "\n";
        title = false;
    }
    return byLine[line] = out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto s = duno::fuzz::sections(duno::fuzz::bytes_of(data, size), 2);
    duno::fuzz::build_assembly(s[0], sample_catalogue, s[1]);
    return 0;
}
