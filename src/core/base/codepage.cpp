#include "base/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>

namespace duno {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr open_converter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(name, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU converter missing: ") + name);
    return c;
}

// One set of converters per thread: opening ICU converters is far dearer than converting a
// line.
UConverter* cp1250() {
    thread_local ConverterPtr c = [] {
        ConverterPtr p = open_converter("windows-1250");
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setSubstChars(p.get(), "?", 1, &status);
        return p;
    }();
    return c.get();
}

UConverter* utf8() {
    thread_local ConverterPtr c = open_converter("UTF-8");
    return c.get();
}

UConverter* utf16(bool bigEndian) {
    thread_local ConverterPtr le = open_converter("UTF-16LE");
    thread_local ConverterPtr be = open_converter("UTF-16BE");
    return bigEndian ? be.get() : le.get();
}

// One whole conversion of `in` into at most `capacity` bytes; false when ICU fails.
bool run(UConverter* to, UConverter* from, std::string_view in, std::size_t capacity,
         std::string& out) {
    out.assign(capacity, '\0');
    ucnv_reset(to);
    ucnv_reset(from);
    char* target = out.data();
    const char* source = in.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, in.data() + in.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    if (U_FAILURE(status)) return false;
    out.resize(static_cast<size_t>(target - out.data()));
    return true;
}

// UTF-16 to UTF-8; a unit cut short at the end is dropped, broken surrogates become U+FFFD.
std::string utf16_to_utf8(std::string_view in, bool bigEndian) {
    in = in.substr(0, in.size() & ~std::size_t{1});
    if (in.empty()) return {};
    UConverter* from = utf16(bigEndian);
    UConverter* to = utf8();
    // Each 2-byte unit becomes at most 3 bytes; a 4-byte pair at most 4.
    std::string out;
    return run(to, from, in, in.size() / 2 * 3 + 4, out) ? out : std::string();
}

std::string convert(UConverter* to, UConverter* from, std::string_view in) {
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
    return run(to, from, in, in.size() * 3 + 4, out) ? out : std::string(in);
}

// Windows-1250 is one byte per character with no state, so what ICU makes of each byte
// alone is what it makes of that byte anywhere: a table of those answers, asked of ICU once,
// converts a whole catalogue without going through UTF-16.
struct Cp1250Table {
    struct Entry {
        char bytes[4];
        size_t size;
    };
    std::array<Entry, 256> utf8Of{};
    Cp1250Table() {
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = static_cast<char>(b);
            const std::string u = convert(utf8(), cp1250(), {&byte, 1});
            Entry& e = utf8Of[static_cast<size_t>(b)];
            e.size = std::min(u.size(), sizeof e.bytes);
            std::memcpy(e.bytes, u.data(), e.size);
        }
    }
};

}  // namespace

std::size_t cp1250_to_utf8(std::string_view bytes, char* out) {
    thread_local const Cp1250Table table;
    char* o = out;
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
            // Four bytes whatever the size: one store, and the bound leaves room for it.
            const Cp1250Table::Entry& e = table.utf8Of[c];
            std::memcpy(o, e.bytes, sizeof e.bytes);
            o += e.size;
        }
    }
    return static_cast<std::size_t>(o - out);
}

std::string cp1250_to_utf8(std::string_view bytes) {
    // A Windows-1250 byte becomes at most 3 UTF-8 bytes. The bound is taken uninitialised,
    // so only what is written is ever touched, and the text is then copied out at its size.
    const std::unique_ptr<char[]> buffer(new char[bytes.size() * 3 + 1]);
    return std::string(buffer.get(), cp1250_to_utf8(bytes, buffer.get()));
}

std::string utf8_to_cp1250(std::string_view text) { return convert(cp1250(), utf8(), text); }

std::string list_text_to_utf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf16_to_utf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16_to_utf8(bytes.substr(2), true);
    return cp1250_to_utf8(bytes);
}

}  // namespace duno
