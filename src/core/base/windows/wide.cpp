/*
 * Converts between UTF-8 and UTF-16 by calling the system twice, first to measure and then to
 * fill.
 */
#include "base/windows/wide.h"

#include "base/windows/win32.h"

namespace duno::os {

std::wstring wide_from_utf8(std::string_view text) {
    // The system call rejects a length of 0, so empty text returns early.
    if (text.empty()) return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string utf8_from_wide(std::wstring_view text) {
    if (text.empty()) return {};
    // Passing the length explicitly keeps embedded nulls and adds no terminator to the count.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                          nullptr, nullptr);
    return out;
}

}  // namespace duno::os
