/*
 * Moves a lens over the page to a target, holds it there and then announces the end. focus() sets
 * up the magnifier and starts the glide, each tween update calls move() to bring the lens along,
 * and moveComplete() waits HOLD seconds before terminate() hides everything and sends COMPLETE.
 * reset() cuts this short without sending COMPLETE, so whoever calls it must restore input itself.
 */
#include "vu/tamble/containers/games/toysboxgame/MagnifyingGlass.hpp"

#include "platform/core/Weak.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::toysboxgame {

using platform::Tween;

MagnifyingGlass::MagnifyingGlass() {
    setPointerEnabled(false);
    setPointerChildren(false);
    setVisible(false);
}

void MagnifyingGlass::focus(const platform::DisplayObject& target) {
    Tween::killAll();
    // Hidden while the area is set up, so that the glass does not appear in its own picture; it is
    // shown again at the end.
    setVisible(false);
    auto stage = this->stage();
    // The clip right under the stage: the whole page, its bar and its frame, as the child sees it.
    std::shared_ptr<platform::DisplayObject> rootClip;
    for (auto at = parent(); at; at = at->parent())
        if (at->parent() == stage) rootClip = at;
    // Both checks count: off the stage, stage is null and the loop would match the topmost
    // ancestor, whose parent is null too.
    if (stage && rootClip) {
        const double scale = rootClip->scaleX();
        // Zoom and radius follow the page's scale: at scale 2 the zoom is 3 and the radius 220.
        magnifier.setupArea(rootClip, stage, ZOOM * scale, RADIUS * scale);
        magnifier.setEnabled(true);
        _lensShown = true;
    }
    move();
    auto self = sharedAs<MagnifyingGlass>();
    Tween::to(self, GLIDE, {{"x", target.x()}, {"y", target.y()}},
              {.onComplete = platform::guardedBy(self, [](MagnifyingGlass& g) { g.moveComplete(); }),
               .onUpdate = platform::guardedBy(self, [](MagnifyingGlass& g) { g.move(); })});
    setVisible(true);
}

void MagnifyingGlass::move() {
    auto holder = parent();
    if (!holder) return;
    // x and y are in the parent's space, while the lens is positioned in global coordinates.
    const platform::Point p = holder->localToGlobal(platform::Point{x(), y()});
    magnifier.updatePosition(p.x, p.y);
}

void MagnifyingGlass::moveComplete() {
    Tween::delayedCall(HOLD, platform::guardedBy(sharedAs<MagnifyingGlass>(), [](MagnifyingGlass& g) { g.terminate(); }));
}

void MagnifyingGlass::terminate() {
    setVisible(false);
    magnifier.setEnabled(false);
    _lensShown = false;
    platform::Event e(platform::Event::COMPLETE);
    dispatchEvent(e);
}

void MagnifyingGlass::reset() {
    Tween::killAll();
    setVisible(false);
    magnifier.setEnabled(false);
    _lensShown = false;
}

void MagnifyingGlass::destroy() {
    Tween::killTweensOf(*this);
    magnifier.destroy();
    _lensShown = false;
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::toysboxgame
