// The picture header reader: BMP and JPEG headers from memory and from a file must agree,
// and a size, when found, is never negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/picture_size.h"

namespace {

// One scratch file per process, removed at exit.
struct Scratch {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("duno_fuzz_picture_" + std::to_string(::getpid()) + ".bin");
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto fromMemory = duno::picture_size(bytes);
    if (fromMemory && (fromMemory->width < 0 || fromMemory->height < 0)) std::abort();

    {
        std::ofstream out(scratch.path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    int width = -1, height = -1;
    const bool fromFile = duno::rozmery_obrazka(scratch.path.string(), width, height);
    if (fromFile != fromMemory.has_value()) std::abort();
    if (fromFile && (width != fromMemory->width || height != fromMemory->height)) std::abort();
    return 0;
}
