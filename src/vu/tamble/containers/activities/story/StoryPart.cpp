/*
 * Switches a panel between a tappable picture and a narrated scene. setFocused drives the change:
 * gaining focus starts the current bubble, and each bubble's COMPLETE starts the next until the
 * last one unlocks the sound spots and replays. The panel does not change its own focus on a tap;
 * it sends SELECTED or DESELECTED and waits for its owner to call setFocused. _currentBubbleIndex
 * carries the progress and returns to zero on losing focus.
 */
#include "vu/tamble/containers/activities/story/StoryPart.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::containers::activities::story {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::events::ComponentEvent;

void StoryPart::initWithComponents() {
    _returnButton = getFirstChildOfType<display::components::buttons::ReturnButton>();
    // Emptied first, so that initialising again does not list a child twice.
    _bubbles.clear();
    _imagesWithSounds.clear();
    collectChildrenToVector(_bubbles);
    collectChildrenToVector(_imagesWithSounds);
    auto self = sharedAs<StoryPart>();
    for (const auto& bubble : _bubbles) {
        bubble->addEventListener(platform::Event::COMPLETE, self, &StoryPart::narrationComplete);
        bubble->addEventListener(ComponentEvent::SELECTED, self, &StoryPart::bubbleSelected);
    }
    for (const auto& spot : _imagesWithSounds)
        spot->addEventListener(ButtonEvent::CLICKED, self, &StoryPart::imageClicked);
    // Puts the panel in its resting state, which also installs the tap listener.
    setFocused(false);
}

void StoryPart::setFocused(bool focused) {
    _isFocused = focused;
    focusChanged();
}

void StoryPart::focusChanged() {
    if (!_isFocused) {
        addEventListener(platform::PointerEvent::CLICK, sharedAs<StoryPart>(), &StoryPart::clicked);
        if (_returnButton) _returnButton->setVisible(false);
        setBubblesVisibility(false);
        // The next focus narrates from the first bubble again.
        _currentBubbleIndex = 0;
        setHandCursor(true);
        return;
    }
    if (_returnButton) {
        _returnButton->addEventListener(ButtonEvent::CLICKED, sharedAs<StoryPart>(), &StoryPart::unfocus);
        _returnButton->setVisible(true);
    }
    setHandCursor(false);
    setBubblesVisibility(true);
    // Bubbles ignore taps during the first run-through, so a child cannot break the order of
    // narration.
    activateBubbles(false);
    // The bounds check covers a panel without bubbles, where nothing is started.
    if (size_t(_currentBubbleIndex) < _bubbles.size()) _bubbles[size_t(_currentBubbleIndex)]->narrationStart();
}

void StoryPart::clicked(platform::Event&) {
    // Removed before the event is sent, so one tap makes one request; focusChanged adds the
    // listener back when focus is lost.
    removeEventListener(platform::PointerEvent::CLICK, this);
    dispatchEvent(ComponentEvent(ComponentEvent::SELECTED));
}

void StoryPart::narrationComplete(platform::Event&) {
    // With three bubbles the index runs 0, 1, 2 and reaches 3 at the end of the last. A replay's
    // end raises it to 4, still past the list, so the spots and bubbles are merely activated
    // again.
    ++_currentBubbleIndex;
    if (size_t(_currentBubbleIndex) >= _bubbles.size()) {
        // Once through, a replay's end only lands here again: nothing else starts by itself.
        activateImagesWithSounds(true);
        activateBubbles(true);
    } else {
        _bubbles[size_t(_currentBubbleIndex)]->narrationStart();
    }
}

void StoryPart::bubbleSelected(platform::Event& event) {
    // The tapped bubble starts its own narration after this.
    stopBubbles(std::dynamic_pointer_cast<StoryBubble>(event.currentTarget()).get());
}

// Any running bubble is silenced so that it does not talk over the spot's sound.
void StoryPart::imageClicked(platform::Event&) { stopBubbles(); }

void StoryPart::unfocus(platform::Event&) {
    // Dropped at once, so a second tap while zooming out sends nothing; focusChanged installs it
    // for the next focus.
    if (_returnButton) _returnButton->removeEventListener(ButtonEvent::CLICKED, this);
    // Deactivating the spots also stops their sounds, as stopBubbles does for the narrations.
    activateImagesWithSounds(false);
    stopBubbles();
    activateBubbles(false);
    dispatchEvent(ComponentEvent(ComponentEvent::DESELECTED));
}

// With no exception given, the null pointer matches no bubble and all of them stop.
void StoryPart::stopBubbles(const StoryBubble* except) {
    for (const auto& bubble : _bubbles)
        if (bubble.get() != except) bubble->narrationStop();
}

void StoryPart::setBubblesVisibility(bool visible) {
    for (const auto& bubble : _bubbles) bubble->setVisible(visible);
}

void StoryPart::activateBubbles(bool on) {
    for (const auto& bubble : _bubbles) on ? bubble->activate() : bubble->deactivate();
}

void StoryPart::activateImagesWithSounds(bool on) {
    for (const auto& spot : _imagesWithSounds) on ? spot->activate() : spot->deactivate();
}

// The panel lets go of its own references before the base class is torn down.
void StoryPart::destroy() {
    _bubbles.clear();
    _imagesWithSounds.clear();
    _returnButton.reset();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::story
