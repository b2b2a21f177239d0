/*
 * Runs the stage in an SDL window with real time, input and sound. Construction opens the window,
 * then builds the runtime and the objects that depend on it, and hooks drawing into the
 * scheduler's render phase. The loop in run hands SDL events to the input side, runs posted work
 * and due ticks, and sleeps when nothing is waiting. Drawing happens in ticks and also between
 * them when input or finished work changed something; both ways share one present step. Worker
 * threads reach the sleeping loop through a registered SDL event.
 */
#include "platform/host/SdlHost.hpp"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/DisplayUnavailable.hpp"
#include "platform/host/Letterbox.hpp"
#include "platform/host/WindowInput.hpp"
#include "platform/host/WindowPresenter.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/media/AudioOutput.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/render/PictureCache.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

namespace {

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string("no reason given");
}

// SDL gives the buffer size in bytes, while the mixer counts frames, one float per channel: with
// two channels, 4096 bytes are 512 frames. SDL calls this from its own audio thread.
void pullAudio(void*, Uint8* stream, int bytes) {
    int frames = bytes / static_cast<int>(sizeof(float) * AudioOutput::CHANNELS);
    AudioOutput::pull(reinterpret_cast<float*>(stream), frames);
}

// The match ignores case and accepts a part of the text, so a list such as "x11,Dummy" counts as
// asking for "dummy".
bool videoDriverRequested(const std::string& name) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasestr(asked, name.c_str()) != nullptr;
}

// Where no window system can be there at all, say so before SDL's drivers print their own complaints, and
// try only the window systems that are announced.
void requireWindowSystem() {
#if defined(__linux__)
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // A driver named by the user is left to SDL, without looking for a display.
    if (set("SDL_VIDEODRIVER")) return;
    bool x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw DisplayUnavailable("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
#endif
}

uint64_t seedFromTime() {
    auto t = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<uint32_t>(t), static_cast<uint32_t>(static_cast<uint64_t>(t) >> 32),
                      std::random_device{}()};
    uint32_t out[2];
    seq.generate(out, out + 2);
    uint64_t seed = (static_cast<uint64_t>(out[0]) << 32) | out[1];
    // Zero is kept out because open reads a seed of 0 in the options as a request to choose one.
    return seed ? seed : 1;
}

}  // namespace

// Owns all the host holds, the SDL handles as raw pointers that the destructor frees. Construction
// can stop halfway, so members start out null, zero or false and teardown tests them.
struct SdlHost::Impl {
    Options options;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowPresenter> presenter;
    Uint32 wakeEvent = 0;
    // Atomic because the thread that posts work sets it and the loop's thread clears it.
    std::atomic<bool> wakePending{false};
    SDL_Cursor* arrowCursor = nullptr;
    SDL_Cursor* handCursor = nullptr;
    bool handShown = false;
    SDL_AudioDeviceID audio = 0;

    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<MediaServices> media;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<InputRouter> input;
    HookId renderHook = 0;

    uint64_t frames = 0;
    bool needPresent = true;  // the window must be drawn whole even when the stage did not change
    double trimmedAt = 0;     // clock time the allocator last gave free pages back
    uint64_t drawnAt = 0;     // DisplayChanges::count() when the frame was last brought up to date
    std::unique_ptr<WindowInput> windowInput;
    bool closed = false;

    ~Impl();
    void open();
    void openWindow();
    void openAudio();
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void frame();
    void present();
    void presentChanges();
    void giveBackFreePages(double now, double spareMs);
    void updateCursor();
    void syncWindowSize();
};

// Also runs when open throws, since the SdlHost constructor has already made the Impl by then.
// Each step must therefore cope with things that were never created.
SdlHost::Impl::~Impl() {
    // The device stops pulling before the mixer goes; the tree goes before the runtime it hooks into.
    if (audio) SDL_CloseAudioDevice(audio);
    // The wake handler, the render hook and the full-screen handler capture this Impl, so each is
    // taken out before the members it uses go.
    if (runtime) runtime->scheduler().setWakeHandler(nullptr);
    if (runtime && renderHook) runtime->scheduler().removeFrameHook(renderHook);
    windowInput.reset();
    input.reset();
    if (stage) stage->setFullScreenHandler(nullptr);
    stage.reset();
    renderer.reset();
    media.reset();
    // A host that failed before it had a runtime has not touched the Application state, and leaves
    // it alone here.
    if (runtime) Application::reset();
    runtime.reset();
    // The presenter was created on the window and goes before it; SDL itself shuts down last,
    // after its cursors and window are freed.
    presenter.reset();
    if (window) SDL_DestroyWindow(window);
    if (arrowCursor) SDL_FreeCursor(arrowCursor);
    if (handCursor) SDL_FreeCursor(handCursor);
    if (sdlStarted) SDL_Quit();
}

