#include "platform/tween/TweenEngine.hpp"

#include <algorithm>
#include <exception>
#include <iterator>

#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform {

namespace {

// Tick and due times are sums of doubles; the same tolerance as the scheduler's timers.
constexpr double kTimeEpsilon = 1e-6;

// The scheduler's frame hook holds the engine; this only finds it again, and forgets it with its runtime.
std::weak_ptr<TweenEngine>& currentEngine() {
    static std::weak_ptr<TweenEngine> engine;
    return engine;
}

}  // namespace

// Dead entries are freed only when no pass or stop is under way, so no entry goes away under a loop.
class TweenEngine::BusyScope {
public:
    explicit BusyScope(TweenEngine& engine) : _engine(engine) { ++_engine._busy; }
    ~BusyScope() { --_engine._busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenEngine& _engine;
};

std::shared_ptr<TweenEngine> TweenEngine::current() {
    if (auto engine = currentEngine().lock()) return engine;
    Scheduler& scheduler = Runtime::current().scheduler();
    auto engine = std::make_shared<TweenEngine>(scheduler);
    scheduler.addFrameHook(FramePhase::Tweens, [engine] { engine->advance(); });
    currentEngine() = engine;
    return engine;
}

std::shared_ptr<TweenEngine> TweenEngine::existing() {
    return currentEngine().lock();
}

TweenEngine::TweenEngine(Scheduler& scheduler) : _scheduler(scheduler) {}

TweenEngine::~TweenEngine() = default;

void TweenEngine::addTween(const std::shared_ptr<DisplayObject>& target, double seconds,
                           const TweenProperties& props, TweenOptions options) {
    auto owned = std::make_unique<Entry>();
    Entry& e = *owned;
    e.target = target;
    e.key = target.get();
    e.startMs = _scheduler.nowMs() + options.delay * 1000.0;
    e.durationMs = seconds * 1000.0;
    e.props.reserve(props.size());
    for (const auto& [name, value] : props) e.props.push_back(Property{name, 0, value, true});
    e.ownedCount = e.props.size();
    e.ease = options.ease ? std::move(options.ease) : EaseFunction(Easing::expoOut);
    e.onComplete = std::move(options.onComplete);
    e.onUpdate = std::move(options.onUpdate);

    _entries.push_back(std::move(owned));
    _byTarget[e.key].push_back(&e);
    ++_live;
    if (options.delay > 0) return;

    {
        BusyScope busy(*this);
        try {
            // A tween of no time ends here and now, like a delayed call of no time.
            if (seconds == 0)
                stepTween(e, _scheduler.nowMs());
            else
                start(e, *target);
        } catch (...) {
            markDead(e);
            throw;
        }
    }
    collect();
}

void TweenEngine::addCall(double seconds, Callback fn) {
    if (seconds == 0) {
        _scheduler.guard(fn);
        return;
    }
    auto e = std::make_unique<Entry>();
    e->isCall = true;
    e->startMs = _scheduler.nowMs() + seconds * 1000.0;
    e->onComplete = std::move(fn);
    _entries.push_back(std::move(e));
    ++_live;
}

void TweenEngine::start(Entry& e, DisplayObject& target) {
    for (Property& p : e.props) p.from = target.numericProperty(p.name);
    e.started = true;
    takeOverFrom(e);
    for (const Property& p : e.props)
        if (p.name == "alpha" && p.to > 0) target.setVisible(true);
}

void TweenEngine::takeOverFrom(const Entry& newer) {
    if (newer.props.empty()) return;
    auto it = _byTarget.find(newer.key);
    if (it == _byTarget.end()) return;
    // A stale entry of a freed object that lived at the same address is no rival; its own step drops it.
    auto target = newer.target.lock();
    std::vector<Entry*> rivals = it->second;
    for (Entry* other : rivals) {
        if (other == &newer || other->dead || !other->started || other->target.lock() != target) continue;
        size_t before = other->ownedCount;
        for (Property& p : other->props) {
            if (!p.owned) continue;
            bool shared = std::any_of(newer.props.begin(), newer.props.end(),
                                      [&](const Property& q) { return q.name == p.name; });
            if (shared) p.owned = false, --other->ownedCount;
        }
        if (other->ownedCount == 0 && before > 0) markDead(*other);
    }
}

void TweenEngine::advance() {
    // A callback that drives the loop from inside a tick must not step the tweens twice in one tick.
    if (_inPass) return;
    {
        BusyScope busy(*this);
        _inPass = true;
        double now = _scheduler.nowMs();
        // Entries made during the pass are appended past `count` and wait for the next tick.
        size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *_entries[i];
            if (!e.dead) step(e, now);
        }
        _inPass = false;
    }
    collect();
}

