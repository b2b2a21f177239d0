#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/tween/Easing.hpp"

namespace platform {

class DisplayObject;

// Property names with their end values: {{"alpha", 1}, {"y", 200}}.
using TweenProperties = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    EaseFunction ease;  // empty: Easing::expoOut
    double delay = 0;   // seconds before the tween starts
    Callback onComplete;
    Callback onUpdate;  // after the values of each frame are set, the last frame included
};

// The tweening facility of the application: numeric properties of display objects moved to end values over
// time, and delayed calls. Everything runs on frame ticks of the current runtime's scheduler, in its
// tween phase.
//
//   Tween::to(card, 0.5, {{"rotationY", 90}});
//   Tween::to(panel, 0.6, {{"rotation", 80}, {"alpha", 0}},
//             {.ease = Easing::backIn, .onComplete = [w = std::weak_ptr(panel)] { ... }});
//   Tween::delayedCall(0.1, [this] { halfOpen(); });
//
// Rules:
//  - Time: a tween starts `delay` seconds after the call; then it reads its start values, takes over its
//    properties from the object's running tweens and applies the visibility rule. It ends on the first tick
//    at or after start + duration, on its exact end values, and its completion runs in that tick. In between,
//    each tick sets the eased values for the time of the tick. A tween whose delay is over starts on the
//    first tick at or after that time; with no delay it starts inside the call. A tween of 0 s with no delay
//    ends inside the call.
//  - Delayed calls fire on the first tick at or after their due time; a delay of 0 s calls at once, inside
//    delayedCall. They belong to no object: only killAll cancels them.
//  - Overwrite: a starting tween takes over every property it shares with the object's running (started)
//    tweens. Those stop where they stand for those properties: one left with none ends without callbacks,
//    one left with some goes on with them and completes as usual.
//  - killTweensOf stops every tween of the object, running or still waiting out its delay, where it stands,
//    and runs their completions before it returns, in the order the tweens were made.
//  - killAll ends every tween and delayed call of the facility with no callback. Runtime timers
//    (Scheduler::after and every) are not touched. Then the after-killAll hooks run, in the order they were
//    added, so the parts that must never be left half-way can set themselves right; a killAll made by a
//    hook runs no hooks.
//  - Visibility: a tween of alpha towards a value above 0 makes the object visible when it starts; a tween
//    that ends with alpha at 0 makes it invisible. Setting alpha directly does neither.
//  - Lifetime: a tween holds its object weakly; once the object is freed its tweens end without callbacks.
//    Callbacks may free objects and start or stop any tween, killAll included. What a callback throws goes to
//    the scheduler's uncaught-error handler, also for the callbacks run inside a call.
//  - Tweens and delayed calls made during a tick's tween pass are first stepped on the next tick.
//  - Bad arguments (a null object, a negative, infinite or NaN duration or delay, an unknown property, a
//    property named twice, a NaN or infinite end value, an empty delayed call) raise ArgumentError naming the
//    fault, and nothing is started.
class Tween {
public:
    static void to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenProperties& props,
                   TweenOptions options = {});
    static void delayedCall(double seconds, Callback fn);
    static void killTweensOf(const DisplayObject& target);
    static void killTweensOf(const std::shared_ptr<DisplayObject>& target);  // null: nothing
    static void killAll();
    // Runs `fn` after every killAll from now on, while `owner` lives; a second hook of the same owner takes
    // the place of the first. A null owner or an empty callback raises ArgumentError.
    static void afterKillAll(const std::shared_ptr<const void>& owner, Callback fn);
    static void removeAfterKillAll(const void* owner);
    // Whether the object has a tween running or waiting out its delay.
    static bool isTweening(const DisplayObject& target);
    static bool isTweening(const std::shared_ptr<DisplayObject>& target);  // null: false
};

}  // namespace platform
