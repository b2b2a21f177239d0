/*
 * Runs the presentation as a set of delayed calls: startPresentation() deactivates the pictures
 * and schedules one reveal() for each.
 */
#include "vu/tamble/containers/picturedictionary/PictureDictionary.hpp"

#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::picturedictionary {

void PictureDictionary::initWithComponents() {
    _items.clear();
    collectChildrenToVector(_items);
    startPresentation();
}

void PictureDictionary::startPresentation() {
    for (const auto& item : _items) item->deactivate();
    // With four pictures the calls fall at 0, 0.6, 1.2 and 1.8 s, so taps are answered from 1.8 s
    // on.
    for (size_t i = 0; i < _items.size(); ++i)
        platform::Tween::delayedCall(
            STAGGER_SECONDS * double(i),
            platform::guardedBy(sharedAs<PictureDictionary>(), [i](PictureDictionary& self) { self.reveal(i); }));
}

void PictureDictionary::reveal(size_t index) {
    // destroy() empties the list, so an index taken earlier may no longer exist.
    if (index >= _items.size()) return;
    _items[index]->animationInit();
    // The pictures answer once the last one has begun to come in.
    if (index + 1 == _items.size())
        for (const auto& item : _items) item->activate();
}

void PictureDictionary::refresh() {
    ControllerWithPH::refresh();
    // Must come before the new delayed call, which it would otherwise kill along with the old
    // ones.
    platform::Tween::killAll();
    platform::Tween::delayedCall(
        RESTART_SECONDS,
        platform::guardedBy(sharedAs<PictureDictionary>(), [](PictureDictionary& self) { self.startPresentation(); }));
}

void PictureDictionary::destroy() {
    _items.clear();
    platform::Tween::killAll();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::picturedictionary
