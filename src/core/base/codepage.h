#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace duno {

// Text inside the program is UTF-8; the data files are Windows-1250. These convert at the
// file boundary. Characters Windows-1250 cannot hold become "?".
std::string cp1250_to_utf8(std::string_view bytes);
std::string utf8_to_cp1250(std::string_view text);

// The same conversion into a buffer of at least 3 × bytes.size() + 1 bytes; returns the size.
std::size_t cp1250_to_utf8(std::string_view bytes, char* out);

// The bytes of a list file that is loaded as a whole: a UTF-8 or UTF-16 byte-order mark
// decides the encoding (the mark itself is dropped); without one they are Windows-1250.
std::string list_text_to_utf8(std::string_view bytes);

}  // namespace duno