void TweenEngine::step(Entry& e, double now) {
    if (e.isCall) {
        if (now + kTimeEpsilon < e.startMs) return;
        markDead(e);
        Callback fn = std::move(e.onComplete);
        _scheduler.guard(fn);
        return;
    }
    try {
        stepTween(e, now);
    } catch (...) {
        // A tween that cannot set its values (a custom easing gone wrong) ends, and the loop hears of it.
        markDead(e);
        std::exception_ptr error = std::current_exception();
        _scheduler.guard([error] { std::rethrow_exception(error); });
    }
}

void TweenEngine::stepTween(Entry& e, double now) {
    auto target = e.target.lock();
    if (!target) {
        markDead(e);
        return;
    }
    if (!e.started) {
        if (now + kTimeEpsilon < e.startMs) return;
        start(e, *target);
    }
    double elapsed = std::max(0.0, now - e.startMs);
    bool finished = elapsed + kTimeEpsilon >= e.durationMs;
    apply(e, *target, finished ? 1.0 : e.ease(elapsed / e.durationMs), finished);
    // Out of the tables before any callback, so a callback sees the object free of this tween.
    if (finished) markDead(e);
    uint64_t killAlls = _killAlls;
    if (e.onUpdate) _scheduler.guard(e.onUpdate);
    if (finished && e.onComplete && killAlls == _killAlls) {
        Callback done = std::move(e.onComplete);
        _scheduler.guard(done);
    }
}

void TweenEngine::apply(Entry& e, DisplayObject& target, double progress, bool finished) {
    for (const Property& p : e.props) {
        if (!p.owned) continue;
        target.setNumericProperty(p.name, finished ? p.to : p.from + (p.to - p.from) * progress);
        if (finished && p.name == "alpha" && target.alpha() == 0) target.setVisible(false);
    }
}

void TweenEngine::killTweensOf(const DisplayObject& target) {
    std::vector<Entry*> doomed = entriesOf(target);
    if (doomed.empty()) return;
    {
        BusyScope busy(*this);
        // Every tween is out before the first completion runs, so a completion may tween the object again.
        std::vector<Callback> completions;
        for (Entry* e : doomed) {
            markDead(*e);
            if (e->onComplete) completions.push_back(std::move(e->onComplete));
        }
        for (const Callback& fn : completions) _scheduler.guard(fn);
    }
    collect();
}

void TweenEngine::killAll() {
    ++_killAlls;
    for (auto& e : _entries) e->dead = true;
    _byTarget.clear();
    _live = 0;
    collect();
    runKillAllHooks();
}

void TweenEngine::addKillAllHook(const std::shared_ptr<const void>& owner, Callback fn) {
    removeKillAllHook(owner.get());
    _killAllHooks.push_back(KillAllHook{owner, owner.get(), std::move(fn), ++_lastHookId});
}

void TweenEngine::removeKillAllHook(const void* owner) {
    std::erase_if(_killAllHooks, [owner](const KillAllHook& h) { return h.key == owner; });
}

void TweenEngine::runKillAllHooks() {
    if (_inKillAllHooks) return;
    std::erase_if(_killAllHooks, [](const KillAllHook& h) { return h.owner.expired(); });
    _inKillAllHooks = true;
    // A copy: a hook may add or remove hooks. One it removes is skipped; one it adds first runs at the
    // next killAll.
    const std::vector<KillAllHook> hooks = _killAllHooks;
    for (const KillAllHook& hook : hooks) {
        auto owner = hook.owner.lock();
        const bool stillHooked = std::any_of(_killAllHooks.begin(), _killAllHooks.end(),
                                             [&](const KillAllHook& h) { return h.id == hook.id; });
        if (owner && stillHooked) _scheduler.guard(hook.fn);
    }
    _inKillAllHooks = false;
}

bool TweenEngine::isTweening(const DisplayObject& target) const {
    return !entriesOf(target).empty();
}

size_t TweenEngine::size() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
        return !e->dead && (e->isCall || !e->target.expired());
    }));
}

std::vector<TweenEngine::Entry*> TweenEngine::entriesOf(const DisplayObject& target) const {
    std::vector<Entry*> found;
    auto it = _byTarget.find(&target);
    if (it == _byTarget.end()) return found;
    for (Entry* e : it->second) {
        auto alive = e->target.lock();
        if (!e->dead && alive.get() == &target) found.push_back(e);
    }
    return found;
}

void TweenEngine::markDead(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    --_live;
    if (e.isCall) return;
    auto it = _byTarget.find(e.key);
    if (it == _byTarget.end()) return;
    std::erase(it->second, &e);
    if (it->second.empty()) _byTarget.erase(it);
}

void TweenEngine::collect() {
    if (_busy > 0 || _live == _entries.size()) return;
    auto firstDead =
        std::stable_partition(_entries.begin(), _entries.end(), [](const auto& e) { return !e->dead; });
    // The entries are taken out before they are freed: freeing a callback may free objects whose teardown
    // calls back into the engine, which must find it whole.
    std::vector<std::unique_ptr<Entry>> doomed(std::make_move_iterator(firstDead),
                                               std::make_move_iterator(_entries.end()));
    _entries.erase(firstDead, _entries.end());
}

}  // namespace platform
