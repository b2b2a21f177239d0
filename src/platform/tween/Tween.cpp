/*
 * Checks the arguments of the static tween calls, then hands them to the engine of the current
 * runtime. Calls that start or register something go through TweenEngine::current(), which makes
 * the engine on demand; calls that stop or ask go through existing(), so without an engine they do
 * nothing or answer false. The checks come before the engine is touched, so a rejected call leaves
 * nothing half started.
 */
#include "platform/tween/Tween.hpp"

#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform {

namespace {

// Stream output keeps short values short in the messages: -0.5 reads "-0.5", where std::to_string
// would give "-0.500000".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void requireSeconds(const char* call, const char* what, double v) {
    // NaN < 0 is false, so the sign test alone would let NaN through; isfinite stops it, and
    // infinity as well.
    if (!std::isfinite(v) || v < 0)
        throw ArgumentError(std::string(call) + ": " + what +
                            " must be a finite number of seconds >= 0, not " + number(v));
}

// Throws at the first fault in list order. An empty list passes and gives a tween that moves
// nothing but still runs its callbacks.
void checkProperties(const DisplayObject& target, const TweenProperties& props) {
    std::set<std::string> seen;
    for (const auto& [name, value] : props) {
        if (!target.hasNumericProperty(name))
            throw ArgumentError("Tween::to: the target has no numeric property \"" + name + "\"");
        if (!std::isfinite(value))
            throw ArgumentError("Tween::to: the end value of \"" + name + "\" must be a finite number, not " +
                                number(value));
        // insert reports false for a name already in the set, so {{"x", 1}, {"x", 2}} fails on its
        // second pair.
        if (!seen.insert(name).second)
            throw ArgumentError("Tween::to: the property \"" + name + "\" is named twice");
    }
}

}  // namespace

void Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenProperties& props,
               TweenOptions options) {
    // Has to come first, since checkProperties dereferences the target.
    if (!target) throw ArgumentError("Tween::to: the target is null");
    requireSeconds("Tween::to", "the duration", seconds);
    requireSeconds("Tween::to", "the delay", options.delay);
    checkProperties(*target, props);
    TweenEngine::current()->addTween(target, seconds, props, std::move(options));
}

void Tween::delayedCall(double seconds, Callback fn) {
    requireSeconds("Tween::delayedCall", "the delay", seconds);
    if (!fn) throw ArgumentError("Tween::delayedCall: the callback is empty");
    TweenEngine::current()->addCall(seconds, std::move(fn));
}

void Tween::killTweensOf(const DisplayObject& target) {
    // The shared pointer held here keeps the engine alive while completions run inside the call.
    if (auto engine = TweenEngine::existing()) engine->killTweensOf(target);
}

void Tween::killTweensOf(const std::shared_ptr<DisplayObject>& target) {
    if (target) killTweensOf(*target);
}

void Tween::killAll() {
    if (auto engine = TweenEngine::existing()) engine->killAll();
}

void Tween::afterKillAll(const std::shared_ptr<const void>& owner, Callback fn) {
    if (!owner) throw ArgumentError("Tween::afterKillAll: the owner is null");
    if (!fn) throw ArgumentError("Tween::afterKillAll: the callback is empty");
    TweenEngine::current()->addKillAllHook(owner, std::move(fn));
}

void Tween::removeAfterKillAll(const void* owner) {
    // The address is only compared with stored keys, never followed, so an owner may pass itself
    // from its destructor.
    if (auto engine = TweenEngine::existing()) engine->removeKillAllHook(owner);
}

bool Tween::isTweening(const DisplayObject& target) {
    auto engine = TweenEngine::existing();
    return engine && engine->isTweening(target);
}

bool Tween::isTweening(const std::shared_ptr<DisplayObject>& target) {
    return target && isTweening(*target);
}

}  // namespace platform
