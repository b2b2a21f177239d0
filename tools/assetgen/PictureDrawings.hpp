#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "assetgen/DrawingKit.hpp"

namespace assetgen {

// The word pictures that no emoji shows, each drawn so that a child names the word at once.
class PictureDrawings {
public:
    using Drawing = void (*)(DrawingKit&);
    struct Entry {
        const char* word;
        Drawing draw;
    };

    static bool has(const std::string& word);
    static std::vector<std::string> words();
    // Draws the word's picture over the whole of a `size` px square; throws for a word without one.
    static void draw(cairo_t* cr, const std::string& word, int size);

    // The drawings, by the kind of picture.
    static const std::vector<Entry>& things();
    static const std::vector<Entry>& scenes();
};

}  // namespace assetgen
