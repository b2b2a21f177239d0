#include "vu/tamble/containers/games/audiopelmanism/AudioPelmanism.hpp"

#include <algorithm>
#include <string>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Weak.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::audiopelmanism {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

namespace {

template <class T>
std::shared_ptr<T> makePiece(const char* className) {
    auto made = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(className));
    if (!made) throw platform::Error(std::string("The class ") + className + " did not make its piece");
    return made;
}

}  // namespace

AudioPelmanism::AudioPelmanism() {
    wellDone = makePiece<WellDone>(WellDone::CLASS_NAME);
    // Both pieces live no longer than the game, so their listeners may reach it directly.
    wellDone->addEventListener(
        ButtonEvent::CLICKED, [this](platform::Event&) { wellDoneClicked(); }, this);
    infoButton = makePiece<InfoButton>(InfoButton::CLASS_NAME);
}

void AudioPelmanism::initWithComponents() {
    CardGame::initWithComponents();
    if (!infoButton) return;
    infoButton->setLabel(INFO);
    addChild(infoButton);
    infoButton->activate();
    infoButton->addEventListener(
        platform::Event::COMPLETE, [this](platform::Event&) { infoClosed(); }, this);
}

void AudioPelmanism::infoClosed() {
    auto panel = std::move(infoButton);
    if (!panel) return;
    if (panel->parent().get() == this) removeChild(panel);
    panel->destroy();
    AudioManager::loadSound(MUSIC, false, true, true, false, nullptr, true);
}

void AudioPelmanism::checkMatch() {
    const bool equal = activeCards[0]->id() == activeCards[1]->id();
    AudioManager::loadSound(equal ? PAIR : WRONG, true, true, true);
    CardGame::checkMatch();
    if (std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c->isMatched; }))
        Tween::delayedCall(WELL_DONE_AFTER, platform::guardedBy(sharedAs<AudioPelmanism>(),
                                                                [](AudioPelmanism& game) { game.showWellDone(); }));
}

void AudioPelmanism::showWellDone() {
    addChild(wellDone);
    AudioManager::loadSound(CHEER, true, true, true);
}

void AudioPelmanism::wellDoneClicked() {
    if (wellDone->parent().get() == this) removeChild(wellDone);
    reset();
}

void AudioPelmanism::reset() {
    CardGame::reset();
    AudioManager::stopAll();
}

void AudioPelmanism::destroy() {
    CardGame::destroy();
    if (wellDone) wellDone->destroy();
    if (infoButton) infoButton->destroy();
    Tween::killAll();
    AudioManager::stopAll(false, false);
}

}  // namespace vu::tamble::containers::games::audiopelmanism
