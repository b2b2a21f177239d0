#pragma once

#include "assetgen/Catalog.hpp"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One thing to make. Several outputs may share one product (a word copied into many content folders).
struct Product {
    enum class Kind { Speech, Tune, Script, Picture, Video, Guide };
    enum class Style { Emoji, Card, Drawn, Letter };

    Kind kind = Kind::Speech;
    std::string id;   // the recording, the word or the letter
    std::string key;  // hash of every input and the generator's version
    std::string ext;  // ".mp3", ".png", ".mp4"
    Style style = Style::Emoji;
    std::string text;  // the emoji, or the letter
    int size = 0;
    std::uint32_t colour = 0;  // a letter's colour
    SourceRef where;           // the table line of its first output, for error messages
};

struct Output {
    std::string path;  // below the assets folder, e.g. "sounds/pool/nest.mp3"
    std::string key;
};

// What the tables ask for: every output file and the product it is a copy of.
class Plan {
public:
    static Plan build(const Catalog& catalog);
    // The generator's version: bumped by hand for format changes, plus a digest of its own sources.
    static std::string version();

    // Empty when `path` (below the assets folder, "/" between folders) cannot leave it; otherwise why.
    static std::string checkOutputPath(const std::string& path);
    static std::string soundPath(const std::string& folder, const std::string& name);
    static std::string poolPath(const std::string& id);
    static std::string wordPicturePath(const std::string& word, int size, int primarySize);
    static std::string letterPicturePath(char letter, int size, int primarySize);

    const Product& productOf(const Output& output) const { return products.at(output.key); }

    std::map<std::string, Product> products;
    std::vector<Output> outputs;
};

}  // namespace assetgen
