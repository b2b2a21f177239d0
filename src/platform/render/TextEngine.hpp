#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/display/RenderService.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/CairoHandles.hpp"

namespace platform {

// Text layout with pango for text fields and glyph items. Layouts are kept per field and rebuilt only when
// the field's layout revision moves, so measuring and drawing agree and cost nothing when nothing changed.
// Hinting of metrics is off, so a layout has the same size at every scale it is drawn at.
class TextEngine {
public:
    static TextEngine& instance();

    bool hasFont(const std::string& family);
    TextMetrics measure(const TextField& field);
    // Draws the field (background, border, text) in its own coordinates.
    void drawField(cairo_t* cr, const TextField& field, bool maskMode);
    // A glyph run centred in its box, drawn with the source the caller set (colour glyphs keep their own).
    void drawGlyph(cairo_t* cr, const std::string& text, const std::string& font, double size, double x,
                   double y, double w, double h, bool maskMode);
    // Forgets layouts of fields that no longer exist.
    void prune();

    ~TextEngine();

private:
    TextEngine();
    struct FieldLayout {
        std::weak_ptr<const Object> owner;
        uint64_t revision = 0;
        LayoutPtr layout;
        TextMetrics metrics;
        double smallestSize = 12;  // of every run, in pixels
    };
    FieldLayout& layoutFor(const TextField& field);
    PangoLayout* glyphLayout(const std::string& text, const std::string& font, double size);

    PangoContextPtr _context;
    std::set<std::string> _families;  // lower case
    std::unordered_map<const TextField*, FieldLayout> _fields;
    std::map<std::tuple<std::string, std::string, double>, LayoutPtr> _glyphs;
};

}  // namespace platform