void SdlHost::Impl::open() {
    // Fingers are handled as fingers; SDL's own mouse-from-touch (and back) would deliver every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    requireWindowSystem();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw DisplayUnavailable(sdlError());
    sdlStarted = true;
    // SDL falls back to drivers that show nothing; they are used only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !videoDriverRequested(driver))
        throw DisplayUnavailable("no window system answered");
    // The window comes before the runtime, so a missing display ends construction before any
    // Application state is reset.
    openWindow();

    uint64_t seed = options.randomSeed ? options.randomSeed : seedFromTime();
    runtime = std::make_unique<Runtime>(std::make_unique<RealClock>(), seed);
    Application::reset();
    Application::setDeviceInfo(probeDevice());
    if (options.deviceInfo) Application::overrideDeviceInfo(*options.deviceInfo);
    runtime->scheduler().setUncaughtErrorHandler(
        [](const std::string& m) { Application::reportUncaughtError(m); });
    // A worker's result (a decoded sound) wakes the loop at once instead of waiting for the next tick.
    wakeEvent = SDL_RegisterEvents(1);
    // SDL returns this value when it has no event numbers left. The host then runs without a wake
    // handler, and a worker's result waits until the loop's sleep ends.
    if (wakeEvent != static_cast<Uint32>(-1)) {
        runtime->scheduler().setWakeHandler([this] {
            // Many posts share one queued event: the first sets the flag, and later ones return
            // until handle has taken that event and cleared it.
            if (wakePending.exchange(true)) return;
            SDL_Event e{};
            e.type = wakeEvent;
            // Without an event in the queue nothing would clear the flag, so it is cleared here
            // and the next post tries again.
            if (SDL_PushEvent(&e) != 1) wakePending = false;
        });
    }

    media = std::make_unique<MediaServices>(runtime->scheduler());
    Renderer::installService();
    renderer = std::make_unique<Renderer>();
    renderer->setUnderlayProvider(media->underlayProvider());
    stage = Stage::create();
    input = std::make_unique<InputRouter>(stage);
    windowInput = std::make_unique<WindowInput>(*input);
    // The whole window is redrawn whether or not SDL made the change.
    stage->setFullScreenHandler([this](bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::warning("full screen could not be changed: " + sdlError());
        needPresent = true;
    });
    // The window was already opened full screen; this brings the stage's own state into line,
    // which the Escape key handling reads.
    if (options.fullScreen) stage->setFullScreen(true);
    // From here on each tick the scheduler runs draws through frame, so the loop in run has no
    // drawing call of its own for ticks.
    renderHook = runtime->scheduler().addFrameHook(FramePhase::Render, [this] { frame(); });
    if (options.audio) openAudio();
}

void SdlHost::Impl::openWindow() {
    // A percentage of 5 is raised to 10 and one of 900 lowered to 400; the integer division rounds
    // the window size down.
    int percent = std::clamp(options.windowScalePercent, 10, 400);
    int w = Stage::STAGE_WIDTH * percent / 100, h = Stage::STAGE_HEIGHT * percent / 100;
    // The kind is chosen before the window exists because it adds to the flags the window is
    // created with.
    WindowPresenter::Kind kind = WindowPresenter::choose();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | WindowPresenter::windowFlags(kind);
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) throw DisplayUnavailable(sdlError());
    try {
        presenter = WindowPresenter::create(window, kind);
    } catch (const DisplayUnavailable& e) {
        // Falling back to a renderer makes sense for the window surface alone; a failure of
        // another kind goes on to the caller, as does a failure of the fallback.
        if (kind != WindowPresenter::Kind::WindowSurface) throw;
        Log::warning(std::string("the window surface cannot be used, a renderer draws instead: ") + e.what());
        presenter = WindowPresenter::create(window, WindowPresenter::Kind::Renderer);
    }
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// Missing sound is not fatal: each failure is logged and leaves the device id at 0, which
// audioOpen reports and the destructor skips.
void SdlHost::Impl::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("no audio: " + sdlError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioOutput::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = AudioOutput::CHANNELS;
    want.samples = MAX_AUDIO_FRAMES;
    want.callback = pullAudio;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the device wants, the mixer always sees this format.
    audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio) {
        Log::warning("no audio device: " + sdlError());
        return;
    }
    // SDL opens a device paused, so pullAudio starts being called from here on.
    SDL_PauseAudioDevice(audio, 0);
}

