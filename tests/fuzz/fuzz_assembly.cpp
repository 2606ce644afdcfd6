// A fuzzed catalogue and module file loaded into a headless program that builds one
// assembly. Input: "button;DN;height", "\n----\n", catalogue, "\n----\n", module file.
#include "assembly_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto s = duno::fuzz::sections(duno::fuzz::bytes_of(data, size), 3);
    duno::fuzz::build_assembly(
        s[0], [&](const std::string&) { return s[1]; }, s[2]);
    return 0;
}
