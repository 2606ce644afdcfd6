#pragma once

#include <string>
#include <string_view>

namespace duno::os {

// UTF-8 and the UTF-16 of the Windows API; broken sequences become U+FFFD.
std::wstring wide_from_utf8(std::string_view text);
std::string utf8_from_wide(std::wstring_view text);

}  // namespace duno::os
