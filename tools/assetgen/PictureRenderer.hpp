#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace assetgen {

// Word and letter pictures: square PNGs on a transparent background.
class PictureRenderer {
public:
    // The emoji glyph fitted into the square; throws when the emoji font has no single glyph for it.
    static void emoji(const std::string& glyph, int size, const std::filesystem::path& png);
    // The drawn fallback: a rounded card in the word's colour with its first letter and the word.
    static void card(const std::string& word, int size, const std::filesystem::path& png);
    // The word's own drawing (PictureDrawings), for a thing no emoji shows.
    static void drawn(const std::string& word, int size, const std::filesystem::path& png);
    // A capital or small letter in the reading font, in its colour (of letters.txt) with a darker outline.
    static void letter(char glyph, std::uint32_t colour, int size, const std::filesystem::path& png);

    static std::uint32_t cardColour(const std::string& word);

    static constexpr const char* kEmojiFont = "Noto Color Emoji";
    static constexpr const char* kTextFont = "Andika";
};

}  // namespace assetgen
