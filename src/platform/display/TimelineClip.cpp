#include "platform/display/TimelineClip.hpp"

#include <algorithm>

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/ConstructionContext.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/TimelinePlayer.hpp"

namespace platform {

namespace {

// Frame scripts and code actions are handlers run by the loop: what they throw is reported, not passed on.
void guarded(const std::function<void()>& fn) {
    if (Runtime::exists()) {
        Runtime::current().scheduler().guard(fn);
        return;
    }
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}

// Go-tos called from the frame scripts of go-tos still running. Frames whose scripts send a clip back and
// forth would otherwise recurse until the stack ran out; the bound stands far above what nesting clips
// (at most 64 deep) can need.
constexpr int kMaxNestedGotos = 128;
int nestedGotos = 0;
// Set once the bound is met: the go-tos left in that chain are refused too, so a script of many calls
// cannot make the unwinding cost grow with the depth. Cleared when the outermost go-to returns.
bool refusingGotos = false;

struct NestedGoto {
    NestedGoto() { ++nestedGotos; }
    ~NestedGoto() {
        if (--nestedGotos == 0) refusingGotos = false;
    }
    NestedGoto(const NestedGoto&) = delete;
    NestedGoto& operator=(const NestedGoto&) = delete;
};

void forEachNestedClip(Container& c, const std::function<void(TimelineClip&)>& fn) {
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>(c.children())) {
        if (auto clip = std::dynamic_pointer_cast<TimelineClip>(child)) fn(*clip);
        if (auto container = std::dynamic_pointer_cast<Container>(child)) forEachNestedClip(*container, fn);
    }
}

}  // namespace

TimelineClip::TimelineClip() {
    ConstructionContext::Frame* frame = ConstructionContext::claim(this);
    if (!frame) return;
    const ConstructionRequest& request = frame->request;
    _symbol = request.symbol;
    _builtForStage = request.forStage;
    if (request.movieRoot) setMovieRoot(true);
    if (_symbol) {
        _totalFrames = std::max(1, _symbol->timeline.frameCount);
        if (_symbol->bounds) _explicitBounds = *_symbol->bounds;
    }
    if (const ChildDef* p = request.placement) {
        Instantiator::applyPlacement(*this, *p);
        if (p->bounds) _explicitBounds = *p->bounds;
        if (p->script)
            _frameOneScript = std::shared_ptr<const FrameScript>(request.placementOwner, &*p->script);
    }
    if (_totalFrames > 1) setPlaying(true);
    enterFrame(1);
}

TimelineClip::~TimelineClip() {
    TimelinePlayer::setPlaying(this, false);
}

void TimelineClip::setPlaying(bool playing) {
    _playing = playing;
    TimelinePlayer::setPlaying(this, playing && _totalFrames > 1);
}

void TimelineClip::gotoAndStop(int frame) {
    gotoFrame(frame, false);
}
void TimelineClip::gotoAndPlay(int frame) {
    gotoFrame(frame, true);
}
void TimelineClip::play() {
    setPlaying(true);
}
void TimelineClip::stop() {
    setPlaying(false);
}
void TimelineClip::nextFrame() {
    gotoAndStop(_currentFrame + 1);
}
void TimelineClip::prevFrame() {
    gotoAndStop(_currentFrame - 1);
}

void TimelineClip::stopWithNested() {
    stop();
    forEachNestedClip(*this, [](TimelineClip& c) { c.stop(); });
}

void TimelineClip::playWithNested() {
    play();
    forEachNestedClip(*this, [](TimelineClip& c) { c.play(); });
}

void TimelineClip::addFrameScript(int frameIndex, std::function<void()> action) {
    if (action)
        _frameActions[frameIndex] = std::move(action);
    else
        _frameActions.erase(frameIndex);
}

bool TimelineClip::hasFrameScript(int frameIndex) const {
    return _frameActions.count(frameIndex) != 0;
}

bool TimelineClip::isTimelineChild(const DisplayObject* child) const {
    if (!child || child->parent().get() != this) return false;
    return std::any_of(_placed.begin(), _placed.end(),
                       [&](const Placed& p) { return p.object.lock().get() == child; });
}

void TimelineClip::setExplicitBounds(const Rect& r) {
    _explicitBounds = r;
    invalidate();
}

Rect TimelineClip::contentBounds() const {
    return Container::contentBounds().united(_explicitBounds);
}

void TimelineClip::runStageSetup() {
    if (_stageSetupDone) return;
    _stageSetupDone = true;
    onStageSetup();
}

void TimelineClip::runStageSetupOnArrival() {
    if (_stageSetupDone) return;
    addEventListener(
        Event::ADDED_TO_STAGE,
        [this](Event& e) {
            if (e.target().get() != this) return;
            removeEventListener(Event::ADDED_TO_STAGE, &_stageSetupDone);
            runStageSetup();
        },
        false, 0, &_stageSetupDone);
}

void TimelineClip::gotoFrame(int frame, bool andPlay) {
    frame = std::clamp(frame, 1, _totalFrames);
    const bool building = ConstructionContext::building();
    if (!building && (refusingGotos || nestedGotos >= kMaxNestedGotos)) {
        refuseLoopingGoto(frame);
        return;
    }
    setPlaying(andPlay);
    if (frame == _currentFrame) return;
    if (building) {
        // Inside a constructor the clip is not where it will stand yet: the frame's scripts join the
        // pass that is building it and run once it has been put in place.
        ConstructionContext::Session session;
        enterFrame(frame);
        session.runStageSetups();
        return;
    }
    NestedGoto nested;
    FrameScriptQueue::Scope scope;
    {
        ConstructionContext::Session session;
        enterFrame(frame);
        session.runStageSetups();
    }
    scope.drain();
}

