// The Windows-1250 decoder and encoder at the file boundary.
#include "base/codepage.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = duno::fuzz::bytes_of(data, size);
    const std::string text = duno::cp1250_to_utf8(bytes);
    const std::string back = duno::utf8_to_cp1250(text);
    // Every byte of the file decodes to one character, which encodes back to one byte.
    if (back.size() != bytes.size()) __builtin_trap();
    duno::utf8_to_cp1250(bytes);  // arbitrary, possibly broken UTF-8
    return 0;
}