DeviceInfo SdlHost::probeDevice() {
    DeviceInfo info;
    std::string platformName = SDL_GetPlatform();
    info.manufacturer = DeviceInfo::manufacturerFor(platformName);
    info.touchscreen = SDL_GetNumTouchDevices() > 0 ? TouchscreenType::Any : TouchscreenType::None;
    // SDL cannot see a keyboard; phones and tablets are taken to have none.
    info.physicalKeyboard =
        (platformName == "Android" || platformName == "iOS") ? KeyboardType::None : KeyboardType::Any;
    // The resolution needs SDL's video side. If that is not started, or reports nothing usable,
    // DeviceInfo's default of 96 stays.
    float dpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 &&
        std::isfinite(dpi) && dpi > 0)
        info.screenDpi = dpi;
    return info;
}

// Asked afresh before each pointer event, so a resize cannot leave a stale size behind. These are
// window units, the same as SDL's mouse positions, and on a high-density display they can differ
// from the pixels drawn.
void SdlHost::Impl::syncWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    windowInput->setWindowSize(w, h);
}

void SdlHost::Impl::handle(const SDL_Event& e) {
    // The number is handed out at run time, so it cannot be a case label. The event carries no
    // work: its arrival ends the sleep, and clearing the flag before the loop runs a turn lets a
    // later post queue another.
    if (e.type == wakeEvent) {
        wakePending = false;
        return;
    }
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            closed = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::notifyDeactivated();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The graphics device may have lost what it held, so both the rendered frame and the
            // window are made anew.
            renderer->invalidateAll();
            needPresent = true;
            break;
        case SDL_KEYDOWN:
            // Escape leaves full screen, as people expect of any full-screen window.
            if (e.key.keysym.sym == SDLK_ESCAPE && stage->fullScreen()) stage->setFullScreen(false);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL made from a finger are dropped here and below as well as by
            // the hint, since the finger events are handled themselves.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            syncWindowSize();
            windowInput->mouseMoved({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            syncWindowSize();
            Point p{static_cast<double>(e.button.x), static_cast<double>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                windowInput->mousePressed(p);
            else
                windowInput->mouseReleased(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            syncWindowSize();
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger positions come as fractions of the window from 0 to 1, not in window units
            // like the mouse's, and are passed on unscaled.
            windowInput->finger(static_cast<int64_t>(e.tfinger.fingerId), phase, e.tfinger.x, e.tfinger.y);
            break;
        }
        default:
            break;
    }
    updateCursor();
}

void SdlHost::Impl::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Told to the application's listeners only: display objects use "deactivate" for their own ends.
            Application::notifyDeactivated();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            windowInput->mouseLeft();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // The window may have lost its picture or changed size while the stage stayed the
            // same, so the next present must not rely on changed rectangles.
            needPresent = true;
            break;
        default:
            break;
    }
}

void SdlHost::Impl::updateCursor() {
    bool hand = input && input->handCursor();
    // SDL is called when the shape changes, not on every event and frame. A cursor that could not
    // be created is null, and the one shown before then stays.
    if (hand == handShown) return;
    handShown = hand;
    if (SDL_Cursor* c = hand ? handCursor : arrowCursor) SDL_SetCursor(c);
}

void SdlHost::Impl::frame() {
    // Objects that moved under a still pointer get their over and out, and the cursor follows.
    if (windowInput->sawPointer()) input->refreshHover();
    updateCursor();
    present();
    // Counts frames run by ticks, even those with nothing new to show; drawing done between ticks
    // by presentChanges is not counted.
    ++frames;
}

