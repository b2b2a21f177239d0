#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/host/FrameScaler.hpp"

struct SDL_Window;

namespace platform {

// Shows the stage's frame in the window, letterboxed in the stage colour, sending only what changed.
// Two ways, chosen once when the window is made:
//  - the window surface: frame pixels go straight into the window system's shared image, only the
//    changed rectangles travel. Where no graphics card draws for us this is by far the lightest: no
//    software 3D stack, no extra threads, no second copy of the frame;
//  - an accelerated renderer, where a graphics card is there: the changed part goes up to a texture and
//    the card scales and shows it.
class WindowPresenter {
public:
    enum class Kind { WindowSurface, Renderer };

    // The window surface unless a graphics card can be seen; SDL_RENDER_DRIVER chooses by hand ("software"
    // is the window surface, any other driver the renderer).
    static Kind choose();
    // Flags the window needs from the start, so the renderer never has to make it again.
    static uint32_t windowFlags(Kind kind);
    // Throws DisplayUnavailable when the window cannot be drawn into at all.
    static std::unique_ptr<WindowPresenter> create(SDL_Window* window, Kind kind);

    virtual ~WindowPresenter() = default;
    // `changed` is the part of the frame (stage pixels) that changed since the last call, in pieces sent
    // one by one; `whole` draws the window whole (it was exposed, resized, or its contents were lost).
    virtual void present(const FrameScaler::Frame& frame, const std::vector<Rect>& changed, bool whole,
                         uint32_t stageColor) = 0;
    virtual Kind kind() const = 0;
};

}  // namespace platform
