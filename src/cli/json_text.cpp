#include "cli/json_text.h"

#include <charconv>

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
    if (static_cast<std::size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return n;
}

}  // namespace

void JsonText::open(char bracket) {
    element();
    out_ += bracket;
    counts_.push_back(0);
}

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
    if (counts_.empty()) return;
    out_ += counts_.back()++ > 0 ? ",\n" : "\n";
    out_.append(counts_.size(), ' ');
}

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
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, r.ptr);
}

void JsonText::value(const std::vector<std::string>& texts) {
    begin_array();
    for (const std::string& t : texts) value(std::string_view(t));
    end_array();
}

void JsonText::quoted(std::string_view text) {
    out_ += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Plain ASCII goes over in runs.
        const auto* run = p;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        out_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        const unsigned char c = *p;
        if (c >= 0x80) {
            const std::size_t n = utf8_sequence(p, end);
            if (n == 0) {
                valid_ = false;
                out_ += static_cast<char>(c);
                ++p;
                continue;
            }
            out_.append(reinterpret_cast<const char*>(p), n);
            p += n;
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
