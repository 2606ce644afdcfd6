// The list-file reader behind the diameter and reduction lists: any bytes give lines without
// line ends, never more lines than bytes allow, and a file above the limit gives nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/funkcie.h"

namespace {

struct Scratch {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("duno_fuzz_list_" + std::to_string(::getpid()) + ".txt");
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    {
        std::ofstream out(scratch.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> lines;
    const bool read = duno::read_list_lines(scratch.path.string(), lines);
    if (size > duno::kMaxListFileBytes && read) std::abort();
    if (!read) return 0;
    if (lines.size() > size + 1) std::abort();
    for (const auto& l : lines)
        if (l.find('\n') != std::string::npos) std::abort();
    return 0;
}
