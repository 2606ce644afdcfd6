// The list-file reader behind the diameter and reduction lists: any bytes give lines without
// line ends, never more lines than bytes allow, and a file above the limit gives nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/funkcie.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    inst.write("settings\\DN_fuzz.txt", duno::fuzz::bytes_of(data, size));
    std::vector<std::string> lines;
    const bool read = duno::read_list_lines(inst.folder + "settings\\DN_fuzz.txt", lines);
    if (size > duno::kMaxListFileBytes && read) std::abort();
    if (!read) return 0;
    if (lines.size() > size + 1) std::abort();
    for (const auto& l : lines)
        if (l.find('\n') != std::string::npos) std::abort();
    return 0;
}
