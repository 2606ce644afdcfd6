#pragma once

#include <string>
#include <string_view>

namespace duno {

// Text inside the program is UTF-8; every data file is Windows-1250. These convert at the
// file boundary. Characters Windows-1250 cannot hold become "?".
std::string cp1250_to_utf8(std::string_view bytes);
std::string utf8_to_cp1250(std::string_view text);

}  // namespace duno
