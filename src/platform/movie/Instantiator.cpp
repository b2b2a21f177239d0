/*
 * Turns parsed child definitions into display objects. build() makes shapes, bitmaps and text
 * fields directly, while clips, instances and placeholders go through classFor() to a class name
 * and then to the ClassRegistry, with a ConstructionRequest that carries symbol and placement.
 * document() and clone() use the same registry path without a placement. A process-wide build
 * state limits nesting and object count, and readImage() serves both bitmaps and image items
 * inside shapes.
 */
#include "platform/movie/Instantiator.hpp"

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieFormatError.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/render/PictureCache.hpp"

namespace platform {

namespace {

// The fallback of classFor(), document() and clone(). It has to be registered, because create()
// throws ArgumentError for an unknown name.
constexpr const char* PLAIN_CLIP = "platform.display.TimelineClip";
constexpr const char* EMOJI_FONT = "Noto Color Emoji";

// One synchronous build of a tree: how deep it stands and what it has made so far. Library symbols bound
// to classes can place each other across files, which no single description shows its parser.
struct BuildState {
    int depth = 0;
    // Counts every build() call within one outermost call, shapes and text included, and not just
    // those still open.
    uint64_t objects = 0;
};
BuildState& buildState() {
    static BuildState state;
    return state;
}

class BuildScope {
public:
    BuildScope(const ChildDef& def, const std::shared_ptr<const SymbolDef>& owner) {
        BuildState& state = buildState();
        // Depth 0 means no build is running, so this is an outermost call and the count starts
        // afresh. Nested calls add to the same count.
        if (state.depth == 0) state.objects = 0;
        const std::string file = owner ? owner->file : std::string();
        if (state.depth >= Instantiator::MAX_BUILD_DEPTH)
            throw MovieFormatError(file, def.pointer,
                                   "clips built at most " + std::to_string(Instantiator::MAX_BUILD_DEPTH) +
                                       " deep (the symbols place each other)");
        if (++state.objects > MovieParser::MAX_OBJECTS)
            throw MovieFormatError(
                file, def.pointer,
                "at most " + std::to_string(MovieParser::MAX_OBJECTS) + " display objects built at once");
        // Raised only after both checks have passed: when a constructor throws, its destructor
        // does not run, so an earlier increment would never be taken back.
        ++state.depth;
    }
    ~BuildScope() { --buildState().depth; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Empty until setImageReader() is called, and readImage() takes an empty reader as the sign to use
// the picture cache.
Instantiator::ImageReader& imageReader() {
    static Instantiator::ImageReader reader;
    return reader;
}

void drawItem(Graphics& g, const ShapeItemDef& item) {
    // Each item sets or clears the line style itself, as items of one shape share a Graphics and
    // would otherwise inherit the line of the item before.
    if (item.lineThickness > 0)
        g.lineStyle(item.lineThickness, item.lineColor, item.lineAlpha, item.lineNonScaling);
    else
        g.noLine();
    // The fill is optional, and endFill() below runs under the same condition so that the two stay
    // paired.
    if (item.fill) g.beginFill(*item.fill, item.fillAlpha);
    switch (item.kind) {
        case ShapeItemDef::Kind::Rect:
            g.drawRect(item.x, item.y, item.width, item.height);
            break;
        case ShapeItemDef::Kind::RoundRect:
            g.drawRoundRect(item.x, item.y, item.width, item.height, item.ellipseWidth, item.ellipseHeight);
            break;
        case ShapeItemDef::Kind::Circle:
            g.drawCircle(item.x, item.y, item.radius);
            break;
        case ShapeItemDef::Kind::Ellipse:
            g.drawEllipse(item.x, item.y, item.width, item.height);
            break;
        case ShapeItemDef::Kind::Path:
            // The data was read when the description was parsed; drawing replays it.
            for (const PathSegment& seg : item.segments) {
                switch (seg.op) {
                    case PathSegment::Op::Move:
                        g.moveTo(seg.p[0].x, seg.p[0].y);
                        break;
                    case PathSegment::Op::Line:
                        g.lineTo(seg.p[0].x, seg.p[0].y);
                        break;
                    case PathSegment::Op::Quad:
                        g.curveTo(seg.p[0].x, seg.p[0].y, seg.p[1].x, seg.p[1].y);
                        break;
                    case PathSegment::Op::Cubic:
                        g.cubicTo(seg.p[0].x, seg.p[0].y, seg.p[1].x, seg.p[1].y, seg.p[2].x, seg.p[2].y);
                        break;
                    case PathSegment::Op::Close:
                        g.closePath();
                        break;
                }
            }
            break;
        case ShapeItemDef::Kind::Image:
            // A picture that cannot be read gives null and is left out, while the shape's other
            // items are still drawn.
            if (auto image = Instantiator::readImage(item.file))
                g.drawImage(image, item.x, item.y, item.width, item.height);
            break;
        case ShapeItemDef::Kind::Glyph:
            g.drawGlyph(item.text, item.font.empty() ? EMOJI_FONT : item.font, item.size, item.x, item.y,
                        item.width, item.height);
            break;
    }
    if (item.fill) g.endFill();
}

}  // namespace

void Instantiator::setImageReader(ImageReader reader) {
    imageReader() = std::move(reader);
}

// Failures are logged and come back as null instead of an exception, so one bad picture does not
// stop the build of the tree around it. Callers must accept null. An installed reader receives the
// path as written, without Installation::resolve().
std::shared_ptr<BitmapData> Instantiator::readImage(const std::string& installedPath) {
    try {
        if (imageReader()) return imageReader()(installedPath);
        return PictureCache::copy(Installation::resolve(installedPath));
    } catch (const std::exception& e) {
        Log::error("picture \"" + installedPath + "\" cannot be read: " + e.what());
        return nullptr;
    }
}

void Instantiator::applyPlacement(DisplayObject& object, const ChildDef& def) {
    // An unnamed definition leaves the object with whatever name it already has.
    if (!def.name.empty()) object.setName(def.name);
    object.setX(def.x);
    object.setY(def.y);
    object.setScaleX(def.scaleX);
    object.setScaleY(def.scaleY);
    if (def.rotation != 0) object.setRotation(def.rotation);
    object.setAlpha(def.alpha);
    object.setVisible(def.visible);
}

// The most specific source wins: the child's own class, then the class of its symbol, then the
// registered placeholder class, then the plain clip. A placeholder whose symbol names class "A"
// therefore becomes an "A", and the registry's placeholder class is asked for only when neither
// names one.
std::string Instantiator::classFor(const ChildDef& def) {
    if (!def.className.empty()) return def.className;
    if (def.symbol && !def.symbol->className.empty()) return def.symbol->className;
    if (def.kind == ChildDef::Kind::Placeholder) {
        std::string c = ClassRegistry::instance().kindClass("placeholder");
        if (!c.empty()) return c;
    }
    return PLAIN_CLIP;
}

std::shared_ptr<DisplayObject> Instantiator::build(const ChildDef& def,
                                                   const std::shared_ptr<const SymbolDef>& owner,
                                                   bool forStage) {
    // Lives until build() returns, so build() calls made while this object is under construction
    // count as one level deeper.
    BuildScope scope(def, owner);
    switch (def.kind) {
        case ChildDef::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            for (const auto& item : def.items) drawItem(shape->graphics(), item);
            applyPlacement(*shape, def);
            return shape;
        }
        case ChildDef::Kind::Bitmap: {
            // The bitmap is made even when readImage() returns null, so the child keeps its place,
            // name and other settings.
            auto bitmap = std::make_shared<Bitmap>(readImage(def.file), def.smoothing);
            applyPlacement(*bitmap, def);
            return bitmap;
        }
        case ChildDef::Kind::Text: {
            auto field = std::make_shared<TextField>();
            field->setDefaultTextFormat(def.text.format);
            field->setMultiline(def.text.multiline);
            field->setWordWrap(def.text.wordWrap);
            field->setBoxSize(def.text.width, def.text.height);
            field->setText(def.text.text);
            applyPlacement(*field, def);
            return field;
        }
        case ChildDef::Kind::Clip:
        case ChildDef::Kind::Instance:
        case ChildDef::Kind::Placeholder:
            break;
    }
    // Holds a bare pointer to def, which is valid because create() finishes before this call
    // returns. Code that keeps the request longer must not use its placement.
    ConstructionRequest request{def.symbol, &def, owner, forStage};
    std::string className = classFor(def);
    auto object = ClassRegistry::instance().create(className, request);
    auto display = std::dynamic_pointer_cast<DisplayObject>(object);
    // The registry can make any Object, so a class named in the data may turn out not to be
    // displayable.
    if (!display) throw ArgumentError("class " + className + " is not a display object");
    // A timeline clip has already been given def through the request during its construction.
    // Other display classes have the placement applied here, after their constructors have run.
    if (!std::dynamic_pointer_cast<TimelineClip>(display)) applyPlacement(*display, def);
    return display;
}

std::shared_ptr<TimelineClip> Instantiator::document(const MovieDescription& movie) {
    std::string className = movie.documentClass.empty() ? PLAIN_CLIP : movie.documentClass;
    // There is no placement or owner, because nothing places a document. forStage is false, so an
    // open build session does not collect the clip, and the last flag marks it as movie root while
    // it is still being constructed.
    ConstructionRequest request{movie.main, nullptr, nullptr, false, true};
    auto clip = std::dynamic_pointer_cast<TimelineClip>(ClassRegistry::instance().create(className, request));
    if (!clip) throw ArgumentError("document class " + className + " is not a timeline clip");
    clip->setMovieRoot(true);
    return clip;
}

// Builds a fresh instance from the same class and symbol. Nothing else is read from the source
// clip here, so its current position, frame or properties are not carried over by this function.
std::shared_ptr<TimelineClip> Instantiator::clone(const TimelineClip& clip) {
    std::string className = clip.qualifiedClassName().empty() ? PLAIN_CLIP : clip.qualifiedClassName();
    ConstructionRequest request{clip.symbol(), nullptr, nullptr, false};
    auto copy = std::dynamic_pointer_cast<TimelineClip>(ClassRegistry::instance().create(className, request));
    if (!copy) throw ArgumentError("class " + className + " is not a timeline clip");
    return copy;
}

}  // namespace platform
