/*
 * Ties the iguana's animation to the flight of its letter, and lets the dog's nested clips play
 * along with the dog. A drop leaves a landing callback that stops the iguana; a later jump sets no
 * callback of its own and relies on that one.
 */
#include "vu/tamble/containers/games/wheelgame/Iguana.hpp"

#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::games::wheelgame {

void Iguana::initWithStage(platform::Event* event) {
    AnimatingMC::initWithStage(event);
    letter = getFirstChildOfType<BouncingLetter>();
    initWithComponents();
}

void Iguana::dropLetter(const std::shared_ptr<misc::LetterType>& type) {
    playAnimation();
    if (!letter) return;
    // A drop or jump still under way is stopped first, so it can't move the new letter.
    letter->reset();
    letter->setLetter(type);
    letter->bounce(platform::guardedBy(sharedAs<Iguana>(), [](Iguana& self) { self.stopAnimation(); }));
}

void Iguana::letterJump() {
    playAnimation();
    if (letter) letter->jump();
}

void Iguana::reset() {
    AnimatingMC::reset();
    if (letter) letter->reset();
}

void Iguana::destroy() {
    // This lets go of the pointer; it does not call the letter's own reset.
    letter.reset();
    AnimatingMC::destroy();
}

void DogJuggler::initWithStage(platform::Event* event) {
    AnimatingMC::initWithStage(event);
    initWithComponents();
}

void DogJuggler::playAnimation(bool loop) {
    AnimatingMC::playAnimation(loop);
    playAllClips();
}

}  // namespace vu::tamble::containers::games::wheelgame
