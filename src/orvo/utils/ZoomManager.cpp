/*
 * Turns pinch and pan reports into scale and position changes on one display object. attach makes
 * the two recognisers, and listen connects or disconnects their reports. A pinch scales the target
 * and decides at its end whether panning is turned on; a pan moves the target within _bounds,
 * which updateBounds derives from the current scale. Values found beyond a limit are tweened back
 * by glide. The target is held weakly, so the handlers look it up again each time and do nothing
 * once it is gone.
 */
#include "orvo/utils/ZoomManager.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/GestureEvent.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PanGesture.hpp"
#include "platform/input/PinchGesture.hpp"
#include "platform/tween/Tween.hpp"

namespace orvo::utils {

using platform::GestureEvent;

ZoomManager::ZoomManager(const std::shared_ptr<platform::DisplayObject>& target,
                         std::optional<platform::Rect> containerDims, double minZoom, double maxZoom)
    : _containerDims(containerDims), _minZoom(minZoom), _maxZoom(maxZoom) {
    if (target) attach(target);
}

ZoomManager::~ZoomManager() {
    // The handlers capture this as a raw pointer, so they must be off the recognisers before the
    // object goes.
    disposeRecognisers();
}

// Needs a non-null target. New recognisers start without listeners, so after a change of target
// activate must be called again. The position the target has now becomes the one that resetTarget
// and the glide to minimum scale return to.
void ZoomManager::attach(const std::shared_ptr<platform::DisplayObject>& target) {
    disposeRecognisers();
    _target = target;
    _defaultPosition = {target->x(), target->y()};
    zoom = std::make_shared<platform::PinchGesture>(target);
    pan = std::make_shared<platform::PanGesture>(target);
    // Both see every touch on the target, so they recognise at the same time.
    if (platform::InputRouter::exists()) {
        platform::InputRouter::current().addGesture(zoom);
        platform::InputRouter::current().addGesture(pan);
    }
    if (!_containerDims)
        _containerDims =
            platform::Rect::of(0, 0, platform::Stage::STAGE_WIDTH, platform::Stage::STAGE_HEIGHT);
}

void ZoomManager::updateTarget(const std::shared_ptr<platform::DisplayObject>& target) {
    if (target) attach(target);
}

void ZoomManager::disposeRecognisers() {
    // Listening ends while the recognisers still exist. Ids left over from them would make listen
    // take the next pair for already connected.
    setPinch(false);
    setPan(false);
    if (zoom) zoom->dispose();
    if (pan) pan->dispose();
    zoom.reset();
    pan.reset();
}

void ZoomManager::destroy() {
    disposeRecognisers();
    _target.reset();
}

void ZoomManager::activate() {
    setPinch(true);
    setPan(false);
}

void ZoomManager::deactivate() {
    setPinch(false);
    setPan(false);
}

void ZoomManager::resetTarget() {
    auto target = _target.lock();
    if (!target) return;
    // A glide still running would carry the target off again after the reset.
    platform::Tween::killTweensOf(target);
    target->setX(_defaultPosition.x);
    target->setY(_defaultPosition.y);
    target->setScaleX(1);
    target->setScaleY(1);
}

void ZoomManager::setPinch(bool on) {
    if (zoom) listen(*zoom, _zoomIds, on, true);
    // Stays false when there is no recogniser, so activate after destroy reports pinching as off.
    _zoomListening = on && zoom;
}

void ZoomManager::setPan(bool on) {
    if (pan) listen(*pan, _panIds, on, false);
    _panListening = on && pan;
}

void ZoomManager::listen(platform::GestureRecognizer& recogniser, Listeners& ids, bool on,
                         bool pinchReports) {
    // The three listeners are added and removed together, so one id speaks for all of them; 0
    // means none.
    bool listening = ids.began != 0;
    if (!on) {
        // A gesture in progress is dropped even when nobody listened to it: the recogniser follows touches
        // all the time, and a finger left down from a pinch must not pan once panning is turned on.
        recogniser.reset();
        if (!listening) return;
        for (auto id : {ids.began, ids.changed, ids.ended}) recogniser.removeEventListener(id);
        ids = Listeners{};
        return;
    }
    // Connecting twice would handle each report twice and lose the first set of ids.
    if (listening) return;
    auto handler = [this, pinchReports](platform::Event& e) {
        auto* report = dynamic_cast<GestureEvent*>(&e);
        if (!report) return;
        if (pinchReports)
            onPinch(*report);
        else
            onPan(*report);
    };
    ids.began = recogniser.addEventListener(GestureEvent::GESTURE_BEGAN, handler);
    ids.changed = recogniser.addEventListener(GestureEvent::GESTURE_CHANGED, handler);
    ids.ended = recogniser.addEventListener(GestureEvent::GESTURE_ENDED, handler);
}

void ZoomManager::onPinch(const GestureEvent& event) {
    auto target = _target.lock();
    if (!target) return;
    // Panning stops for the length of the pinch, or the same fingers would drag the target while
    // scaling it.
    if (event.type() == GestureEvent::GESTURE_BEGAN) setPan(false);
    if (event.type() == GestureEvent::GESTURE_ENDED) {
        // The scale has changed since the bounds were last worked out, so they are renewed before
        // the position is checked against them.
        updateBounds();
        checkPosition();
        if (target->scaleX() > _minZoom || target->scaleY() > _minZoom) setPan(true);
    }
    // The limits are judged before this report's factor, so one report can overshoot; the next glides back.
    if (target->scaleX() < _minZoom || target->scaleY() < _minZoom) {
        // Back at the minimum the target also returns to its default position; at the maximum only
        // the scale is corrected.
        glide({{"scaleX", _minZoom},
               {"scaleY", _minZoom},
               {"x", _defaultPosition.x},
               {"y", _defaultPosition.y}});
        return;
    }
    if (target->scaleX() > _maxZoom || target->scaleY() > _maxZoom) {
        glide({{"scaleX", _maxZoom}, {"scaleY", _maxZoom}});
        return;
    }
    // The factor multiplies the scale the target already has, so reports compound: 1.2 and then
    // 1.5 give 1.8 times the starting scale.
    const double factor = event.scale();
    if (factor == 1) return;
    // Scale about the point under the fingers, in the parent's space, so that point stays put.
    const platform::Matrix m = target->matrix();
    const platform::Point p = m.apply(target->globalToLocal(event.centre()));
    // Applied left to right: p moves to the origin, the scale acts, p moves back. With p.x = 100
    // and factor 1.5, a target at x = 20 lands at (20 - 100) * 1.5 + 100 = -20.
    target->setMatrix(m.then(platform::Matrix::translation(-p.x, -p.y))
                          .then(platform::Matrix::scaling(factor, factor))
                          .then(platform::Matrix::translation(p.x, p.y)));
}

void ZoomManager::onPan(const GestureEvent& event) {
    auto target = _target.lock();
    if (!target) return;
    if (event.type() == GestureEvent::GESTURE_BEGAN) updateBounds();
    // A target already outside glides back and this report's movement is dropped; adding it would
    // work against the glide.
    if (checkPosition()) return;
    target->setX(target->x() + event.dx());
    target->setY(target->y() + event.dy());
}

void ZoomManager::updateBounds() {
    auto target = _target.lock();
    if (!target || !_containerDims) return;
    // How far the scaled target exceeds the container, for a target that fills it at scale 1. A
    // container of 1000 by 600 at scale 1.5 gives 500 and 300, so x may run from -500 to 0 and y
    // from -300 to 0.
    const double w = _containerDims->width * (target->scaleX() - 1);
    const double h = _containerDims->height * (target->scaleY() - 1);
    _bounds = platform::Rect::of(-w, -h, w, h);
}

// Starts a glide to the nearest edge on each axis that is outside and tells whether any was
// needed. A position exactly on an edge counts as inside.
bool ZoomManager::checkPosition() {
    auto target = _target.lock();
    if (!target) return false;
    bool moved = false;
    if (target->x() > _bounds.right()) {
        glide({{"x", _bounds.right()}});
        moved = true;
    }
    if (target->x() < _bounds.x) {
        glide({{"x", _bounds.x}});
        moved = true;
    }
    if (target->y() < _bounds.y) {
        glide({{"y", _bounds.y}});
        moved = true;
    }
    if (target->y() > _bounds.bottom()) {
        glide({{"y", _bounds.bottom()}});
        moved = true;
    }
    return moved;
}

void ZoomManager::glide(std::initializer_list<std::pair<const char*, double>> props) {
    auto target = _target.lock();
    if (!target) return;
    platform::TweenProperties list;
    for (const auto& [name, value] : props) list.emplace_back(name, value);
    platform::Tween::to(target, TWEEN_DUR, list);
}

}  // namespace orvo::utils
