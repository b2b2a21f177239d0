/*
 * Walks a figure along a route by chaining tweens. moveToNode fetches the route and calls nextLeg,
 * whose tween calls it again on completion until the route is empty and arrive sends COMPLETE. A
 * per-frame listener scales the figure by its height for as long as the walk lasts.
 */
#include "vu/tamble/containers/games/mazegame/MazePlayer.hpp"

#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/mazegame/misc/MazePathfinder.hpp"

namespace vu::tamble::containers::games::mazegame {

using misc::Direction;
using misc::MazePathfinder;
using platform::Tween;

MazePlayer::MazePlayer() {
    setDirection(Direction::DOWN());
    stopWalking();
    setVisible(false);
}

void MazePlayer::initWithStage(platform::Event* event) {
    ComponentWithPH::initWithStage(event);
    defaultY = y();
}

void MazePlayer::initAtNode(const std::shared_ptr<interfaces::INode>& node) {
    if (!node) return;
    currentNode = node;
    setX(node->position().x);
    setY(node->position().y);
    setVisible(true);
}

void MazePlayer::setDirection(const std::shared_ptr<Direction>& direction) {
    if (!direction) return;
    _direction = direction;
    gotoAndStop(direction->value);
}

void MazePlayer::stopWalking() {
    // gotoAndStop halts the player's own timeline, not the clip nested in the frame. The clip is
    // looked up anew because each direction has its own, so this has to follow setDirection.
    if (auto walk = getFirstChildOfType<platform::TimelineClip>()) walk->stop();
}

void MazePlayer::moveToNode(const std::shared_ptr<interfaces::INode>& node) {
    if (_isMoving) return;
    _isMoving = true;
    route = MazePathfinder::getRoute(currentNode, node);
    addEventListener(platform::Event::ENTER_FRAME, sharedAs<MazePlayer>(), &MazePlayer::scaleForDepth);
    nextLeg();
}

void MazePlayer::nextLeg() {
    if (route.empty()) {
        arrive();
        return;
    }
    auto next = route.front();
    route.erase(route.begin());
    // A leg of 500 pixels takes 500 / 250 = 2 seconds. Without a current node the player jumps
    // there in no time.
    const double seconds = currentNode ? MazePathfinder::getDistance(*currentNode, *next) / SPEED : 0;
    if (currentNode) setDirection(MazePathfinder::getDirection(*currentNode, *next));
    // Advanced before the tween ends, so the next leg measures its distance and direction from
    // this node.
    currentNode = next;
    Tween::to(sharedAs<platform::DisplayObject>(), seconds, {{"x", next->position().x}, {"y", next->position().y}},
              {.ease = platform::Easing::linear,
               .onComplete = platform::guardedBy(sharedAs<MazePlayer>(), [](MazePlayer& self) { self.nextLeg(); })});
}

void MazePlayer::arrive() {
    removeEventListener(platform::Event::ENTER_FRAME, this);
    setDirection(Direction::DOWN());
    stopWalking();
    // Cleared before the event goes out, so a COMPLETE listener can start another walk at once.
    _isMoving = false;
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void MazePlayer::scaleForDepth(platform::Event&) {
    // Standing 100 pixels below defaultY gives 1 + 100 * 0.001 = 1.1, and 100 above gives 0.9.
    const double scale = 1 + (y() - defaultY) * DEPTH_SCALE;
    setScaleX(scale);
    setScaleY(scale);
}

void MazePlayer::reset() {
    removeEventListener(platform::Event::ENTER_FRAME, this);
    setScaleX(1);
    setScaleY(1);
    setDirection(Direction::DOWN());
    stopWalking();
    _isMoving = false;
    route.clear();
    Tween::killAll();
}

void MazePlayer::destroy() {
    Tween::killAll();
    route.clear();
    currentNode.reset();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::mazegame
