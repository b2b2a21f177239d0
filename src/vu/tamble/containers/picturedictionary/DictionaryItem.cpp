/*
 * Uses the visibility of the animated child as the one record of whether the word is shown: a tap
 * reads it to choose between start and stop, then flips it.
 */
#include "vu/tamble/containers/picturedictionary/DictionaryItem.hpp"

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "platform/display/TimelineClip.hpp"

namespace vu::tamble::containers::picturedictionary {

void DictionaryItem::initWithComponents() {
    InteractiveAnimatingMC::initWithComponents();
    // Replaces the base's do-nothing behaviour, so animationInit(), called by
    // PictureDictionary::reveal(), becomes a fade.
    setAnimationBehaviour(std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>(), FADE_SECONDS));
    if (mc) mc->setVisible(false);
}

bool DictionaryItem::isWordShown() const { return mc && mc->visible(); }

void DictionaryItem::clicked(platform::Event&) {
    if (!mc) return;
    if (!mc->visible()) {
        playSound();
        playAnimation();
    } else {
        stopSound();
        stopAnimation();
    }
    mc->setVisible(!mc->visible());
}

void DictionaryItem::refresh() {
    InteractiveAnimatingMC::refresh();
    // The base reset() rewinds the clip but leaves its visibility alone.
    if (mc) mc->setVisible(false);
}

}  // namespace vu::tamble::containers::picturedictionary
