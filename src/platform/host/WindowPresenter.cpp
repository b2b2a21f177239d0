/*
 * Puts the finished stage frame on screen by one of two routes. choose() settles on a kind,
 * windowFlags() gives the flags for creating the window, and create() builds the matching
 * presenter on it, so the same kind has to go through all three. Both presenters turn changed
 * stage rectangles into whole pixels with stagePixels() and place the picture with viewportIn().
 * The surface route scales on the processor and pushes window rectangles; the renderer route keeps
 * a stage-sized texture up to date and redraws the window from it.
 */
#include "platform/host/WindowPresenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/host/DisplayUnavailable.hpp"
#include "platform/host/Letterbox.hpp"

namespace platform {

namespace {

using PixelRect = FrameScaler::PixelRect;

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string("no reason given");
}

// Empty means that no driver was named; both callers then choose by themselves.
std::string requestedDriver() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked ? std::string(asked) : std::string();
}

bool graphicsCardVisible() {
#if defined(__linux__)
    // Without a render node, 3D would be drawn on the processor by a software stack far heavier than the
    // window surface.
    std::error_code error;
    // With an error code given, a directory that cannot be opened yields an empty range instead of
    // an exception, and the answer is false. The rfind at position 0 is a prefix test: renderD128
    // counts, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

PixelRect viewportIn(int width, int height) {
    Rect v = Letterbox(width, height, Stage::STAGE_WIDTH, Stage::STAGE_HEIGHT).viewport();
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

// The changed region in whole stage pixels, clipped to the stage.
PixelRect stagePixels(const Rect& r) {
    if (r.isNull) return {};
    // Rounding outwards keeps partly covered pixels: an x range of 10.2 to 20.1 becomes 10 to 21,
    // 11 pixels wide. A range wholly off the stage clamps to equal ends, -5 to -1 becoming 0 and
    // 0, and comes back empty.
    int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, Stage::STAGE_WIDTH);
    int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, Stage::STAGE_HEIGHT);
    int x1 = std::clamp(static_cast<int>(std::ceil(r.right())), 0, Stage::STAGE_WIDTH);
    int y1 = std::clamp(static_cast<int>(std::ceil(r.bottom())), 0, Stage::STAGE_HEIGHT);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect sdlRect(const PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.width, r.height};
}

class SurfacePresenter final : public WindowPresenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : _window(window) {
        // Left to itself SDL would back the surface with a 3D texture, which is the very stack avoided here.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Asking for the surface already here makes an unusable window fail at construction and
        // not at the first frame.
        if (!SDL_GetWindowSurface(_window)) throw DisplayUnavailable(sdlError());
    }

    Kind kind() const override { return Kind::WindowSurface; }

    void present(const FrameScaler::Frame& frame, const std::vector<Rect>& changed, bool whole,
                 uint32_t stageColor) override {
        // The surface is made anew after a resize; its old contents are gone then.
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        if (!surface) return;
        // The first call finds _surface null, so it draws whole whatever the caller asked.
        if (surface != _surface || surface->w != _width || surface->h != _height) whole = true;
        _surface = surface;
        _width = surface->w;
        _height = surface->h;
        PixelRect viewport = viewportIn(surface->w, surface->h);
        _areas.clear();
        if (whole) {
            _areas.push_back(sdlRect({0, 0, surface->w, surface->h}));
        } else {
            for (const Rect& r : changed) {
                PixelRect area = FrameScaler::windowArea(stagePixels(r), viewport, frame.width, frame.height);
                if (!area.empty()) _areas.push_back(sdlRect(area));
            }
        }
        if (_areas.empty()) return;
        bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        if (whole) fillMargins(surface, viewport, stageColor);
        // The whole-window area reaches into the margins, so it is cut to the viewport for
        // drawing, while the push below still sends it in full with the bands.
        for (const SDL_Rect& a : _areas)
            draw(frame, surface, viewport, FrameScaler::intersect({a.x, a.y, a.w, a.h}, viewport));
        if (locked) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurfaceRects(_window, _areas.data(), static_cast<int>(_areas.size()));
    }

