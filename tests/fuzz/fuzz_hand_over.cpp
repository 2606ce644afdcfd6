// The hand-over message a second start sends to the running program over the local socket:
// any bytes give a complete list of absolute one-line paths, an incomplete or an invalid
// message; never more than the limits allow, and a list re-encodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/hand_over.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using duno::hand_over::Result;
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> files;
    const Result r = duno::hand_over::decode(in, files);
    if (r != Result::Complete) {
        if (!files.empty()) std::abort();
        return 0;
    }
    if (size > duno::hand_over::kMaxBytes || files.size() > duno::hand_over::kMaxFiles)
        std::abort();
    for (const std::string& f : files)
        if (f.empty() || f[0] != '/' || f.find('\n') != std::string::npos) std::abort();
    if (duno::hand_over::encode(files) != in) std::abort();
    return 0;
}
