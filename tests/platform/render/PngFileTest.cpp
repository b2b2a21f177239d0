#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/render/PngFile.hpp"

using namespace platform;
using ::testing::HasSubstr;

namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The signature and a well-formed header chunk claiming the size, and no pixel data at all.
std::string headerOnlyPng(uint32_t width, uint32_t height) {
    const std::string body =
        "IHDR" + bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + bigEndian(13) + body + bigEndian(crc32(body));
}

// A picture's size is read from its header: one outside the bitmap limits is refused by its size before
// anything is decoded, however small the file; one within them goes on to the decoder.
TEST(PngFile, APictureIsRefusedByTheSizeItsHeaderClaimsBeforeDecoding) {
    struct Case {
        uint32_t width, height;
        const char* refusal;
    };
    const Case cases[] = {
        {20000, 20000, "bitmap size 20000x20000 is outside 1..8192"},
        {8193, 1, "bitmap size 8193x1 is outside 1..8192"},
        {1, 8193, "bitmap size 1x8193 is outside 1..8192"},
        {0, 16, "bitmap size 0x16 is outside 1..8192"},
        {0xFFFFFFFFu, 1, "bitmap size 4294967295x1 is outside 1..8192"},
        {8192, 8192, "cannot read image file"},  // within the limits: decoded, and found to be cut short
    };
    const std::string path = ::testing::TempDir() + "claims.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << headerOnlyPng(c.width, c.height);
        try {
            PngFile::read(path);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_THAT(e.what(), HasSubstr(path));
            EXPECT_THAT(e.what(), HasSubstr(c.refusal));
        }
    }
}

}  // namespace
