#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {

class DisplayObject;

// The running tweens and pending delayed calls of one runtime, advanced once per frame tick in the
// scheduler's tween phase. The scheduler's frame hook owns the engine, so it is freed with its runtime and
// a new runtime starts with none; `Tween` is the interface the layers above use.
//
// Entries live in creation order and are stepped in that order. Entries made during a pass wait for the
// next tick; entries that end are only marked, and freed once no pass or stop is under way, so any
// callback may start, stop or free anything.
class TweenEngine {
public:
    // The engine of the current runtime, made (and hooked into its scheduler) on first use.
    static std::shared_ptr<TweenEngine> current();
    // The engine of the current runtime if one was made; null otherwise.
    static std::shared_ptr<TweenEngine> existing();

    explicit TweenEngine(Scheduler& scheduler);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Arguments are checked by the caller (`Tween`).
    void addTween(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenProperties& props,
                  TweenOptions options);
    void addCall(double seconds, Callback fn);
    void killTweensOf(const DisplayObject& target);
    void killAll();
    void addKillAllHook(const std::shared_ptr<const void>& owner, Callback fn);
    void removeKillAllHook(const void* owner);
    bool isTweening(const DisplayObject& target) const;

    // Entries that are still running or waiting.
    size_t size() const;

    // One frame: starts the tweens whose delay is over, moves every running tween to the current time,
    // ends those whose time is up and fires the delayed calls that are due.
    void advance();

private:
    struct Property {
        std::string name;
        double from = 0, to = 0;
        bool owned = true;  // false once a newer tween of the object has taken it over
    };
    struct Entry {
        bool isCall = false;
        bool started = false;
        bool dead = false;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* key = nullptr;  // identity only, never dereferenced
        double startMs = 0;                  // when the tween starts moving, or when the call is due
        double durationMs = 0;
        std::vector<Property> props;
        size_t ownedCount = 0;
        EaseFunction ease;
        Callback onComplete, onUpdate;
    };

    struct KillAllHook {
        std::weak_ptr<const void> owner;
        const void* key = nullptr;  // identity only, never dereferenced
        Callback fn;
        uint64_t id = 0;
    };

    class BusyScope;

    void start(Entry& e, DisplayObject& target);
    void takeOverFrom(const Entry& newer);
    void step(Entry& e, double now);
    void stepTween(Entry& e, double now);
    void apply(Entry& e, DisplayObject& target, double progress, bool finished);
    void markDead(Entry& e);
    void collect();
    void runKillAllHooks();
    std::vector<Entry*> entriesOf(const DisplayObject& target) const;

    Scheduler& _scheduler;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const DisplayObject*, std::vector<Entry*>> _byTarget;  // live tween entries only
    size_t _live = 0;
    int _busy = 0;  // passes and stops under way; dead entries are freed only at 0
    bool _inPass = false;
    uint64_t _killAlls = 0;  // a completion due after a callback that stopped everything is skipped
    std::vector<KillAllHook> _killAllHooks;
    uint64_t _lastHookId = 0;
    bool _inKillAllHooks = false;
};

}  // namespace platform
