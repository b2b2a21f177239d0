/*
 * Shows the verdict of a pick as a lasting mark and a passing glow. setView changes the frame and
 * isSolved together, so the picture and the state judged by the row agree. The glow's timers are
 * kept by id so that a reset or the teardown can cancel them.
 */
#include "vu/tamble/containers/exercises/multiplechoice/MChoice.hpp"

#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

using orvo::utils::VisualUtil;

void MChoice::initWithComponents() {
    _content = getFirstChildOfType<platform::TimelineClip>();
    setView(false);
}

void MChoice::setView(bool marked) {
    if (_content) _content->gotoAndStop(marked ? 2 : 1);
    isSolved = marked;
}

void MChoice::indicateChoice() {
    setView(isCorrect);
    setFilters({isCorrect ? VisualUtil::GREEN_GF : VisualUtil::RED_GF});
    // Each pick adds a timer. For picks at 0 and 1000 ms the glow ends at 1500, because the first
    // timer's reset cancels the second.
    _glowTimers.push_back(platform::Runtime::current().scheduler().after(
        GLOW_MS, platform::guardedBy(sharedAs<MChoice>(), [](MChoice& self) { self.reset(); })));
    if (isCorrect) deactivate();
}

void MChoice::cancelGlowTimers() {
    // The runtime may already be gone at teardown; then the ids are simply dropped.
    if (platform::Runtime::exists())
        for (auto id : _glowTimers) platform::Runtime::current().scheduler().cancel(id);
    _glowTimers.clear();
}

void MChoice::reset() {
    setFilters({});
    cancelGlowTimers();
}

void MChoice::refresh() {
    setView(false);
    activate();
    reset();
}

void MChoice::destroy() {
    cancelGlowTimers();
    ButtonWithContent::destroy();
}

}  // namespace vu::tamble::containers::exercises::multiplechoice
