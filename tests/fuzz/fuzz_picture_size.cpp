// The picture header reader: BMP and JPEG headers from memory and from a file must agree,
// and a size, when found, is never negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/picture_size.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& inst = duno::fuzz::Installation::get();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto fromMemory = duno::picture_size(bytes);
    if (fromMemory && (fromMemory->width < 0 || fromMemory->height < 0)) std::abort();

    inst.write("obr\\fuzz.bmp", std::string(bytes));
    int width = -1, height = -1;
    const bool fromFile = duno::rozmery_obrazka(inst.folder + "obr\\fuzz.bmp", width, height);
    if (fromFile != fromMemory.has_value()) std::abort();
    if (fromFile && (width != fromMemory->width || height != fromMemory->height)) std::abort();
    return 0;
}
