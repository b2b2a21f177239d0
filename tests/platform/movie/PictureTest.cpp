/*
 * Writes a small PNG into a temporary installation folder, shows a movie that names it by relative
 * path, and checks what the bitmaps and the shape received.
 */
#include "MovieTestSupport.hpp"

#include <filesystem>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/render/PngFile.hpp"

namespace platform::testing {
namespace {

// Pictures named by bitmaps and shape items come from PNG files inside the installation folder; one that
// is missing draws nothing and breaks nothing else.
TEST_F(MovieTest, Pictures_ReadFromTheInstallationFolder) {
    auto folder = std::filesystem::temp_directory_path() / "movie-picture-test";
    std::filesystem::create_directories(folder / "assets/images");
    // Six by four opaque pixels with alpha in the top byte; getPixel below returns the colour
    // without it, 0x336699.
    std::vector<uint32_t> pixels(6 * 4, 0xFF336699);
    PngFile::write((folder / "assets/images/dot.png").string(), pixels.data(), 6, 4);
    // Must come before show, so that the movie's relative paths are looked up in this folder.
    Installation::setRoot(folder.string());
    auto doc = show(R"({"children": [
      {"kind": "bitmap", "name": "pic", "image": "assets/images/dot.png"},
      {"kind": "bitmap", "name": "missing", "image": "assets/images/none.png"},
      {"kind": "shape", "name": "framed", "items": [{"image": "assets/images/dot.png", "box": [10, 10, 60, 40]}]}
    ]})");
    auto pic = std::dynamic_pointer_cast<Bitmap>(doc->getChildByName("pic"));
    ASSERT_TRUE(pic && pic->bitmapData());
    EXPECT_EQ(pic->bitmapData()->width(), 6);
    EXPECT_EQ(pic->bitmapData()->getPixel(2, 2), 0x336699u);
    // The child itself still exists; only its pixel data is null.
    EXPECT_FALSE(std::dynamic_pointer_cast<Bitmap>(doc->getChildByName("missing"))->bitmapData());
    auto framed = std::dynamic_pointer_cast<Shape>(doc->getChildByName("framed"));
    ASSERT_EQ(framed->graphics().items().size(), 1u);
    // The width comes from the box's third number, not from the picture's 6 pixels.
    EXPECT_DOUBLE_EQ(framed->width(), 60);
    // The root outlives the test, so it is reset before its folder is deleted.
    Installation::reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform::testing
