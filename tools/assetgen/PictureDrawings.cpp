/*
 * Looks up a word in two tables of drawing functions and runs the match on a cairo context scaled
 * to a 100-unit square.
 */
#include "assetgen/PictureDrawings.hpp"

#include <stdexcept>

namespace assetgen {

namespace {

// Things are searched before scenes, so the first match wins if a word stands in both.
const PictureDrawings::Entry* find(const std::string& word) {
    for (const auto* table : {&PictureDrawings::things(), &PictureDrawings::scenes()})
        for (const auto& entry : *table)
            if (word == entry.word) return &entry;
    return nullptr;
}

}  // namespace

bool PictureDrawings::has(const std::string& word) {
    return find(word) != nullptr;
}

std::vector<std::string> PictureDrawings::words() {
    std::vector<std::string> all;
    for (const auto* table : {&things(), &scenes()})
        for (const auto& entry : *table) all.emplace_back(entry.word);
    return all;
}

void PictureDrawings::draw(cairo_t* cr, const std::string& word, int size) {
    const Entry* entry = find(word);
    if (!entry) throw std::runtime_error("there is no drawing of '" + word + "'");
    cairo_save(cr);
    // The margin the emoji pictures keep, so drawn and emoji pictures stand the same size side by side.
    cairo_scale(cr, size / 100.0, size / 100.0);
    // Shrinks around the centre (50, 50): 0 moves to 4 and 100 to 96, leaving 4 units on each
    // side.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.92, 0.92);
    cairo_translate(cr, -50, -50);
    DrawingKit kit(cr);
    entry->draw(kit);
    cairo_restore(cr);
    // Cairo errors stick to the context, so one check at the end covers every drawing step.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the drawing of '" + word +
                                 "' failed: " + cairo_status_to_string(cairo_status(cr)));
}

}  // namespace assetgen
