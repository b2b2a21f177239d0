/*
 * Leads a game from its instruction panel through play to the well-done picture and a restart. The
 * constructor makes both pieces; the panel's COMPLETE event brings hideInfo, which destroys the
 * panel and calls initGame. finalizeGame puts up the picture, and a click on it takes it down and
 * calls reset. The panel serves only once, so the methods that use infoButton check it for null.
 */
#include "vu/tamble/containers/games/Game.hpp"

#include <typeinfo>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;

namespace {

// The cast leaves null both for an empty result and for an object of another type, so either one
// ends in the error.
template <class T>
std::shared_ptr<T> makePiece(const char* className) {
    auto made = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(className));
    if (!made) throw platform::Error(std::string("The class ") + className + " did not make its piece");
    return made;
}

}  // namespace

Game::Game() {
    wellDone = makePiece<WellDone>(WellDone::CLASS_NAME);
    // Both pieces live no longer than the game, so their listeners may reach it directly.
    wellDone->addEventListener(
        ButtonEvent::CLICKED, [this](platform::Event& e) { wellDoneClicked(e); }, this);
    infoButton = makePiece<InfoButton>(InfoButton::CLASS_NAME);
}

void Game::enforceAbstractClasses() const {
    ControllerWithPH::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(Game));
}

void Game::setInfoText(const std::string& defaultText) {
    // The custom text must be set before this call, because setCustomInfoText only stores it and
    // does not touch the panel.
    if (infoButton) infoButton->setLabel(_customInfoText.empty() ? defaultText : _customInfoText);
}

void Game::showInfo() {
    if (!infoButton) return;
    addChild(infoButton);
    infoButton->activate();
    infoButton->addEventListener(
        platform::Event::COMPLETE, [this](platform::Event& e) { hideInfo(e); }, this);
}

void Game::hideInfo(platform::Event&) {
    // Moving the pointer out makes a repeated call return at once, and the local copy keeps the
    // panel alive while it is destroyed during its own event.
    auto panel = std::move(infoButton);
    if (!panel) return;
    if (panel->parent().get() == this) removeChild(panel);
    panel->destroy();
    initGame();
}

void Game::initGame() {
    // The music's name is read only now, so a subclass may set it at any time before the panel
    // closes.
    AudioManager::loadSound(backgroundMusic, false, true, true, false, nullptr, true);
}

void Game::finalizeGame() {
    addChild(wellDone);
    AudioManager::loadSound(CHEER, true, true, true);
}

void Game::wellDoneClicked(platform::Event&) {
    if (wellDone->parent().get() == this) removeChild(wellDone);
    reset();
}

void Game::reset() {
    AudioManager::stopAll();
}

void Game::destroy() {
    AudioManager::stopAll(false, false);
    if (wellDone) wellDone->destroy();
    if (infoButton) infoButton->destroy();
    ControllerWithPH::destroy();
}

void Game::playWrong() {
    AudioManager::loadSound(WRONG, true, true, true);
}

void Game::playLocal(const std::string& sound) {
    AudioManager::loadSound(sound);
}

}  // namespace vu::tamble::containers::games
