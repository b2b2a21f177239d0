/*
 * Holds the item list and finds the active item by a plain scan from the front; subclasses build
 * on the returned index.
 */
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeItemController.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

void KaraokeItemController::setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>&) {}

int KaraokeItemController::updateWithTime(int time) {
    for (size_t i = 0; i < _props.size(); ++i)
        if (_props[i]->holds(time)) return static_cast<int>(i);
    return -1;
}

void KaraokeItemController::setProps(misc::KaraokeItems props) {
    _props = std::move(props);
    // Runs after the list is stored, because overrides of parseProps read _props.
    parseProps();
}

}  // namespace vu::tamble::containers::activities::karaoke::controllers
