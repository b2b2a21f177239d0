/*
 * Turns the labels round a circle and judges taps on them. Positions are worked out afresh on each
 * frame from a frame counter, not added up, so rounding errors don't gather. The counter moves
 * only while the wheel is active and is kept through a pause, so the wheel goes on from where it
 * stopped. A right tap is reported by an UPDATED event, while a wrong one is answered here with a
 * sound.
 */
#include "vu/tamble/containers/games/wheelgame/Wheel.hpp"

#include <algorithm>
#include <cmath>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::wheelgame {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;

void Wheel::initWithStage(platform::Event*) {
    collectChildrenToVector(labels);
    // The track and its hub never change while the pictures ride over them: drawn once, then only copied.
    for (const auto& child : children())
        if (!std::dynamic_pointer_cast<WheelLabel>(child)) child->setCacheAsBitmap(true);
    auto self = sharedAs<Wheel>();
    for (const auto& label : labels)
        label->addEventListener(ButtonEvent::CLICKED,
                                platform::guardedBy(self, [weak = std::weak_ptr<WheelLabel>(label)](Wheel& w, platform::Event&) {
                                    if (auto l = weak.lock()) w.labelSelected(l);
                                }),
                                this);
    // With no stage the default of 24 frames a second stays.
    if (auto s = stage()) frameMS = 1000.0 / s->frameRate();
    _speed = SLOW;
    density = labels.empty() ? 0 : TURN / static_cast<double>(labels.size());
}

platform::Point Wheel::labelPosition(int counter, double frameMS, double speed, size_t i, size_t count) {
    // Whole milliseconds of turning: 41, 83, 125 ... at 24 frames a second.
    const double t = std::trunc(counter * frameMS);
    // With twelve labels the spacing is 6.24 / 12 = 0.52 radians. Before any turning label 3 is at
    // 1.56 radians, about (4, 370), which is straight below the hub as y grows downwards. count
    // must not be zero; rotate calls this only from its loop over the labels.
    const double angle = t * speed + TURN / static_cast<double>(count) * static_cast<double>(i);
    return {std::cos(angle) * RADIUS, std::sin(angle) * RADIUS};
}

void Wheel::rotate(platform::Event&) {
    ++counter;
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto at = labelPosition(counter, frameMS, _speed, i, labels.size());
        labels[i]->setX(at.x);
        labels[i]->setY(at.y);
    }
}

void Wheel::setLabelsPictures(Pictures pictures) {
    _labelsPictures = std::move(pictures);
    setupLabels();
}

void Wheel::setupLabels() {
    if (!_labelsPictures) return;
    // Shuffles the shared list in place, so its owner sees the new order too. The labels keep
    // their own pointers, and a later shuffle does not change what they show.
    orvo::utils::Randomizer::randomizeCollection(*_labelsPictures);
    // The shorter of the two sets the limit: labels beyond the pictures keep what they had.
    for (size_t i = 0; i < labels.size() && i < _labelsPictures->size(); ++i) {
        labels[i]->setPicture((*_labelsPictures)[i]);
        labels[i]->reset();
    }
}

void Wheel::activate() {
    ComponentWithPH::activate();
    addEventListener(platform::Event::ENTER_FRAME, sharedAs<Wheel>(), &Wheel::rotate);
    // Labels already found stay switched off in the rounds that follow.
    for (const auto& label : labels)
        if (!label->isMatched()) label->activate();
}

void Wheel::deactivate() {
    ComponentWithPH::deactivate();
    removeEventListener(platform::Event::ENTER_FRAME, this);
    for (const auto& label : labels) label->deactivate();
}

void Wheel::labelSelected(const std::shared_ptr<WheelLabel>& label) {
    // Compared by pointer. Until a picture has been asked for, every tap is wrong.
    if (!_currentCorrectPicture || label->picture() != _currentCorrectPicture) {
        orvo::vellix::utils::AudioManager::loadSound("wrong.mp3", true, true, true);
        return;
    }
    label->playAnimation();
    // The delay leaves time for the success animation before the label shrinks.
    Tween::delayedCall(MATCH_DELAY, platform::guardedBy(label, [](WheelLabel& l) { l.setMatched(true); }));
    // The tapped label is marked later, so it still counts as one to find.
    const auto unmatched = static_cast<size_t>(
        std::count_if(labels.begin(), labels.end(), [](const auto& l) { return !l->isMatched(); }));
    // With twelve labels and one found each round, the eighth right tap still counts 5 and the
    // ninth counts 4, so the ninth is the first to speed the wheel up.
    if (unmatched < FAST_BELOW) _speed = FAST;
    dispatchEvent(orvo::events::ComponentEvent(orvo::events::ComponentEvent::UPDATED));
}

void Wheel::reset() {
    // Must come before setupLabels, which starts the tweens that bring found labels back; stopping
    // them all afterwards would leave those labels shrunk.
    Tween::killAll();
    deactivate();
    setupLabels();
    counter = 0;
    _speed = SLOW;
}

void Wheel::destroy() {
    Tween::killAll();
    labels.clear();
    _labelsPictures.reset();
    _currentCorrectPicture.reset();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::wheelgame
