#include "vu/tamble/containers/activities/story/StoryBubble.hpp"

#include "orvo/events/ComponentEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::containers::activities::story {

using orvo::vellix::utils::AudioManager;

StoryBubble::StoryBubble() { setPointerChildren(false); }

void StoryBubble::initWithComponents() {
    std::vector<std::shared_ptr<platform::DisplayObject>> texts, shapes;
    for (const auto& child : children()) {
        if (std::dynamic_pointer_cast<platform::TextField>(child)) texts.push_back(child);
        if (std::dynamic_pointer_cast<platform::Shape>(child)) shapes.push_back(child);
    }
    textsController->setItems(texts);
    imagesController->setItems(shapes);
    ticker = orvo::utils::Ticker::create(
        [weak = weakAs<StoryBubble>()] {
            if (auto self = weak.lock()) self->update();
        },
        TICK_MS);
    deactivate();
}

int StoryBubble::clockTime() const { return int(AudioManager::getPositionOfSound(_audio)); }

void StoryBubble::activate() {
    CoreMC::activate();
    setHandCursor(true);
    addEventListener(platform::PointerEvent::CLICK, sharedAs<StoryBubble>(), &StoryBubble::clicked);
}

void StoryBubble::deactivate() {
    CoreMC::deactivate();
    setHandCursor(false);
    removeEventListener(platform::PointerEvent::CLICK, this);
}

void StoryBubble::clicked(platform::Event&) {
    dispatchEvent(orvo::events::ComponentEvent(orvo::events::ComponentEvent::SELECTED));
    narrationStart();
}

void StoryBubble::narrationStart() {
    AudioManager::loadSound(_audio, true, true, false, false,
                            platform::guardedBy(sharedAs<StoryBubble>(),
                                                [](StoryBubble& self) { self.narrationComplete(); }));
    if (!ticker) return;
    // A replay during the narration must not run a second chain of samples beside the first.
    ticker->stop();
    ticker->start();
}

void StoryBubble::narrationComplete() {
    if (ticker) ticker->stop();
    // The last samples' highlights stay as they are.
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void StoryBubble::narrationStop() {
    AudioManager::stop(_audio);
    if (ticker) ticker->stop();
    textsController->reset();
    imagesController->reset();
}

void StoryBubble::refresh() {
    KaraokeController::refresh();
    AudioManager::stop(_audio);
    narrationStop();
    activate();
}

void StoryBubble::destroy() {
    AudioManager::stop(_audio);
    KaraokeController::destroy();
}

}  // namespace vu::tamble::containers::activities::story
