/*
 * Grows and shrinks pictures by tweens, following the item search of the base class. A sample with
 * an active item grows that item's picture; a sample without one shrinks back whatever is
 * enlarged.
 */
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeImagesController.hpp"

#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeImageProps.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

void KaraokeImagesController::setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>& items) {
    _images.clear();
    // The position in this list is what imageIndex refers to, so only shapes may take up a place.
    for (const auto& item : items)
        if (std::dynamic_pointer_cast<platform::Shape>(item)) _images.push_back(item);
}

int KaraokeImagesController::updateWithTime(int time) {
    const int index = KaraokeItemController::updateWithTime(time);
    if (index < 0)
        reset();
    else
        scaleImageWithProp(index);
    return index;
}

void KaraokeImagesController::reset() {
    // Pictures at normal size are left alone and get no tween.
    for (const auto& image : _images)
        if (image->scaleX() > 1) platform::Tween::to(image, SCALE_SECONDS, {{"scaleX", 1}, {"scaleY", 1}});
}

void KaraokeImagesController::scaleImageWithProp(int index) {
    auto prop = std::dynamic_pointer_cast<misc::KaraokeImageProps>(_props[static_cast<size_t>(index)]);
    // imageIndex counts from 0 here: with three pictures 0 to 2 pass, while 3 or a negative number
    // is ignored.
    if (!prop || prop->imageIndex < 0 || prop->imageIndex >= static_cast<int>(_images.size())) return;
    platform::Tween::to(_images[static_cast<size_t>(prop->imageIndex)], SCALE_SECONDS,
                        {{"scaleX", GROWN_SCALE}, {"scaleY", GROWN_SCALE}});
}

}  // namespace vu::tamble::containers::activities::karaoke::controllers
