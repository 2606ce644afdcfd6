/*
 * Writes JSON piece by piece into one string, with one space of indent for each open bracket.
 * Values, keys and opening brackets pass through element(), which sets the separator and indent
 * from counts_, a stack with one element count per open bracket; afterKey_ keeps a value on the
 * line of its key. Strings go through quoted(), which copies plain stretches whole and escapes the
 * rest. Malformed UTF-8 is still copied, but it clears valid_ and leaves an error text. Calls must
 * nest: each close needs its open, and each key a value after it.
 */
#include "cli/json_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace duno::cli {

namespace {

// Length of the well-formed UTF-8 sequence at p (its lead byte at least 0x80), or 0.
std::size_t utf8_sequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length is tested before any following byte is read, so a sequence cut off by the end of
    // the text gives 0. The euro sign, E2 82 AC, gives 3.
    if (static_cast<std::size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return n;
}

}  // namespace

// element() runs before the push so that the bracket counts as an element of the level around it,
// not as the first one of its own.
void JsonText::open(char bracket) {
    element();
    out_ += bracket;
    counts_.push_back(0);
}

// Needs an open bracket. The count is popped first, so the closing bracket is indented to the
// outer level; an empty object or array closes on the same line, as {} or [].
void JsonText::close(char bracket) {
    const std::size_t count = counts_.back();
    counts_.pop_back();
    if (count > 0) {
        out_ += '\n';
        out_.append(counts_.size(), ' ');
    }
    out_ += bracket;
}

void JsonText::element() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // The outermost value has no separator or indent.
    if (counts_.empty()) return;
    // The separator, the line break and the indent in one piece where the depth allows.
    static constexpr std::string_view kBreak =
        ",\n                                                                ";
    const bool first = counts_.back()++ == 0;
    const std::size_t depth = counts_.size();
    // At most depth + 2 characters are taken from kBreak, which this condition keeps within its
    // size. At depth 2 the first element takes 3 characters from offset 1, the line break and two
    // spaces; a later one takes 4 from offset 0, with the comma in front.
    if (depth + 1 < kBreak.size()) {
        out_.append(kBreak.data() + (first ? 1 : 0), depth + (first ? 1 : 2));
    } else {
        out_ += first ? "\n" : ",\n";
        out_.append(depth, ' ');
    }
}

// The key takes the separator and the count for the whole member; the flag makes the next
// element() call add nothing.
void JsonText::key(std::string_view k) {
    element();
    quoted(k);
    out_ += ": ";
    afterKey_ = true;
}

void JsonText::value(std::string_view text) {
    element();
    quoted(text);
}

void JsonText::value(bool b) {
    element();
    out_ += b ? "true" : "false";
}

void JsonText::value(int n) {
    element();
    // The longest 32-bit value, -2147483648, needs 11 characters, so the buffer cannot run out.
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, r.ptr);
}

// The digits go out unquoted and unchecked, so the caller must pass text that is a valid JSON
// number.
void JsonText::number(std::string_view digits) {
    element();
    out_.append(digits);
}

void JsonText::value(const std::vector<std::string>& texts) {
    begin_array();
    for (const std::string& t : texts) value(std::string_view(t));
    end_array();
}

namespace {

// Bytes a text run stops at: controls, the quote, the backslash, and anything not ASCII.
constexpr std::array<bool, 256> kStops = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return t;
}();

std::string hex_byte(unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return {kHex[c >> 4], kHex[c & 0xF]};
}

}  // namespace

void JsonText::invalid(std::string_view text) {
    valid_ = false;
    // Only the first error text is kept; later bad strings just leave valid_ false.
    if (!error_.empty()) return;
    // Where the library's UTF-8 check stops, told in its words.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // bad == n means that no wrong byte has been found yet. For 61 C3 28 the lead byte is at
        // 1, 28 is below 80, and the message names index 2 and 0x28.
        std::size_t bad = len == 0 ? i : n;
        for (std::size_t k = 1; bad == n && k < len; ++k) {
            if (i + k >= n) break;
            const unsigned char b = s[i + k];
            if (k == 1 ? b < lo || b > hi : b < 0x80 || b > 0xBF) bad = i + k;
        }
        if (bad < n) {
            error_ = "[json.exception.type_error.316] invalid UTF-8 byte at index " +
                     std::to_string(bad) + ": 0x" + hex_byte(s[bad]);
            return;
        }
        // A sequence that the end of the text cuts off has no wrong byte of its own; for a text
        // ending in E2 82 the message below names 0x82.
        if (i + len > n) break;
        i += len;
    }
    error_ = "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x" +
             hex_byte(static_cast<unsigned char>(text.back()));
}

void JsonText::quoted(std::string_view text) {
    out_ += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Plain ASCII goes over in runs.
        const auto* run = p;
        // A word at a time: the lowest byte each test flags is a true one, so the lowest
        // flag of all is the first byte to stop at.
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            // The XOR turns a matching byte into zero, which the subtraction below flags in that
            // byte's top bit.
            const std::uint64_t q = w ^ (kOnes * '"'), b = w ^ (kOnes * '\\');
            const std::uint64_t stops =
                (w | ((w - kOnes * 0x20) & ~w) | ((q - kOnes) & ~q) | ((b - kOnes) & ~b)) & kHigh;
            if (stops) {
                // A flag in byte 3 is bit 31, and 31 / 8 = 3 moves p to that byte. This needs
                // little-endian order, where the lowest byte of the word comes first in memory.
                p += std::countr_zero(stops) / 8;
                break;
            }
            p += 8;
        }
        while (p < end && !kStops[*p]) ++p;
        out_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        const unsigned char c = *p;
        if (c >= 0x80) {
            // A run of well-formed sequences goes over whole.
            const auto* from = p;
            std::size_t n;
            while (p < end && *p >= 0x80 && (n = utf8_sequence(p, end)) != 0) p += n;
            out_.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(p - from));
            // A high byte left here starts no well-formed sequence. It is copied unchanged and
            // stepped over, so the loop always moves on.
            if (p < end && *p >= 0x80) {
                invalid(text);
                out_ += static_cast<char>(*p++);
            }
            continue;
        }
        ++p;
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out_.append(u, sizeof u);
            }
        }
    }
    out_ += '"';
}

}  // namespace duno::cli
