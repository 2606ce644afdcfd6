/*
 * Finds the pixel size of a BMP or JPEG picture through a ReadAt callback, so one parser serves
 * both bytes in memory and a file. The first two bytes choose the format; BMP sizes lie at fixed
 * offsets, while a JPEG is walked marker by marker. Fewer bytes than asked for count as a header
 * cut short and give no size. For files, FileWindow stands behind the callback and buffers the
 * tiny reads.
 */
#include "base/picture_size.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <limits>

#include "base/funkcie.h"

namespace duno {
namespace {

unsigned u16be(const unsigned char* b) { return unsigned(b[0]) << 8 | b[1]; }

// Bytes 38 FF FF FF make 0xFFFFFF38, which the signed cast turns into -200; the 64-bit result lets
// bmp_extent negate even the lowest 32-bit value.
std::int64_t s32le(const unsigned char* b) {
    const std::uint32_t v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                            std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return static_cast<std::int32_t>(v);
}

// A BMP stores a bottom-up picture with a negative height; the size is its magnitude.
std::optional<int> bmp_extent(const unsigned char* b) {
    const std::int64_t v = s32le(b);
    const std::int64_t m = v < 0 ? -v : v;
    // Only -2147483648 has a magnitude too big for int.
    if (m > INT_MAX) return std::nullopt;
    return static_cast<int>(m);
}

std::optional<PictureSize> bmp_size(const ReadAt& read) {
    // 26 bytes reach just past the height: width is at 18 to 21, height at 22 to 25.
    unsigned char h[26];
    if (read(0, h, sizeof h) < sizeof h) return std::nullopt;
    const auto w = bmp_extent(h + 18), ht = bmp_extent(h + 22);
    if (!w || !ht) return std::nullopt;
    return PictureSize{*w, *ht};
}

// Walks the JPEG segments up to the first start-of-frame marker, reading only the marker
// and length of each segment and stepping over its body.
std::optional<PictureSize> jpeg_size(const ReadAt& read) {
    // Offset 2 is just past the FF D8 that picture_size has checked.
    std::uint64_t i = 2;
    unsigned char m[9];
    for (;;) {
        if (read(i, m, 4) < 4) return std::nullopt;
        if (m[0] != 0xFF) return std::nullopt;
        const unsigned marker = m[1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;  // markers without a length
            continue;
        }
        // C4, C8 and CC lie in this range but are no frame headers; their bytes would be misread
        // as a size.
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (read(i, m, 9) < 9) return std::nullopt;
            // Height (bytes 5 and 6) comes before width (bytes 7 and 8) in a frame header.
            return PictureSize{static_cast<int>(u16be(m + 7)), static_cast<int>(u16be(m + 5))};
        }
        const unsigned length = u16be(m + 2);
        // The length counts its own two bytes, so less than 2 is malformed. FF E0 00 10 at offset
        // 2 leads to 2 + 2 + 16 = 20.
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
}

}  // namespace

std::optional<PictureSize> picture_size(const ReadAt& read) {
    unsigned char sig[2];
    if (read(0, sig, 2) < 2) return std::nullopt;
    if (sig[0] == 'B' && sig[1] == 'M') return bmp_size(read);
    if (sig[0] == 0xFF && sig[1] == 0xD8) return jpeg_size(read);
    return std::nullopt;
}

std::optional<PictureSize> picture_size(std::string_view bytes) {
    return picture_size([bytes](std::uint64_t offset, unsigned char* out, std::size_t n) {
        if (offset >= bytes.size()) return std::size_t{0};
        const std::size_t k = std::min<std::size_t>(n, bytes.size() - offset);
        std::memcpy(out, bytes.data() + offset, k);
        return k;
    });
}

namespace {

// Reads a file through one small window, so that a walk over many short segments or fill
// bytes does not seek the file at every step.
class FileWindow {
  public:
    explicit FileWindow(std::ifstream& in) : in_(in) {}

    std::size_t read(std::uint64_t offset, unsigned char* out, std::size_t n) {
        if (n > sizeof buf_) n = sizeof buf_;
        // A request not wholly inside the window moves its start to offset: with bytes 0 to 4095
        // held, 4 bytes at 4094 refill from 4094.
        if (offset < start_ || offset + n > start_ + len_) fill(offset);
        if (offset < start_ || offset >= start_ + len_) return 0;
        const std::size_t k = std::min<std::size_t>(n, start_ + len_ - offset);
        std::memcpy(out, buf_ + (offset - start_), k);
        return k;
    }

  private:
    void fill(std::uint64_t offset) {
        start_ = offset;
        len_ = 0;
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max())) return;
        // A read that met the end of the file leaves the stream failed, and seekg would then not
        // move it.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        if (!in_) return;
        in_.read(reinterpret_cast<char*>(buf_), sizeof buf_);
        len_ = static_cast<std::size_t>(in_.gcount());
    }

    std::ifstream& in_;
    unsigned char buf_[4096];
    std::uint64_t start_ = 0;
    std::size_t len_ = 0;
};

}  // namespace

bool rozmery_obrazka(const std::string& fullPath, int& width, int& height) {
    // Asked before the stream opens, because opening a FIFO would wait for a writer.
    if (!is_regular_for_reading(fullPath)) return false;
    std::ifstream in(to_path(fullPath), std::ios::binary);
    if (!in) return false;
    FileWindow window(in);
    const auto size =
        picture_size([&window](std::uint64_t offset, unsigned char* out, std::size_t n) {
            return window.read(offset, out, n);
        });
    if (!size) return false;
    width = size->width;
    height = size->height;
    return true;
}

}  // namespace duno
