/*
 * Flips a text panel into view and out again with tweens. It begins transparent and turned away;
 * activate brings it in, and a release calls deactivate, whose tween ends in the COMPLETE event
 * that Game waits for.
 */
#include "vu/tamble/containers/games/InfoButton.hpp"

#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games {

using platform::Easing;
using platform::Tween;

InfoButton::InfoButton() {
    // Stays null when the panel has no text child, and setLabel then does nothing.
    field = getFirstChildOfType<platform::TextField>();
    setAlpha(0);
    setRotationX(TURNED_AWAY);
}

void InfoButton::setLabel(const std::string& text) {
    if (!field) return;
    field->setText(text);
    // Measured after the text is set. A text 100 high gives a field 120 high at y -60, so its
    // middle lies on 0.
    const double height = field->textHeight() * 1.2;
    field->setHeight(height);
    field->setY(-height / 2);
}

void InfoButton::activate() {
    CoreButton::activate();
    setAlpha(1);
    Tween::to(sharedAs<platform::DisplayObject>(), FLIP_IN_SECONDS,
              {{"rotationX", 0}}, {.ease = Easing::elasticOut});
}

void InfoButton::deactivate() {
    CoreButton::deactivate();
    Tween::to(sharedAs<platform::DisplayObject>(), FLIP_OUT_SECONDS, {{"rotationX", 80}, {"alpha", 0}},
              {.ease = Easing::backIn,
               .onComplete = platform::guardedBy(sharedAs<InfoButton>(), [](InfoButton& self) {
                   // Sent only when the flip is over, so a listener can remove the panel without
                   // cutting it short.
                   self.dispatchEvent(platform::Event(platform::Event::COMPLETE));
               })});
}

void InfoButton::setState(const std::shared_ptr<ButtonState>&) {}

void InfoButton::mouseReleased(platform::Event& event) {
    CoreButton::mouseReleased(event);
    deactivate();
}

void InfoButton::destroy() {
    field.reset();
    CoreButton::destroy();
}

}  // namespace vu::tamble::containers::games
