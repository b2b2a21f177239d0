/*
 * Writes a letter by playing its clips one after another, and keeps the controllers of the page
 * from writing at the same time. A tap runs clicked, which closes the controller to taps and plays
 * the first clip; a script on the last frame of each clip calls letterFinished, which starts the
 * next one. The controllers share the static list _controllers, which traceTakeOver walks to
 * settle the others. It holds weak handles, so being listed keeps no controller alive. finalize
 * takes the frame scripts off and refresh puts them back, so a finalized letter can be written
 * again only after a refresh.
 */
#include "vu/tamble/containers/activities/tracing/LettersTraceController.hpp"

#include <algorithm>

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::containers::activities::tracing {

using orvo::vellix::utils::AudioManager;

LettersTraceController::LettersTraceController() = default;

// Registering a controller that is already listed leaves the list as it is, so each one is settled
// once per takeover.
void LettersTraceController::register_(const std::shared_ptr<LettersTraceController>& controller) {
    for (const auto& weak : _controllers)
        if (weak.lock() == controller) return;
    _controllers.push_back(controller);
}

void LettersTraceController::unregister(const LettersTraceController* controller) {
    std::erase_if(_controllers, [controller](const std::weak_ptr<LettersTraceController>& weak) {
        auto c = weak.lock();
        // Entries whose controller is gone are dropped along with the one asked for.
        return !c || c.get() == controller;
    });
}

std::vector<std::shared_ptr<LettersTraceController>> LettersTraceController::controllers() {
    std::vector<std::shared_ptr<LettersTraceController>> out;
    for (const auto& weak : _controllers)
        if (auto c = weak.lock()) out.push_back(c);
    return out;
}

void LettersTraceController::traceTakeOver(const LettersTraceController* controller) {
    std::erase_if(_controllers, [](const std::weak_ptr<LettersTraceController>& weak) { return weak.expired(); });
    // controllers() returns strong handles in a list of its own, so the others stay alive during
    // the loop and a change to _controllers cannot upset it.
    for (const auto& other : controllers()) {
        if (other.get() == controller) continue;
        // A controller that takes no taps counts as written even when it is idle, because clicked
        // deactivates it and letterFinished does not activate it again.
        if (other->isAnimating || !other->isActivated())
            other->finalize();
        else
            other->refresh();
    }
}

void LettersTraceController::initWithComponents() {
    // Registered here rather than in the constructor, where no shared handle exists yet; a controller is
    // set up before any tap can reach one.
    if (!_registered) {
        register_(sharedAs<LettersTraceController>());
        _registered = true;
    }
    _letters.clear();
    collectChildrenToVector(_letters);
    for (const auto& clip : _letters) clip->stopWithNested();
    addFrameScripts();
    _current = 0;
    activate();
}

void LettersTraceController::activate() {
    ControllerWithPH::activate();
    addEventListener(platform::PointerEvent::CLICK, sharedAs<LettersTraceController>(),
                     &LettersTraceController::clicked);
    setHandCursor(true);
}

void LettersTraceController::deactivate() {
    ControllerWithPH::deactivate();
    removeEventListener(platform::PointerEvent::CLICK, this);
    setHandCursor(false);
}

void LettersTraceController::clicked(platform::Event&) {
    if (_letters.empty()) return;
    // Taps are shut off before the writing starts, so a second tap cannot start it over.
    deactivate();
    isAnimating = true;
    _letters[size_t(_current)]->play();
    traceTakeOver(this);
    if (!sound.empty()) AudioManager::loadSound(sound);
}

void LettersTraceController::letterFinished() {
    if (_letters.empty()) return;
    _letters[size_t(_current)]->stop();
    // With three clips, _current goes 0, 1, 2; when the third ends, isAnimating drops and _current
    // returns to 0.
    if (size_t(_current) + 1 < _letters.size()) {
        ++_current;
        _letters[size_t(_current)]->play();
    } else {
        isAnimating = false;
        _current = 0;
    }
}

void LettersTraceController::addFrameScripts() {
    for (const auto& clip : _letters)
        clip->addFrameScript(clip->totalFrames() - 1,
                             platform::guardedBy(sharedAs<LettersTraceController>(),
                                                 [](LettersTraceController& self) { self.letterFinished(); }));
}

void LettersTraceController::removeFrameScripts() {
    for (const auto& clip : _letters) clip->addFrameScript(clip->totalFrames() - 1, nullptr);
}

void LettersTraceController::finalize() {
    isAnimating = false;
    _current = 0;
    deactivate();
    // The scripts come off before the jump, so that landing on the last frame cannot call
    // letterFinished and start another clip.
    removeFrameScripts();
    for (const auto& clip : _letters) clip->gotoAndStop(clip->totalFrames());
}

void LettersTraceController::refresh() {
    ControllerWithPH::refresh();
    for (const auto& clip : _letters) clip->gotoAndStop(1);
    addFrameScripts();
    isAnimating = false;
    _current = 0;
    activate();
}

void LettersTraceController::destroy() {
    removeFrameScripts();
    _letters.clear();
    unregister(this);
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::tracing
