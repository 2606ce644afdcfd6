/*
 * Builds small BMP and JPEG headers byte by byte and checks the width and height read from them,
 * first in memory through picture_size, then from files through rozmery_obrazka. The helpers
 * produce only the parts a size reader needs, with zeros for the rest, so no case is a picture
 * that could be shown. The file tests work in a temporary installation, partly with sample
 * pictures copied into it.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "base/funkcie.h"
#include "base/picture_size.h"
#include "support/fakes.h"

namespace duno {
namespace {

// Least significant byte first, as BMP stores numbers. The cast makes a negative value shift as
// its two's complement bits: -80 becomes B0 FF FF FF.
std::string le32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}
std::string be16(unsigned v) { return {char(v >> 8), char(v)}; }

// Puts the width at offset 18 and the height at offset 22, in a header of 54 bytes. The reader
// thus needs 26 bytes, and a cut to 25 loses the last byte of the height.
std::string bmp(std::int32_t w, std::int32_t h) {
    return "BM" + std::string(16, '\0') + le32(w) + le32(h) + std::string(28, '\0');
}
// A segment with its marker, length and a body of zeros.
std::string segment(unsigned marker, unsigned bodyLength) {
    // A JPEG segment's length counts its own two bytes but not the marker, hence the + 2. The
    // largest body is therefore 65533 bytes, which gives a length of 65535.
    return std::string{char(0xFF), char(marker)} + be16(bodyLength + 2) +
           std::string(bodyLength, '\0');
}
std::string sof(unsigned marker, unsigned w, unsigned h) {
    // In a frame header the height comes before the width, the reverse of BMP.
    return std::string{char(0xFF), char(marker)} + be16(17) + char(8) + be16(h) + be16(w) +
           std::string(12, '\0');
}
const std::string kSoi = "\xFF\xD8";

TEST(PictureSize, ReadsBmpAndJpegHeaders) {
    // The 0xC4 segment lies among the frame markers by number but holds tables, so it must be
    // stepped over rather than read as a size.
    struct Case {
        const char* what;
        std::string bytes;
        int w, h;
    } cases[] = {
        {"BMP", bmp(200, 60), 200, 60},
        {"bottom-up BMP", bmp(120, -80), 120, 80},
        {"baseline JPEG", kSoi + segment(0xE0, 14) + sof(0xC0, 240, 130), 240, 130},
        {"progressive JPEG after tables",
         kSoi + segment(0xDB, 65) + segment(0xC4, 30) + sof(0xC2, 1024, 768), 1024, 768},
        {"fill bytes and markers without length",
         kSoi + "\xFF\xFF\xFF" + "\xFF\xD0" + "\xFF\x01" + sof(0xC1, 3, 5), 3, 5},
        {"long segment", kSoi + segment(0xE1, 65533) + sof(0xC0, 16, 9), 16, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto s = picture_size(k.bytes);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->width, k.w);
        EXPECT_EQ(s->height, k.h);
    }
}

TEST(PictureSize, RejectsOtherFormatsAndHeadersCutShort) {
    // Dropping the last 14 bytes removes the 12 zeros and the two bytes of the width, so the
    // height is still there but the size is not whole.
    const std::string full = kSoi + segment(0xE0, 14) + sof(0xC0, 240, 130);
    // A height of INT32_MIN has no positive counterpart in 32 bits, so it cannot be turned round
    // as -80 is.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"PNG", "\x89PNG\r\n\x1A\n" + std::string(32, '\0')},
        {"BMP header cut", bmp(200, 60).substr(0, 25)},
        {"BMP height out of range", bmp(10, INT32_MIN)},
        {"JPEG start only", kSoi},
        {"JPEG cut inside the frame header", full.substr(0, full.size() - 14)},
        {"segment longer than the file", kSoi + "\xFF\xE0\xFF\xFF" + "abc"},
        {"segment length below 2", kSoi + "\xFF\xE0\x00\x01" + sof(0xC0, 1, 1)},
        {"no marker where one belongs", kSoi + segment(0xE0, 4) + "xx" + sof(0xC0, 1, 1)},
        {"end of picture before a frame", kSoi + segment(0xE0, 4) + "\xFF\xD9" + "\x00\x00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_FALSE(picture_size(k.bytes).has_value());
    }
}

class PictureFileTest : public ::testing::Test {
  protected:
    void put(const std::string& relative, const std::string& bytes) {
        // Binary mode keeps Windows from widening 0x0A bytes; the temporary stream closes at the
        // end of the statement, so the file is complete before it is read.
        std::ofstream(to_path(inst.path(relative)), std::ios::binary) << bytes;
    }
    testing::TempInstallation inst;
};

TEST_F(PictureFileTest, SizesOfTheInstallationsPictures) {
    for (const char* f : {"BQX red 1.jpg", "DUNO BQX v1.bmp"})
        std::filesystem::copy_file(std::filesystem::path(DUNO_SAMPLE_DIR) / "obr" / f,
                                   inst.root / "obr" / f);
    int w = 0, h = 0;
    ASSERT_TRUE(rozmery_obrazka(inst.path("obr\\BQX red 1.jpg"), w, h));
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 130);
    ASSERT_TRUE(rozmery_obrazka(inst.path("obr\\DUNO BQX v1.bmp"), w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 60);
}

// The frame header may lie far behind the start; the walk steps over segment bodies.
TEST_F(PictureFileTest, FrameBehindManyLargeSegments) {
    std::string bytes = kSoi;
    // Each segment takes 65537 bytes with its marker and length, so the frame header starts more
    // than 2.6 million bytes into the file.
    for (int i = 0; i < 40; ++i) bytes += segment(0xE2, 65533);
    bytes += sof(0xC0, 4000, 3000);
    put("obr\\velky.jpg", bytes);
    int w = 0, h = 0;
    ASSERT_TRUE(rozmery_obrazka(inst.path("obr\\velky.jpg"), w, h));
    EXPECT_EQ(w, 4000);
    EXPECT_EQ(h, 3000);
}

TEST_F(PictureFileTest, MissingOrForeignFileLeavesTheSizeUntouched) {
    put("obr\\text.jpg", "not a picture");
    // Covers an absent file, one with foreign content and a directory.
    for (const char* f : {"obr\\ziadny.jpg", "obr\\text.jpg", "obr"}) {
        SCOPED_TRACE(f);
        // Values no picture here has, so that any write to them on failure shows.
        int w = 7, h = 9;
        EXPECT_FALSE(rozmery_obrazka(inst.path(f), w, h));
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 9);
    }
}

}  // namespace
}  // namespace duno
