/*
 * Zooms the whole page, not the panel, so that a chosen panel fills the page's resting area.
 * Panels ask through SELECTED and DESELECTED events; each request starts a tween whose completion
 * changes the panel's focus, and that in turn starts or resets its narration. _isTweening is
 * raised before a tween and lowered in its completion, which keeps zooms from overlapping. The
 * resting position and bounds are measured once at initialisation and serve every later zoom.
 */
#include "vu/tamble/containers/activities/story/StoryController.hpp"

#include "orvo/events/ComponentEvent.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::activities::story {

using orvo::events::ComponentEvent;

// With bounds 800 by 600 at the origin and a 400 by 200 panel centred at (600, 450), the ratio 2
// exceeds 1.33, so the width decides: scale 2, x = -(600 - 200) * 2 = -800, y = -900 + 300 = -600.
// The panel's centre then lands at (400, 300), the middle of the bounds. pw, ph and b.height are
// divisors and must not be zero.
StoryController::Zoom StoryController::zoomFor(const platform::Rect& b, double px, double py, double pw,
                                               double ph) {
    // The panel's position is taken as its centre.
    if (pw / ph > b.width / b.height) {
        const double s = b.width / pw;
        return {-(px - pw * 0.5) * s + b.x, -(py * s) + b.height * 0.5 + b.y, s};
    }
    // The height decides here: a 200 by 300 panel at the same place also gets scale 2, with its
    // top edge on the top of the bounds.
    const double s = b.height / ph;
    return {-(px * s) + b.width * 0.5 + b.x, -(py - ph * 0.5) * s + b.y, s};
}

void StoryController::initWithComponents() {
    _initPosition = {x(), y()};
    _parts.clear();
    collectChildrenToVector(_parts);
    auto self = sharedAs<StoryController>();
    for (const auto& part : _parts) {
        part->activate();
        part->addEventListener(ComponentEvent::SELECTED, self, &StoryController::partRequest);
        part->addEventListener(ComponentEvent::DESELECTED, self, &StoryController::partRequest);
    }
    // Must be taken at rest, since a zoomed page would report its enlarged size.
    _scaleBounds = platform::Rect::of(x(), y(), width(), height());
}

void StoryController::partRequest(platform::Event& event) {
    auto part = std::dynamic_pointer_cast<StoryPart>(event.currentTarget());
    if (!part) return;
    // Only two event types are listened for, so anything but SELECTED is a request to zoom out.
    if (event.type() == ComponentEvent::SELECTED)
        focusOnPart(part);
    else
        unfocusFromPart(part);
}

void StoryController::focusOnPart(const std::shared_ptr<StoryPart>& part) {
    if (_isTweening) return;
    _isTweening = true;
    // The other panels are hidden before the zoom and stay hidden until partUnfocused.
    setPartsVisibility(false, part.get());
    const Zoom to = zoomFor(_scaleBounds, part->x(), part->y(), part->width(), part->height());
    platform::Tween::to(
        sharedAs<platform::DisplayObject>(), ZOOM_SECONDS,
        {{"x", to.x}, {"y", to.y}, {"scaleX", to.scale}, {"scaleY", to.scale}},
        {.ease = platform::Easing::backOut,
         .onComplete = platform::guardedBy(sharedAs<StoryController>(), [weak = std::weak_ptr(part)](
                                                                              StoryController& self) {
             if (auto p = weak.lock()) self.partFocused(p);
         })});
}

// Focus is given only when the zoom has ended, so narration does not start while the panel is
// still moving.
void StoryController::partFocused(const std::shared_ptr<StoryPart>& part) {
    _isTweening = false;
    if (_destroyed) return;
    part->setFocused(true);
}

void StoryController::unfocusFromPart(const std::shared_ptr<StoryPart>& part) {
    if (_isTweening) return;
    _isTweening = true;
    platform::Tween::to(
        sharedAs<platform::DisplayObject>(), ZOOM_SECONDS,
        {{"x", _initPosition.x}, {"y", _initPosition.y}, {"scaleX", 1}, {"scaleY", 1}},
        {.ease = platform::Easing::backIn,
         .onComplete = platform::guardedBy(sharedAs<StoryController>(), [weak = std::weak_ptr(part)](
                                                                              StoryController& self) {
             if (auto p = weak.lock()) self.partUnfocused(p);
         })});
}

void StoryController::partUnfocused(const std::shared_ptr<StoryPart>& part) {
    _isTweening = false;
    if (_destroyed) return;
    // The panel is reset before the others reappear.
    part->setFocused(false);
    setPartsVisibility(true);
}

void StoryController::setPartsVisibility(bool visible, const StoryPart* except) {
    for (const auto& part : _parts)
        if (part.get() != except) part->setVisible(visible);
}

void StoryController::refresh() {
    ControllerWithPH::refresh();
    for (const auto& part : _parts)
        if (part->isFocused()) {
            // Goes through the same guard as a tap, so a refresh during a zoom does not start
            // another one.
            unfocusFromPart(part);
            return;
        }
}

void StoryController::destroy() {
    // Stopping the zoom runs its completion at once; it must find nothing left to narrate.
    _destroyed = true;
    platform::Tween::killTweensOf(*this);
    _parts.clear();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::story
