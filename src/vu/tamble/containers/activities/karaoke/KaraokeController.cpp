/*
 * Joins the audio follower to two item controllers, one for the text and one for the pictures. On
 * init the children are sorted between them and the follower is made; from then on each sample's
 * time goes to both, and the player coming to rest resets both. The item list arrives separately
 * through setProps and is split the same way.
 */
#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"

#include "platform/core/Weak.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

namespace vu::tamble::containers::activities::karaoke {

KaraokeController::KaraokeController()
    : textsController(std::make_shared<controllers::KaraokeTextsController>()),
      imagesController(std::make_shared<controllers::KaraokeImagesController>()) {}

void KaraokeController::initWithComponents() {
    // A null clock makes the follower sample the page audio player's position.
    takeItemsAndFollow(nullptr);
    follower->followPagePlayer();
}

void KaraokeController::takeItemsAndFollow(PagePlayerFollower::Clock clock) {
    std::vector<std::shared_ptr<platform::DisplayObject>> texts, shapes;
    for (const auto& child : children()) {
        // Other kinds of children are passed over. Display order is kept, and picture numbers
        // depend on it.
        if (std::dynamic_pointer_cast<platform::TextField>(child)) texts.push_back(child);
        if (std::dynamic_pointer_cast<platform::Shape>(child)) shapes.push_back(child);
    }
    textsController->setItems(texts);
    imagesController->setItems(shapes);
    const auto self = sharedAs<KaraokeController>();
    follower = PagePlayerFollower::create(
        {TICK_MS, false, std::move(clock)},
        platform::guardedBy(self, [](KaraokeController& c, int time) { c.updateWithTime(time); }),
        // A pause keeps the colours and sizes; a stop clears them.
        platform::guardedBy(self, [](KaraokeController& c, PagePlayerFollower::State state) {
            // PLAYING needs nothing here, as the samples that follow set the look.
            if (state == PagePlayerFollower::State::AT_REST) c.resetLook();
        }));
}

void KaraokeController::setProps(const platform::Value& props) {
    setProps(misc::KaraokePropsDistinctor::fromValue(props));
}

void KaraokeController::setProps(misc::KaraokeItems props) {
    _props = std::move(props);
    // The full list stays in _props; the controllers receive the text items and the rest.
    auto [texts, others] = misc::KaraokePropsDistinctor::analyze(_props);
    textsController->setProps(std::move(texts));
    imagesController->setProps(std::move(others));
}

void KaraokeController::updateWithTime(int time) {
    // Each controller searches its own items, so a text piece and a picture can be active at the
    // same time.
    textsController->updateWithTime(time);
    imagesController->updateWithTime(time);
}

void KaraokeController::resetLook() {
    textsController->reset();
    imagesController->reset();
}

void KaraokeController::refresh() {
    resetLook();
    // Only the sampling ends. The listeners stay on, so the player's next start samples again.
    // Before init there is no follower yet.
    if (follower) follower->stopSampling();
}

void KaraokeController::destroy() {
    ControllerWithPH::destroy();
    // Takes the listeners off the player before the follower is dropped.
    if (follower) follower->stopFollowing();
    follower.reset();
}

}  // namespace vu::tamble::containers::activities::karaoke
