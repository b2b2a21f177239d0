// The course's word pictures: each one a picture of its word, never a card with the word written on it,
// no two alike, and every drawing clear on its transparent square.
#include "assetgen/Catalog.hpp"
#include "assetgen/PictureDrawings.hpp"
#include "assetgen/PictureRenderer.hpp"
#include "assetgen/Verifier.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const assetgen::Catalog& courseTables() {
    static const assetgen::Catalog catalog = assetgen::Catalog::load(COURSE_TABLES_DIR);
    return catalog;
}

TEST(WordPictures, NoWordOfTheCourseIsATextCard) {
    for (const auto& picture : courseTables().pictures)
        EXPECT_TRUE(picture.drawn || !picture.emoji.empty())
            << picture.word << " is a card with its word on it";
}

// Two words with one emoji would look the same to a child (milk and glass were once one glass of milk).
TEST(WordPictures, NoTwoWordsShareAnEmoji) {
    std::map<std::string, std::string> wordOf;
    for (const auto& picture : courseTables().pictures) {
        if (picture.emoji.empty()) continue;
        auto [at, fresh] = wordOf.emplace(picture.emoji, picture.word);
        EXPECT_TRUE(fresh) << picture.word << " and " << at->second << " share " << picture.emoji;
    }
}

// Every drawing is a word picture of the course, and draws its word on a square with clear corners.
TEST(WordPictures, EveryDrawingIsUsedAndDrawsOnAClearSquare) {
    const auto& pictures = courseTables().pictures;
    // A folder of this run's own: another checkout's tests may draw into the same temporary folder at once.
    const fs::path dir = fs::path(testing::TempDir()) / ("word-drawings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const std::string& word : assetgen::PictureDrawings::words()) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) {
            return p.word == word && p.drawn;
        })) << "the drawing is not used by assets/pictures.txt";
        for (int size : {256, 64}) {
            const fs::path png = dir / (word + "-" + std::to_string(size) + ".png");
            EXPECT_NO_THROW({
                assetgen::PictureRenderer::drawn(word, size, png);
                assetgen::Verifier::picture(png, size);
            });
        }
    }
    fs::remove_all(dir);
}

}  // namespace
