#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.hpp"

namespace platform {

struct SymbolDef;
struct ChildDef;
struct ScriptCall;

// A container with a timeline of 1-based frames. The children that its frames place are built from its
// symbol; each stays the same object over its span of frames. Entering a frame is synchronous: the leaving
// frame's own children are taken off first, then the entering frame's new children are built (with their
// artwork before their class code runs) and attached, then clips built for the stage get their one-time
// on-stage set-up, then the frame scripts of the new frame run, depth first, parents before children,
// bottom child first. Children that code added, removed or moved are left alone.
//
// Made through the class registry (or ConstructionContext::make), a clip has its symbol's frame-1 children
// while its subclass constructors run. Made with std::make_shared it is an empty one-frame clip.
class TimelineClip : public Container {
public:
    TimelineClip();
    ~TimelineClip() override;

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _totalFrames; }
    bool isPlaying() const { return _playing; }

    // Frame numbers outside 1..totalFrames are clamped. Going to the frame already shown changes only
    // whether the clip plays. The frame's scripts have run when the call returns, except inside a
    // constructor, where they wait for the pass that is building the clip.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();
    // This clip and every clip anywhere inside it.
    void stopWithNested();
    void playWithNested();

    // A code action for the frame with zero-based index `frameIndex`, run each time that frame is entered,
    // by play or by go-to, after the frame's own script. One per frame: a new one replaces the old; an
    // empty function removes it.
    void addFrameScript(int frameIndex, std::function<void()> action);
    bool hasFrameScript(int frameIndex) const;

    // The symbol whose artwork this clip shows; null for a clip made by code.
    const std::shared_ptr<const SymbolDef>& symbol() const { return _symbol; }
    // True while (and after) being built as part of a frame of a parent on the stage: such a clip gets
    // onStageSetup() once, right after its construction, instead of an "addedToStage" notice it could
    // act on.
    bool builtForStage() const { return _builtForStage; }
    // Children this clip's frames placed and that are still its children.
    bool isTimelineChild(const DisplayObject* child) const;

    // The escaped address of the movie file, on a movie's document object ("app:/externalSWF/...").
    const std::string& movieUrl() const { return _movieUrl; }
    void setMovieUrl(std::string url) { _movieUrl = std::move(url); }

    // Explicit extent in local coordinates, united with the drawn content.
    void setExplicitBounds(const Rect& r);

    // Called by the builder; runs onStageSetup() at most once.
    void runStageSetup();
    // For a clip built for the stage that did not get there with its builder: set up when it arrives.
    void runStageSetupOnArrival();

    // Runs the script and the code action of `frame` when the clip still shows it. Used by the queue.
    void runFrameScripts(int frame);
    // One frame on, wrapping to frame 1; its scripts wait in the queue. Used by the timeline player.
    void nextFrameByPlayback();

protected:
    // The one-time set-up of a clip built for the stage; runs after construction, once the clip is on the
    // stage, before any frame script. Does nothing here.
    virtual void onStageSetup() {}
    Rect contentBounds() const override;

private:
    struct Placed {
        const ChildDef* def;
        std::weak_ptr<DisplayObject> object;
    };

    void enterFrame(int frame);
    void gotoFrame(int frame, bool andPlay);
    // A go-to met past the bound on nested go-tos: not entered, the clip stopped, the loop logged once.
    void refuseLoopingGoto(int frame);
    void runCall(const ScriptCall& call);
    void enqueueScripts(int frame);
    void setPlaying(bool playing);

    std::shared_ptr<const SymbolDef> _symbol;
    std::shared_ptr<const std::vector<ScriptCall>>
        _frameOneScript;  // the placement's, replacing the symbol's
    int _currentFrame = 1;
    int _totalFrames = 1;
    bool _playing = false;
    bool _builtForStage = false;
    bool _stageSetupDone = false;
    bool _loopReported = false;
    uint64_t _entries = 0;  // frame entries begun, to notice one begun from a handler inside another
    std::map<int, std::function<void()>> _frameActions;  // by zero-based index
    std::vector<Placed> _placed;                         // in depth order
    std::string _movieUrl;
    Rect _explicitBounds;
};

}  // namespace platform
