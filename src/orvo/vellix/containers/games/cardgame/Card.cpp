/*
 * Turns a card in two chained half turns and reports the end by event. open and close deactivate
 * the card and start turnTo, which queues halfOpen or halfClosed and then fullyOpen or
 * fullyClosed; only there does _isOpen change. Nothing in this chain activates the card again, so
 * whoever hears OPEN or CLOSE has to.
 */
#include "orvo/vellix/containers/games/cardgame/Card.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"

namespace orvo::vellix::containers::games::cardgame {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;

void Card::mouseClick(platform::Event&) {
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    if (_isOpen) {
        close();
    } else {
        open();
    }
}

void Card::activate() {
    if (isMatched) return;
    SimpleButton::activate();
}

void Card::turnTo(double degrees, void (Card::*next)()) {
    // The next step follows 0.1 s after a 0.5 s tween starts: an opening card heads for 90
    // degrees, is sent on to 180 at 0.1 s and reports OPEN at 0.2 s.
    Tween::to(sharedAs<platform::DisplayObject>(), MID_TURN_DUR, {{"rotationY", degrees}});
    Tween::delayedCall(HALF_AFTER, platform::guardedBy(sharedAs<Card>(), [next](Card& card) { (card.*next)(); }));
}

void Card::open() {
    if (_isOpen) return;
    deactivate();
    turnTo(90, &Card::halfOpen);
}

void Card::halfOpen() {
    turnTo(180, &Card::fullyOpen);
}

void Card::fullyOpen() {
    _isOpen = true;
    platform::Event e(OPEN);
    dispatchEvent(e);
}

void Card::close() {
    if (!_isOpen) return;
    deactivate();
    turnTo(90, &Card::halfClosed);
}

void Card::halfClosed() {
    turnTo(0, &Card::fullyClosed);
}

void Card::fullyClosed() {
    _isOpen = false;
    platform::Event e(CLOSE);
    dispatchEvent(e);
}

void Card::indicateWrong() {
    isMatched = false;
}

void Card::indicateCorrect() {
    isMatched = true;
}

void Card::reset() {
    _isOpen = false;
    isMatched = false;
    setRotationY(0);
    Tween::killAll();
}

void Card::destroy() {
    Tween::killTweensOf(*this);
    SimpleButton::destroy();
}

}  // namespace orvo::vellix::containers::games::cardgame