void SdlHost::Impl::present() {
    // The count is read before rendering, so a change made during the render still differs from it
    // and is drawn by a later pass.
    drawnAt = DisplayChanges::count();
    renderer->render(*stage);
    const std::vector<Rect>& changed = renderer->changedRects();
    // An unchanged stage costs no window update, unless the window itself asked for one.
    if (changed.empty() && !needPresent) return;
    FrameScaler::Frame frame{reinterpret_cast<const uint32_t*>(renderer->pixels()), renderer->width(),
                             renderer->height(), static_cast<size_t>(renderer->stride())};
    presenter->present(frame, changed, needPresent, stage->color());
    needPresent = false;
}

// A left page's pictures and kept drawings go when the loop next has time to spare; and what they freed lies
// scattered in the heap between what the next page holds, which the allocator gives back only when asked.
void SdlHost::Impl::giveBackFreePages(double now, double spareMs) {
    // Runs at most once a second, and with at least 10 ms left before the next tick, so that the
    // work does not delay a frame. After a trim at 5000, a call at 5400 returns at once.
    if (spareMs < 10 || now - trimmedAt < 1000) return;
    trimmedAt = now;
    renderer->dropGone();
    PictureCache::trim();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// After a tick has drawn, the counts agree and this does nothing, so the same state is not drawn
// twice.
void SdlHost::Impl::presentChanges() {
    if (needPresent || DisplayChanges::count() != drawnAt) {
        updateCursor();
        present();
    }
}

SdlHost::SdlHost() : SdlHost(Options{}) {}

SdlHost::SdlHost(const Options& options) : _impl(std::make_unique<Impl>()) {
    _impl->options = options;
    _impl->open();
}

SdlHost::~SdlHost() = default;

Runtime& SdlHost::runtime() {
    return *_impl->runtime;
}
Stage& SdlHost::stage() {
    return *_impl->stage;
}
const std::shared_ptr<Stage>& SdlHost::stagePtr() const {
    return _impl->stage;
}
InputRouter& SdlHost::input() {
    return *_impl->input;
}
MediaServices& SdlHost::media() {
    return *_impl->media;
}
Renderer& SdlHost::renderer() {
    return *_impl->renderer;
}
uint64_t SdlHost::framesShown() const {
    return _impl->frames;
}
bool SdlHost::audioOpen() const {
    return _impl->audio != 0;
}

// Each pass takes all waiting events, then one turn, then at most one tick, so input is looked at
// between ticks even when several are late.
int SdlHost::run() {
    Impl& m = *_impl;
    Scheduler& scheduler = m.runtime->scheduler();
    Clock& clock = m.runtime->clock();
    // Draws once before the loop, so the window has its picture without waiting for the first
    // tick.
    m.present();
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) m.handle(e);
        if (m.closed || Application::exitRequested()) break;
        scheduler.runTurn();
        double now = clock.nowMs(), next = scheduler.nextTickTime();
        if (now >= next) {
            scheduler.runTick();
            // Tested after a tick because ticks alone raise the count; 0 or less means no limit.
            if (m.options.exitAfterFrames > 0 && m.frames >= static_cast<uint64_t>(m.options.exitAfterFrames))
                break;
            continue;
        }
        // Remaining posts are worked off before drawing, so a chain of them shows its end state at
        // once. A due tick still comes first, being tested above.
        if (scheduler.hasPosts()) continue;
        // What input and completions changed is shown now, once their work has settled; the timeline
        // itself keeps to the frame grid.
        m.presentChanges();
        m.giveBackFreePages(now, next - now);
        // Sleep until the next frame, the next input or a worker's result, whichever comes first.
        int waitMs = std::clamp(static_cast<int>(std::ceil(next - now)), 1, 1000);
        // With a null event SDL leaves what arrived in the queue, where the next pass polls it.
        SDL_WaitEventTimeout(nullptr, waitMs);
    }
    // Closing the window or reaching the frame limit gives 0, unless the application has asked to
    // exit with a code of its own.
    return Application::exitRequested() ? Application::exitCode() : 0;
}

}  // namespace platform
