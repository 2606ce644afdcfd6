#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace duno {

// Loads a list file (one item per line) as a drop-down's item list does: a file with a
// UTF-8 or UTF-16 byte-order mark is read in that encoding, any other in the data files'
// code page. False, and the items untouched, when the file cannot be read or is longer than
// kMaxListFileBytes (no list of the installation comes near it).
constexpr size_t kMaxListFileBytes = 1 << 20;
bool nacitaj_zoznam(const std::string& fullPath, std::vector<std::string>& items);

// Width and height in pixels of a BMP or JPEG picture; false when the file is missing or
// not one of these. Pictures above kMaxPictureBytes count as unreadable.
constexpr size_t kMaxPictureBytes = 64u << 20;
bool rozmery_obrazka(const std::string& fullPath, int& width, int& height);

}  // namespace duno
