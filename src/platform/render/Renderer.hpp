#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {

class Stage;

// A picture drawn under the whole display tree (the stage video plane), scaled into its viewport.
struct Underlay {
    std::shared_ptr<const BitmapData> frame;
    Rect viewport;  // stage coordinates
};

// Draws the stage into a 1024x768 ARGB32 frame: the stage colour, then the underlay, then the tree with its
// masks, filters, blend modes and colour transforms. Work is kept to what changed since the last frame.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Installs the text measuring and draw-into-bitmap service the display model uses. Hosts call it once.
    static void installService();

    // Brings the frame up to date; returns the region that changed (null rect when nothing did).
    Rect render(const Stage& stage);
    // The changed region of the last render as the few rectangles it was drawn in (empty when nothing
    // changed): the window is sent only these, not the box around them.
    const std::vector<Rect>& changedRects() const;
    // Forgets every cache and redraws everything on the next render.
    void invalidateAll();
    // Gives back what was kept for objects no longer on the stage (a page that was left); hosts call it
    // while idle, since kept surfaces are otherwise aged only by frames drawn.
    void dropGone();
    size_t keptMoverPixels() const;  // pixels of the movers' kept pictures, for tests

    int width() const;
    int height() const;
    // Premultiplied ARGB32 pixels of the last rendered frame, `stride()` bytes per row.
    const uint8_t* pixels() const;
    int stride() const;
    std::shared_ptr<BitmapData> capture() const;  // a copy of the frame
    void savePng(const std::string& path) const;  // throws IOError when the file cannot be written

    static size_t filtersApplied();  // filter passes run so far by every renderer, for tests and benchmarks
    // Pictures of objects that only move (see TreePainter) drawn so far, for tests and benchmarks.
    static size_t moverPicturesDrawn();
    // Whether pictures shrunk to less than three quarters are kept shrunk and copied (on by default).
    static void keepShrunkPictures(bool keep);

    void setUnderlayProvider(std::function<std::optional<Underlay>()> provider);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
