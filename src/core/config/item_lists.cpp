#include "config/item_lists.h"

#include <fstream>
#include <iterator>

#include "base/funkcie.h"

namespace duno {
namespace {

bool read_all(const std::string& path, std::string& out) {
    std::ifstream in(to_path(path), std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf16_to_utf8(const std::string& bytes, size_t from, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    for (size_t i = from; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            char32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo < 0xE000) {
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        append_utf8(out, u);
    }
    return out;
}

void split_lines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    size_t start = 0;
    // One past the limit is enough to tell the list is too long.
    while (start < text.size() && lines.size() <= kMaxFileLines) {
        size_t lf = text.find('\n', start);
        size_t end = lf == std::string::npos ? text.size() : lf;
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, start, stop - start);
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
}

unsigned u16le(const std::string& b, size_t i) {
    return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
}
long s32le(const std::string& b, size_t i) {
    unsigned long v = u16le(b, i) | static_cast<unsigned long>(u16le(b, i + 2)) << 16;
    return v >= 0x80000000UL ? static_cast<long>(v) - 0x100000000L : static_cast<long>(v);
}
unsigned u16be(const std::string& b, size_t i) {
    return static_cast<unsigned char>(b[i]) << 8 | static_cast<unsigned char>(b[i + 1]);
}

}  // namespace

bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items) {
    std::string bytes;
    if (!subor_existuje(fullPath) || !read_file_bytes(fullPath, bytes)) return false;
    std::vector<std::string> lines;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        split_lines(bytes.substr(3), lines);
    } else if (bytes.rfind("\xFF\xFE", 0) == 0) {
        split_lines(utf16_to_utf8(bytes, 2, false), lines);
    } else if (bytes.rfind("\xFE\xFF", 0) == 0) {
        split_lines(utf16_to_utf8(bytes, 2, true), lines);
    } else if (!read_text_lines(fullPath, lines)) {
        return false;
    }
    if (lines.size() > kMaxFileLines) return false;
    items = std::move(lines);
    return true;
}

bool rozmery_obrazka(const std::string& fullPath, int& width, int& height) {
    std::string b;
    if (!subor_existuje(fullPath) || !read_all(fullPath, b)) return false;
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        const long w = s32le(b, 18), h = s32le(b, 22);
        width = static_cast<int>(w < 0 ? -w : w);
        height = static_cast<int>(h < 0 ? -h : h);
        return true;
    }
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    // Walk the JPEG segments up to the first start-of-frame marker.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
        const unsigned marker = static_cast<unsigned char>(b[i + 1]);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        const unsigned length = u16be(b, i + 2);
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > b.size()) return false;
            height = static_cast<int>(u16be(b, i + 5));
            width = static_cast<int>(u16be(b, i + 7));
            return true;
        }
        if (length < 2) return false;
        i += 2 + length;
    }
    return false;
}

}  // namespace duno