private:
    // The frame's words can be written directly only when red, green and blue sit at the same
    // bits. The alpha mask is not compared, so a surface with an unused top byte qualifies too.
    static bool sameLayout(const SDL_PixelFormat& f) {
        return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u &&
               f.Bmask == 0x000000FFu;
    }

    void fillMargins(SDL_Surface* surface, const PixelRect& v, uint32_t c) {
        Uint32 colour = SDL_MapRGB(surface->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
        // Top and bottom span the window, left and right only the viewport's height, so no bands
        // overlap. With a viewport at 240, 0 of 1440 x 1080 in a 1920 x 1080 window, the first two
        // have no height and are skipped; the right one starts at 1680 and is 240 wide.
        SDL_Rect bands[] = {{0, 0, surface->w, v.y},
                            {0, v.y + v.height, surface->w, surface->h - v.y - v.height},
                            {0, v.y, v.x, v.height},
                            {v.x + v.width, v.y, surface->w - v.x - v.width, v.height}};
        for (const SDL_Rect& b : bands)
            if (b.w > 0 && b.h > 0) SDL_FillRect(surface, &b, colour);
    }

    void draw(const FrameScaler::Frame& frame, SDL_Surface* surface, const PixelRect& viewport,
              const PixelRect& area) {
        if (area.empty()) return;
        if (sameLayout(*surface->format)) {
            FrameScaler::Target target{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                       static_cast<size_t>(surface->pitch)};
            FrameScaler::draw(frame, target, viewport, area);
            return;
        }
        // Any other layout: scale into a scratch image of the area, then let SDL convert it.
        _scratch.resize(static_cast<size_t>(area.width) * area.height);
        // The scratch image starts at the area's corner, so the viewport is shifted to match:
        // viewport x 240 with area x 300 gives -60.
        PixelRect local{viewport.x - area.x, viewport.y - area.y, viewport.width, viewport.height};
        FrameScaler::Target target{_scratch.data(), area.width, area.height,
                                   static_cast<size_t>(area.width) * 4};
        FrameScaler::draw(frame, target, local, {0, 0, area.width, area.height});
        auto* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(area.y) * surface->pitch +
                   static_cast<size_t>(area.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_ARGB8888, _scratch.data(), area.width * 4,
                          surface->format->format, to, surface->pitch);
    }

    SDL_Window* _window;
    // Surface and size of the last present(), kept to notice a replacement; the surface belongs to
    // the window and is not freed here.
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
    // Both vectors are members so that their capacity is reused from frame to frame.
    std::vector<uint32_t> _scratch;
    std::vector<SDL_Rect> _areas;
};

class RendererPresenter final : public WindowPresenter {
public:
    explicit RendererPresenter(SDL_Window* window) {
        _renderer = SDL_CreateRenderer(window, -1, 0);
        if (!_renderer) _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) throw DisplayUnavailable(sdlError());
        // Cairo's ARGB32 is native-endian 0xAARRGGBB, which SDL calls ARGB8888. The stage is opaque.
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     Stage::STAGE_WIDTH, Stage::STAGE_HEIGHT);
        if (!_texture) {
            // The reason is saved before the cleanup, which could change SDL's error text. A
            // destructor does not run when its constructor throws, so the renderer is released by
            // hand.
            std::string why = sdlError();
            SDL_DestroyRenderer(_renderer);
            throw DisplayUnavailable(why);
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    }
    ~RendererPresenter() override {
        // The texture goes first: destroying a renderer also frees its textures, so the handle
        // would be dead afterwards.
        SDL_DestroyTexture(_texture);
        SDL_DestroyRenderer(_renderer);
    }

    Kind kind() const override { return Kind::Renderer; }

    void present(const FrameScaler::Frame& frame, const std::vector<Rect>& changed, bool whole,
                 uint32_t stageColor) override {
        // Only the rows and columns that changed travel to the texture; the card shows it whole.
        bool sent = false;
        auto send = [&](const PixelRect& part) {
            if (part.empty()) return;
            SDL_Rect r = sdlRect(part);
            // Moves to the part's first pixel, at 4 bytes each: x 20, y 10 is 10 strides plus 80
            // bytes. The pitch passed on stays that of the full frame, so the following rows are
            // found.
            const auto* from = reinterpret_cast<const uint8_t*>(frame.pixels) +
                               static_cast<size_t>(part.y) * frame.strideBytes +
                               static_cast<size_t>(part.x) * 4;
            SDL_UpdateTexture(_texture, &r, from, static_cast<int>(frame.strideBytes));
            sent = true;
        };
        if (whole)
            send({0, 0, frame.width, frame.height});
        else
            for (const Rect& r : changed) send(stagePixels(r));
        if (!sent) return;
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(_renderer, &ow, &oh);
        SDL_SetRenderDrawColor(_renderer, (stageColor >> 16) & 0xFF, (stageColor >> 8) & 0xFF,
                               stageColor & 0xFF, 0xFF);
        // The back buffer cannot be relied on after a present, so margins and picture are drawn in
        // full each time, however small the upload was.
        SDL_RenderClear(_renderer);
        SDL_Rect dst = sdlRect(viewportIn(ow, oh));
        SDL_RenderCopy(_renderer, _texture, nullptr, &dst);
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

}  // namespace

WindowPresenter::Kind WindowPresenter::choose() {
    std::string asked = requestedDriver();
    if (!asked.empty())
        return SDL_strcasecmp(asked.c_str(), "software") == 0 ? Kind::WindowSurface : Kind::Renderer;
    return graphicsCardVisible() ? Kind::Renderer : Kind::WindowSurface;
}

uint32_t WindowPresenter::windowFlags(Kind kind) {
    if (kind != Kind::Renderer) return 0;
    std::string asked = requestedDriver();
#if defined(__APPLE__)
    if (asked.empty() || SDL_strcasecmp(asked.c_str(), "metal") == 0) return SDL_WINDOW_METAL;
#elif defined(_WIN32)
    // Eight characters are compared, so direct3d11 and direct3d12 match as well as direct3d.
    if (asked.empty() || SDL_strncasecmp(asked.c_str(), "direct3d", 8) == 0) return 0;
#endif
    // The GL drivers come first where they are the default; a window made without the flag is made again.
    return SDL_WINDOW_OPENGL;
}

std::unique_ptr<WindowPresenter> WindowPresenter::create(SDL_Window* window, Kind kind) {
    if (kind == Kind::WindowSurface) return std::make_unique<SurfacePresenter>(window);
    return std::make_unique<RendererPresenter>(window);
}

}  // namespace platform
