#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

namespace vu::tamble::containers::activities::karaoke {

using orvo::events::MediaPlayerEvent;

namespace {
const char* const PLAYER_EVENTS[] = {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::STOPPED_PLAYING,
                                     MediaPlayerEvent::PAUSED};
}

KaraokeController::KaraokeController()
    : textsController(std::make_shared<controllers::KaraokeTextsController>()),
      imagesController(std::make_shared<controllers::KaraokeImagesController>()) {}

void KaraokeController::initWithComponents() {
    std::vector<std::shared_ptr<platform::DisplayObject>> texts, shapes;
    for (const auto& child : children()) {
        if (std::dynamic_pointer_cast<platform::TextField>(child)) texts.push_back(child);
        if (std::dynamic_pointer_cast<platform::Shape>(child)) shapes.push_back(child);
    }
    textsController->setItems(texts);
    imagesController->setItems(shapes);
    ticker = orvo::utils::Ticker::create(
        [weak = weakAs<KaraokeController>()] {
            if (auto self = weak.lock()) self->update();
        },
        TICK_MS);
    audioPlayer = orvo::vellix::utils::AudioManager::audioPlayer.lock();
    listenToPlayer(true);
}

void KaraokeController::listenToPlayer(bool on) {
    auto player = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(audioPlayer);
    if (!player) return;
    for (const char* type : PLAYER_EVENTS) {
        if (on)
            player->addEventListener(type, sharedAs<KaraokeController>(), &KaraokeController::audioPlayerChange);
        else
            player->removeEventListener(type, this);
    }
}

void KaraokeController::setProps(const platform::Value& props) { setProps(misc::KaraokePropsDistinctor::fromValue(props)); }

void KaraokeController::setProps(misc::KaraokeItems props) {
    _props = std::move(props);
    auto [texts, others] = misc::KaraokePropsDistinctor::analyze(_props);
    textsController->setProps(std::move(texts));
    imagesController->setProps(std::move(others));
}

void KaraokeController::audioPlayerChange(platform::Event& event) {
    if (!ticker) return;
    const std::string& type = event.type();
    if (type == MediaPlayerEvent::STARTED_PLAYING) {
        // A second start while following would run a second chain of samples beside the first.
        ticker->stop();
        ticker->start();
    } else if (type == MediaPlayerEvent::PAUSED) {
        ticker->stop();
    } else if (type == MediaPlayerEvent::STOPPED_PLAYING) {
        textsController->reset();
        imagesController->reset();
        ticker->stop();
    }
}

int KaraokeController::clockTime() const { return audioPlayer ? audioPlayer->progress() : 0; }

void KaraokeController::update() {
    const int time = clockTime();
    textsController->updateWithTime(time);
    imagesController->updateWithTime(time);
}

void KaraokeController::refresh() {
    textsController->reset();
    imagesController->reset();
    if (ticker) ticker->stop();
}

void KaraokeController::destroy() {
    ControllerWithPH::destroy();
    listenToPlayer(false);
    if (ticker) ticker->reset();
    ticker.reset();
    audioPlayer.reset();
}

}  // namespace vu::tamble::containers::activities::karaoke
