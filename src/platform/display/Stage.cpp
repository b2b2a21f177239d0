/*
 * Ties a stage to the current runtime's scheduler: construction adds an enter-frame hook,
 * destruction removes it, and the frame rate is read and set there, not stored here.
 */
#include "platform/display/Stage.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/display/EnterFrameRegistry.hpp"

namespace platform {

Stage::Stage() {
    _hook = Runtime::current().scheduler().addFrameHook(FramePhase::EnterFrame, [] { EnterFrameRegistry::dispatchAll(); });
}

Stage::~Stage() {
    // A stage may outlive the runtime, so current() is asked for only while one exists.
    if (Runtime::exists()) Runtime::current().scheduler().removeFrameHook(_hook);
}

std::shared_ptr<Stage> Stage::create() { return std::shared_ptr<Stage>(new Stage()); }

void Stage::setColor(uint32_t rgb) {
    _color = rgb & 0xFFFFFF;
    invalidate();
}

double Stage::frameRate() const { return Runtime::current().scheduler().frameRate(); }

void Stage::setFrameRate(double fps) { Runtime::current().scheduler().setFrameRate(fps); }

void Stage::setFullScreen(bool v) {
    _fullScreen = v;
    if (_onFullScreen) _onFullScreen(v);
}

}  // namespace platform
