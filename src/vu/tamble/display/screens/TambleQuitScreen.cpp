#include "vu/tamble/display/screens/TambleQuitScreen.hpp"

#include <memory>

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::display::screens {

namespace {

// The screen's own identity as a listener of its fade, apart from the one the base adds for "no".
const char fadeListenerKey = 0;

}  // namespace

TambleQuitScreen::TambleQuitScreen() {
    auto fade = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>());
    animation = fade;
    setAlpha(0);
    setPointerEnabled(false);
    fade->addEventListener(
        platform::Event::COMPLETE,
        [weak = weakAs<TambleQuitScreen>()](platform::Event&) {
            if (auto self = weak.lock()) self->fadeEnded();
        },
        false, 0, &fadeListenerKey);
}

void TambleQuitScreen::animationInit() {
    _hiding = false;
    setPointerEnabled(false);
    QuitScreen::animationInit();
    platform::Tween::afterKillAll(sharedAs<platform::DisplayObject>(), [weak = weakAs<TambleQuitScreen>()] {
        if (auto self = weak.lock()) self->standWhereStateSays();
    });
}

void TambleQuitScreen::animationTerminate() {
    _hiding = true;
    setPointerEnabled(false);
    QuitScreen::animationTerminate();
}

void TambleQuitScreen::fadeEnded() {
    if (!_hiding && alpha() >= 1) setPointerEnabled(true);
}

// Showing, it fades in again from where the stop left it; hiding, it fades out again, and the end of that
// fade takes it away as "no" asked. Once taken away it has nothing to do.
void TambleQuitScreen::standWhereStateSays() {
    if (!parent() || !animation) return;
    if (_hiding)
        animation->animateOut();
    else if (alpha() < 1)
        animation->animateIn();
}

}  // namespace vu::tamble::display::screens
