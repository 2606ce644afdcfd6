#include "base/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/os.h"

namespace duno {
namespace {

// UTF-16 to UTF-8; a unit cut short at the end is dropped, broken surrogates become U+FFFD.
std::string utf16_to_utf8(std::string_view in, bool bigEndian) {
    in = in.substr(0, in.size() & ~std::size_t{1});
    if (in.empty()) return {};
    std::string out;
    return os::utf16_to_utf8(in, bigEndian, out) ? out : std::string();
}

std::string to_cp1250(std::string_view in) {
    if (in.empty()) return {};
    bool ascii = true;
    for (unsigned char ch : in) {
        if (ch >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return std::string(in);  // both code pages agree on ASCII
    std::string out;
    return os::utf8_to_cp1250(in, out) ? out : std::string(in);
}

// Windows-1250 is one byte per character with no state, so what the converter makes of each byte
// alone is what it makes of that byte anywhere: a table of those answers, asked once,
// converts a whole catalogue without going through UTF-16.
struct Cp1250Table {
    struct Entry {
        char bytes[4];
        size_t size;
    };
    std::array<Entry, 256> utf8Of{};
    Cp1250Table() {
        for (int b = 0x80; b < 0x100; ++b) {
            const std::string u = os::cp1250_byte_to_utf8(static_cast<unsigned char>(b));
            Entry& e = utf8Of[static_cast<size_t>(b)];
            e.size = std::min(u.size(), sizeof e.bytes);
            std::memcpy(e.bytes, u.data(), e.size);
        }
    }
};

}  // namespace

std::string cp1250_to_utf8(std::string_view bytes) {
    thread_local const Cp1250Table table;
    // A Windows-1250 byte becomes at most 3 UTF-8 bytes. The bound is taken uninitialised,
    // so only what is written is ever touched, and the text is then copied out at its size.
    const std::unique_ptr<char[]> buffer(new char[bytes.size() * 3 + 1]);
    char* o = buffer.get();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        // ASCII runs are copied eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ull) break;
            std::memcpy(o, p, 8);
            o += 8;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = static_cast<unsigned char>(*p++);
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else {
            const Cp1250Table::Entry& e = table.utf8Of[c];
            std::memcpy(o, e.bytes, e.size);
            o += e.size;
        }
    }
    return std::string(buffer.get(), static_cast<size_t>(o - buffer.get()));
}

std::string utf8_to_cp1250(std::string_view text) { return to_cp1250(text); }

std::string list_text_to_utf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf16_to_utf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16_to_utf8(bytes.substr(2), true);
    return cp1250_to_utf8(bytes);
}

}  // namespace duno