void TimelineClip::refuseLoopingGoto(int frame) {
    refusingGotos = true;
    setPlaying(false);
    if (_loopReported) return;
    _loopReported = true;
    std::string where;
    if (_symbol) where = _symbol->file + (_symbol->pointer.empty() ? "" : ": " + _symbol->pointer) + ": ";
    Log::error(where + "clip \"" + name() +
               "\": frame scripts go from frame to frame without end; stopped at frame " +
               std::to_string(_currentFrame) + " instead of going to frame " + std::to_string(frame));
}

void TimelineClip::nextFrameByPlayback() {
    if (_totalFrames <= 1) return;
    ConstructionContext::Session session;
    enterFrame(_currentFrame >= _totalFrames ? 1 : _currentFrame + 1);
    session.runStageSetups();
}

void TimelineClip::enterFrame(int frame) {
    auto self = std::static_pointer_cast<TimelineClip>(shared_from_this());
    const uint64_t entry = ++_entries;
    // The leaving frame's own children go first; one that code took away is no longer ours to remove.
    std::vector<Placed> staying;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    for (const Placed& p : _placed) {
        if (p.def->onFrame(frame)) {
            staying.push_back(p);
        } else if (auto object = p.object.lock(); object && object->parent().get() == this) {
            leaving.push_back(object);
        }
    }
    _placed = staying;
    // One child's failing handler must not stop the frame from being entered.
    for (const auto& object : leaving)
        if (object->parent().get() == this) guarded([&] { removeChild(object); });
    // A handler that entered another frame meanwhile has the last word: that frame is fully entered.
    if (entry != _entries) return;

    _currentFrame = frame;
    enqueueScripts(frame);
    if (!_symbol) return;

    // Build every new child first (each enters its own frame 1, queueing its scripts after ours), then
    // attach them in depth order.
    const auto& defs = _symbol->timeline.children;
    // Until its own set-up has run, a clip built for the stage builds its children for the stage too.
    bool forStage = onStage() || (_builtForStage && !_stageSetupDone);
    std::vector<std::pair<const ChildDef*, std::shared_ptr<DisplayObject>>> built;
    auto byDepth = [](const Placed& p, const ChildDef* d) { return p.def < d; };
    for (const ChildDef& def : defs) {
        if (!def.onFrame(frame)) continue;
        auto at = std::lower_bound(_placed.begin(), _placed.end(), &def, byDepth);
        if (at != _placed.end() && at->def == &def) continue;  // persists
        try {
            built.emplace_back(&def, Instantiator::build(def, _symbol, forStage));
        } catch (const std::exception& e) {
            Log::error(_symbol->file + ": " + def.pointer + ": " + e.what());
        }
    }
    for (auto& placed : built) {
        // Named, not bound: lambdas below capture them.
        const ChildDef* def = placed.first;
        auto& object = placed.second;
        // Below the first of our own children that stands deeper in the timeline, else on top.
        auto at = std::lower_bound(_placed.begin(), _placed.end(), def, byDepth);
        int index = numChildren();
        for (auto it = at; it != _placed.end(); ++it) {
            auto other = it->object.lock();
            if (other && other->parent().get() == this) {
                index = getChildIndex(other);
                break;
            }
        }
        guarded([&] { addChildAt(object, index); });
        if (entry != _entries) {
            // As above; this child and the rest of the abandoned frame do not stay.
            if (object->parent().get() == this) guarded([&] { removeChild(object); });
            return;
        }
        // Handlers may have changed the list meanwhile: find the place again.
        at = std::lower_bound(_placed.begin(), _placed.end(), def, byDepth);
        if (at == _placed.end() || at->def != def) _placed.insert(at, Placed{def, object});
    }
}

void TimelineClip::enqueueScripts(int frame) {
    bool hasScript = (frame == 1 && _frameOneScript) || (_symbol && _symbol->timeline.scripts.count(frame));
    if (hasScript || _frameActions.count(frame - 1))
        FrameScriptQueue::enqueue(std::static_pointer_cast<TimelineClip>(shared_from_this()), frame);
}

void TimelineClip::runFrameScripts(int frame) {
    if (frame != _currentFrame) return;
    const FrameScript* script = nullptr;
    if (frame == 1 && _frameOneScript) {
        script = _frameOneScript.get();
    } else if (_symbol) {
        auto it = _symbol->timeline.scripts.find(frame);
        if (it != _symbol->timeline.scripts.end()) script = &it->second;
    }
    if (script) {
        // The script's owner keeps it alive even if a call replaces this clip's symbol data.
        auto keep = _symbol;
        auto keepOne = _frameOneScript;
        for (const ScriptCall& call : *script) guarded([&] { runCall(call); });
    }
    auto it = _frameActions.find(frame - 1);
    if (it != _frameActions.end()) {
        auto action = it->second;  // the action may replace itself
        guarded(action);
    }
}

void TimelineClip::runCall(const ScriptCall& call) {
    if (call.verb == "stop") return stop();
    if (call.verb == "play") return play();
    if (call.verb == "gotoAndStop") return gotoAndStop(call.arg.asInt());
    if (call.verb == "gotoAndPlay") return gotoAndPlay(call.arg.asInt());
    const ScriptVerb* verb = ClassRegistry::instance().scriptVerb(call.verb);
    if (!verb) throw Error("unknown frame script verb \"" + call.verb + "\" at " + call.pointer);
    (*verb)(*this, call.arg);
}

}  // namespace platform
