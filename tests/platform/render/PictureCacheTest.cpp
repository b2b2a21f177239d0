#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/render/PictureCache.hpp"
#include "platform/render/PngFile.hpp"

using namespace platform;

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest() {
        std::filesystem::create_directories(dir);
        PictureCache::clear();
    }
    ~PictureCacheTest() override {
        PictureCache::clear();
        PictureCache::setLimitBytes(PictureCache::DEFAULT_LIMIT_BYTES);
        std::filesystem::remove_all(dir);
    }
    // A square picture of one colour; `side` pixels on each side, 4 bytes each once decoded.
    std::string write(const std::string& name, int side, uint32_t argb) {
        std::vector<uint32_t> pixels(static_cast<size_t>(side) * side, argb);
        std::string path = (dir / name).string();
        PngFile::write(path, pixels.data(), side, side);
        return path;
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("picture-cache-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PictureCacheTest, APictureShownAgainIsNotDecodedAgainEvenWhenNobodyHeldIt) {
    std::string path = write("sun.png", 16, 0xFFFFCC00);
    size_t decodes = PictureCache::decodes();
    PictureCache::shared(path).reset();  // shown, then let go by everyone
    auto again = PictureCache::shared(path);
    EXPECT_EQ(PictureCache::decodes(), decodes + 1);
    EXPECT_EQ(again->getPixel32(3, 3), 0xFFFFCC00u);
    // A copy is its own: drawing into it leaves the kept picture as it was.
    auto mine = PictureCache::copy(path);
    mine->fill(0xFF0000FF);
    EXPECT_EQ(PictureCache::shared(path)->getPixel32(3, 3), 0xFFFFCC00u);
    EXPECT_EQ(PictureCache::decodes(), decodes + 1);
}

TEST_F(PictureCacheTest, TheSizeStaysWithinTheLimitDroppingWhatWasUsedLongestAgo) {
    constexpr size_t kPicture = 32 * 32 * 4;
    PictureCache::setLimitBytes(3 * kPicture);
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) paths.push_back(write("p" + std::to_string(i) + ".png", 32, 0xFF000000u + i));
    for (int i = 0; i < 3; ++i) PictureCache::shared(paths[i]);
    PictureCache::shared(paths[0]);  // now the most recent: p1 is the oldest
    PictureCache::shared(paths[3]);  // held by its caller while it was kept, let go since
    PictureCache::trim();
    EXPECT_EQ(PictureCache::bytes(), 3 * kPicture);
    size_t decodes = PictureCache::decodes();
    PictureCache::shared(paths[0]);
    PictureCache::shared(paths[2]);
    PictureCache::shared(paths[3]);
    EXPECT_EQ(PictureCache::decodes(), decodes);
    PictureCache::shared(paths[1]);  // was dropped
    EXPECT_EQ(PictureCache::decodes(), decodes + 1);
    // A picture bigger than the whole limit is handed out but not kept.
    std::string big = write("big.png", 64, 0xFF00FF00);
    EXPECT_EQ(PictureCache::shared(big)->width(), 64);
    PictureCache::trim();
    EXPECT_EQ(PictureCache::bytes(), 3 * kPicture);
    PictureCache::setLimitBytes(kPicture);
    EXPECT_LE(PictureCache::bytes(), kPicture);
}

TEST_F(PictureCacheTest, PicturesStillShownDoNotCountAndStayWhenOthersGo) {
    constexpr size_t kPicture = 32 * 32 * 4;
    PictureCache::setLimitBytes(kPicture);
    std::vector<std::shared_ptr<const BitmapData>> shown;
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) paths.push_back(write("s" + std::to_string(i) + ".png", 32, 0xFF000000u + i));
    for (int i = 0; i < 3; ++i) shown.push_back(PictureCache::shared(paths[i]));
    EXPECT_EQ(PictureCache::bytes(), 3 * kPicture);  // all shown: nothing is kept for nobody
    EXPECT_EQ(PictureCache::idleBytes(), 0u);
    size_t decodes = PictureCache::decodes();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PictureCache::shared(paths[i]), shown[i]);
    EXPECT_EQ(PictureCache::decodes(), decodes);
    // The page is left: only the most recent of its pictures fits, and only once it is trimmed.
    shown.clear();
    EXPECT_EQ(PictureCache::idleBytes(), 3 * kPicture);
    PictureCache::trim();
    EXPECT_EQ(PictureCache::bytes(), kPicture);
    PictureCache::shared(paths[2]);
    EXPECT_EQ(PictureCache::decodes(), decodes);
    PictureCache::shared(paths[0]);
    EXPECT_EQ(PictureCache::decodes(), decodes + 1);
    // A copy is drawn into by its holder, so the kept picture it came from counts as let go.
    auto mine = PictureCache::copy(paths[3]);
    PictureCache::trim();
    EXPECT_LE(PictureCache::idleBytes(), kPicture);
}

TEST_F(PictureCacheTest, AChangedFileIsReadAgainAndABrokenOneKeepsNothing) {
    std::string path = write("leaf.png", 8, 0xFF00AA00);
    EXPECT_EQ(PictureCache::shared(path)->getPixel32(0, 0), 0xFF00AA00u);
    write("leaf.png", 9, 0xFFAA0000);  // another size, so the change shows even within one clock tick
    EXPECT_EQ(PictureCache::shared(path)->getPixel32(0, 0), 0xFFAA0000u);
    std::filesystem::remove(path);
    EXPECT_THROW(PictureCache::shared(path), IOError);
    EXPECT_THROW(PictureCache::shared((dir / "never.png").string()), IOError);
}

}  // namespace
