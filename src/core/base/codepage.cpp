#include "base/codepage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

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

std::size_t cp1250_to_utf8(std::string_view bytes, char* out) {
    thread_local const Cp1250Table table;
    char* o = out;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Eight bytes at a time: the word is stored whole (its ASCII bytes are their own UTF-8;
    // the bound leaves room for the rest), then the output moves on by the ASCII bytes
    // before the first that is not, which is looked up in the table.
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        std::memcpy(o, &w, 8);
        const std::uint64_t high = w & 0x8080808080808080ull;
        if (high == 0) {
            o += 8;
            p += 8;
            continue;
        }
        const int ascii = std::countr_zero(high) / 8;  // bytes before the first high one
        o += ascii;
        p += ascii;
        const Cp1250Table::Entry& e = table.utf8Of[static_cast<unsigned char>(*p++)];
        std::memcpy(o, e.bytes, sizeof e.bytes);
        o += e.size;
    }
    while (p < end) {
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

namespace {

// The way back: the Windows-1250 byte of each code point that a byte of it stands for and that
// the platform's converter turns back into that very byte. Any other character (one
// Windows-1250 lacks, or malformed UTF-8) sends the whole text through that converter, so
// what it makes of those stays its own.
struct Cp1250Back {
    static constexpr char32_t kLimit = 0x3000;   // every such code point lies below
    std::array<unsigned char, kLimit> byteOf{};  // 0: not in the table
    Cp1250Back() {
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = static_cast<char>(b);
            const std::string u = os::cp1250_byte_to_utf8(static_cast<unsigned char>(b));
            char32_t cp = 0;
            const auto lead = static_cast<unsigned char>(u.empty() ? 0 : u[0]);
            if (u.size() == 2 && (lead & 0xE0) == 0xC0)
                cp = (char32_t{lead} & 0x1F) << 6 | (static_cast<unsigned char>(u[1]) & 0x3F);
            else if (u.size() == 3 && (lead & 0xF0) == 0xE0)
                cp = (char32_t{lead} & 0x0F) << 12 |
                     (char32_t{static_cast<unsigned char>(u[1])} & 0x3F) << 6 |
                     (static_cast<unsigned char>(u[2]) & 0x3F);
            if (cp < 0x80 || cp >= kLimit) continue;
            if (to_cp1250(u) == std::string(1, byte)) byteOf[cp] = static_cast<unsigned char>(b);
        }
    }
};

// What the converter makes of one character alone, asked once: a stateless one-byte code page gives
// the same wherever the character stands.
std::string_view converter_bytes_of(std::string_view character) {
    thread_local std::unordered_map<std::string, std::string> known;
    auto it = known.find(std::string(character));
    if (it == known.end()) {
        if (known.size() > 4096) known.clear();  // bounded, whatever the texts hold
        it = known.emplace(std::string(character), to_cp1250(character)).first;
    }
    return it->second;
}

// The table's conversion; false for malformed UTF-8, which the converter takes as a whole.
bool utf8_to_cp1250_by_table(std::string_view text, std::string& out) {
    thread_local const Cp1250Back table;
    out.resize(text.size());  // never longer than the UTF-8
    char* o = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ull) break;
            std::memcpy(o, p, 8);
            o += 8;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        char32_t cp;
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
            ++p;
            continue;
        }
        size_t length;
        if ((c & 0xE0) == 0xC0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            cp = (char32_t{c} & 0x1F) << 6 | (p[1] & 0x3F);
            if (cp < 0x80) return false;  // overlong
            length = 2;
        } else if ((c & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
                   (p[2] & 0xC0) == 0x80) {
            cp = (char32_t{c} & 0x0F) << 12 | (char32_t{p[1]} & 0x3F) << 6 | (p[2] & 0x3F);
            if (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)) return false;  // overlong, surrogate
            length = 3;
        } else if ((c & 0xF8) == 0xF0 && end - p >= 4 && (p[1] & 0xC0) == 0x80 &&
                   (p[2] & 0xC0) == 0x80 && (p[3] & 0xC0) == 0x80) {
            cp = (char32_t{c} & 0x07) << 18 | (char32_t{p[1]} & 0x3F) << 12 |
                 (char32_t{p[2]} & 0x3F) << 6 | (p[3] & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) return false;  // overlong, beyond Unicode
            length = 4;
        } else {
            return false;
        }
        if (cp < Cp1250Back::kLimit && table.byteOf[cp] != 0) {
            *o++ = static_cast<char>(table.byteOf[cp]);
        } else {
            // A character Windows-1250 lacks: what the converter makes of it, never longer than
            // itself.
            const std::string_view bytes =
                converter_bytes_of({reinterpret_cast<const char*>(p), length});
            if (bytes.size() > length) return false;
            std::memcpy(o, bytes.data(), bytes.size());
            o += bytes.size();
        }
        p += length;
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return true;
}

}  // namespace

std::string utf8_to_cp1250(std::string_view text) {
    std::string out;
    if (utf8_to_cp1250_by_table(text, out)) return out;
    return to_cp1250(text);
}

std::string list_text_to_utf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf16_to_utf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16_to_utf8(bytes.substr(2), true);
    return cp1250_to_utf8(bytes);
}

}  // namespace duno
