#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/TextField.hpp"

namespace platform {

struct SymbolDef;

// One call of a frame script as the data writes it: a verb ("stop", "play", "setup", "setProp") and its
// argument. `pointer` is where it stands in its file, for messages.
struct ScriptCall {
    std::string verb;
    Value arg;
    std::string pointer;
};
using FrameScript = std::vector<ScriptCall>;

// One drawn item of a plain shape, in the shape's own coordinates.
struct ShapeItemDef {
    enum class Kind { Rect, RoundRect, Circle, Ellipse, Path, Image, Glyph };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    double ellipseWidth = 0, ellipseHeight = 0;  // RoundRect corners
    double radius = 0;                           // Circle, centred on (x, y)
    std::string path;                            // Path: SVG path data
    std::vector<PathSegment> segments;           // Path: the data, read once when parsed
    std::string file;                            // Image: path inside the installation folder
    std::string text;                            // Glyph
    std::string font;                            // Glyph; empty for the emoji font
    double size = 0;                             // Glyph: pixels
    std::optional<uint32_t> fill;
    double fillAlpha = 1;
    double lineThickness = 0;  // 0: no line
    uint32_t lineColor = 0;
    double lineAlpha = 1;
    bool lineNonScaling = false;
};

struct TextDef {
    std::string text;
    TextFormat format;
    double width = 100, height = 100;
    bool multiline = false;
    bool wordWrap = false;
};

// A child placed on a timeline, bottom first in its list. It stands on frames [firstFrame, lastFrame] and
// stays the same object over that span.
struct ChildDef {
    enum class Kind { Clip, Instance, Placeholder, Shape, Bitmap, Text };
    Kind kind = Kind::Clip;
    std::string name;
    int firstFrame = 1;
    int lastFrame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<Rect> bounds;  // explicit extent for a clip with no artwork to measure

    // Clip, Instance, Placeholder: the symbol placed (named or inline) and the class that overrides the
    // symbol's; `script` replaces the symbol's frame-1 script for this one instance.
    std::shared_ptr<const SymbolDef> symbol;
    std::string className;
    std::optional<FrameScript> script;

    std::vector<ShapeItemDef> items;  // Shape
    std::string file;                 // Bitmap: path inside the installation folder
    bool smoothing = true;            // Bitmap
    TextDef text;                     // Text

    std::string pointer;  // where it stands in its file

    bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// A timeline: its frame count, its children with their spans, and the scripts of its frames.
struct TimelineDef {
    int frameCount = 1;
    std::vector<ChildDef> children;
    std::map<int, FrameScript> scripts;  // by 1-based frame
};

// A reusable piece of artwork: defined once in a movie, placed many times. A symbol with a class is an
// instance of that class whose artwork is this timeline.
struct SymbolDef {
    std::string name;       // empty for inline content; kept for messages only
    std::string className;  // empty: a plain timeline clip
    TimelineDef timeline;
    std::optional<Rect> bounds;
    std::string file;  // the movie file it came from
    std::string pointer;
};

// A parsed movie file: the document class, its own timeline (frame 1 the props frame, then the pages in a
// content movie), the symbol table and an optional settings override.
struct MovieDescription {
    std::string file;
    std::string documentClass;
    std::optional<double> frameRate;
    std::shared_ptr<const SymbolDef> main;  // the document's timeline; className = documentClass
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols;
    std::optional<Record> settingsOverride;
};

}  // namespace platform
