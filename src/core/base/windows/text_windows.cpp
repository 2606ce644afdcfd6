#include <algorithm>
#include <string_view>

#include "base/os.h"
#include "base/windows/wide.h"
#include "base/windows/win32.h"

namespace duno::os {
namespace {

constexpr UINT kCp1250 = 1250;

int three_way(int r) { return r == CSTR_LESS_THAN ? -1 : r == CSTR_GREATER_THAN ? 1 : 0; }

}  // namespace

std::string cp1250_byte_to_utf8(unsigned char byte) {
    const char b = static_cast<char>(byte);
    wchar_t w = 0;
    if (::MultiByteToWideChar(kCp1250, 0, &b, 1, &w, 1) != 1) return {};
    return utf8_from_wide(std::wstring_view(&w, 1));
}

bool utf8_to_cp1250(std::string_view text, std::string& out) {
    out.clear();
    if (text.empty()) return true;
    const std::wstring w = wide_from_utf8(text);
    if (w.empty()) return false;
    BOOL lossy = FALSE;
    const int n = ::WideCharToMultiByte(kCp1250, WC_NO_BEST_FIT_CHARS, w.data(),
                                        static_cast<int>(w.size()), nullptr, 0, "?", &lossy);
    if (n <= 0) return false;
    out.assign(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(kCp1250, WC_NO_BEST_FIT_CHARS, w.data(), static_cast<int>(w.size()),
                          out.data(), n, "?", &lossy);
    return true;
}

bool utf16_to_utf8(std::string_view bytes, bool bigEndian, std::string& out) {
    std::wstring w(bytes.size() / 2, L'\0');
    for (size_t i = 0; i < w.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
        const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
        w[i] = static_cast<wchar_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    }
    out = utf8_from_wide(w);
    return true;
}

// The order ICU's Slovak collation gives the ASCII symbols and the space. Windows orders them
// otherwise (the hyphen and the apostrophe first), so where two texts first differ in two such
// characters, this order decides, as it decides there in ICU: every one of them has a weight
// of its own at the first level.
namespace {

constexpr std::string_view kSymbolOrder = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";

int compare_symbols(char x, char y) {
    const size_t i = kSymbolOrder.find(x), j = kSymbolOrder.find(y);
    if (i == std::string_view::npos || j == std::string_view::npos) return 2;
    return i < j ? -1 : 1;
}

}  // namespace

int compare_slovak(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t at = 0;
    while (at < n && a[at] == b[at]) ++at;
    if (at < n) {
        const int r = compare_symbols(a[at], b[at]);
        if (r != 2) return r;
    }
    const std::wstring x = wide_from_utf8(a), y = wide_from_utf8(b);
    // SORT_STRINGSORT: hyphens and apostrophes count as the symbols they are, as in ICU,
    // instead of being passed over.
    const int r = ::CompareStringEx(L"sk-SK", SORT_STRINGSORT, x.data(), static_cast<int>(x.size()),
                                    y.data(), static_cast<int>(y.size()), nullptr, nullptr, 0);
    if (r == 0) return a.compare(b);
    return three_way(r);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    const std::wstring x = wide_from_utf8(a), y = wide_from_utf8(b);
    return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(),
                                  static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace duno::os
