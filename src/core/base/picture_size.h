#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duno {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Reads up to n bytes at offset into out; returns how many it read (fewer at the end).
using ReadAt = std::function<std::size_t(std::uint64_t offset, unsigned char* out, std::size_t n)>;

// Width and height in pixels from the header of a BMP or JPEG picture; nothing for another
// format or a header cut short. Only the header and the JPEG segment markers are read, a
// few bytes at a time, so a picture of any size costs the same small buffer.
std::optional<PictureSize> picture_size(const ReadAt& read);
std::optional<PictureSize> picture_size(std::string_view bytes);

// The same for a file; false, and width and height untouched, when the file is missing or
// not a BMP or JPEG picture.
bool rozmery_obrazka(const std::string& fullPath, int& width, int& height);

}  // namespace duno
