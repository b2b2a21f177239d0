#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/movie/MovieDescription.hpp"

namespace platform {

class BitmapData;
class DisplayObject;
class TimelineClip;

// Turns descriptions into display objects: plain shapes, bitmaps and text fields directly, clips and
// class instances through the class registry so that their artwork exists before their class code runs.
class Instantiator {
public:
    using ImageReader = std::function<std::shared_ptr<BitmapData>(const std::string& installedPath)>;

    // Clips inside clips, across the symbols of every movie loaded; a deeper build is refused.
    static constexpr int MAX_BUILD_DEPTH = 64;

    // One child of a timeline. `owner` is the symbol whose timeline holds `def`.
    static std::shared_ptr<DisplayObject> build(const ChildDef& def,
                                                const std::shared_ptr<const SymbolDef>& owner, bool forStage);
    // A movie's document object: its class with the movie's own timeline, marked as a movie root, frame 1
    // built. Its frame-1 scripts are queued, not run.
    static std::shared_ptr<TimelineClip> document(const MovieDescription& movie);
    // A fresh instance of the symbol and class the clip was made from (its own kind, natural size).
    static std::shared_ptr<TimelineClip> clone(const TimelineClip& clip);

    static void applyPlacement(DisplayObject& object, const ChildDef& def);

    // Pictures named by shapes and bitmaps are read through this; by default from PNG files in the
    // installation folder. A picture that cannot be read is logged and drawn as nothing.
    static void setImageReader(ImageReader reader);
    static std::shared_ptr<BitmapData> readImage(const std::string& installedPath);

private:
    static std::string classFor(const ChildDef& def);
};

}  // namespace platform
