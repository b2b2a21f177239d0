/*
 * Runs what the judged exercises have in common: it gathers the solvable children, makes itself
 * their delegate and keeps the solution button in step with them. An item reports a change through
 * solvableUpdated, which checks the whole list and sets the button; a press on the button goes the
 * other way, through solutionPressed to the show or hide method that subclasses extend. solvables
 * and solutionButton are filled in initWithComponents and emptied in destroy, and the code between
 * copes with a missing button.
 */
#include "vu/tamble/containers/exercises/TambleExercise.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::exercises {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::enum_::states::ButtonState;
using orvo::events::MediaPlayerEvent;
using orvo::vellix::utils::AudioManager;

void TambleExercise::initWithComponents() {
    solvables.clear();
    collectChildrenToVector(solvables);
    const auto self = sharedAs<interfaces::IExerciseDelegate>();
    for (const auto& item : solvables) item->setDelegate(self);

    solutionButton = getFirstChildOfType<display::components::buttons::SolutionButton>();
    if (solutionButton)
        solutionButton->addEventListener(ButtonEvent::PRESSED, sharedAs<TambleExercise>(),
                                         &TambleExercise::solutionPressed);

    if (_isAudioPlayerDependent) {
        setVisible(false);
        // The cast gives null when there is no player or it is not a CoreMC, and then no listener
        // is added.
        auto player =
            std::dynamic_pointer_cast<orvo::display::core::CoreMC>(AudioManager::audioPlayer.lock());
        // The player keeps one listener per type: when someone else already follows it, this exercise
        // would never hear the start, so it is not counted as listening.
        if (player && !player->hasListenerRecord(MediaPlayerEvent::STARTED_PLAYING)) {
            player->addEventListener(MediaPlayerEvent::STARTED_PLAYING, sharedAs<TambleExercise>(),
                                     &TambleExercise::playerStarted);
            _player = player;
        }
    }
}

void TambleExercise::playerStarted(platform::Event&) {
    // Listening ends at the first start, so later starts of the player do not touch the
    // visibility.
    stopFollowingPlayer();
    setVisible(true);
}

// Called from playerStarted and again from destroy; once _player is reset, a further call finds
// nothing to remove.
void TambleExercise::stopFollowingPlayer() {
    if (auto player = _player.lock()) player->removeEventListener(MediaPlayerEvent::STARTED_PLAYING, this);
    _player.reset();
}

void TambleExercise::solutionPressed(platform::Event&) {
    // The toggle has flipped already when it reports the press.
    if (solutionButton && solutionButton->state() == ButtonState::DOWN)
        showExerciseSolution();
    else
        hideExerciseSolution();
}

// The item that changed is not looked at: the list is checked afresh, up to the first unsolved
// item. With three items and the second unsolved, the check ends there, the button goes up and the
// result is false. Without a solution button the result is false even when all items are solved,
// so subclasses that act on true do nothing then.
bool TambleExercise::solvableUpdated(interfaces::ISolvable&) {
    if (!solutionButton) return false;
    bool solved = true;
    for (const auto& item : solvables)
        if (!item->isSolved()) {
            solved = false;
            break;
        }
    setButtonState(solved ? ButtonState::DOWN : ButtonState::UP);
    return solved;
}

void TambleExercise::setButtonState(const std::shared_ptr<ButtonState>& state) {
    if (solutionButton) solutionButton->setState(state);
}

// Subclasses put the solution on screen first and then call this to silence what is playing.
void TambleExercise::showExerciseSolution() {
    AudioManager::stopAll(true);
}

void TambleExercise::hideExerciseSolution() {
    AudioManager::stopAll(true);
}

void TambleExercise::playSound(bool correct) {
    if (_isMute) return;
    AudioManager::loadSound(correct ? CORRECT_SOUND : WRONG_SOUND, true, true, true);
}

// The mute flag is not consulted for the completion sound itself, only by playSound for the sound
// that follows.
void TambleExercise::playCompletionSound() {
    // "correct.mp3" follows only a completion sound that plays to its end.
    AudioManager::loadSound(
        _soundOnComplete, true, true, false, false,
        platform::guardedBy(sharedAs<TambleExercise>(), [](TambleExercise& self) { self.playSound(true); }));
}

// Callers loop up to the returned count, so it never exceeds either size. With 3 entries for 5
// children it logs and returns 3; with 7 entries for 5 children it returns 5 and logs nothing.
size_t TambleExercise::guardList(const std::string& listName, size_t entries, size_t children) const {
    if (entries >= children) return children;
    platform::Log::error(qualifiedClassName() + " " + name() + ": " + listName + " has " +
                         std::to_string(entries) + " entries for " + std::to_string(children) +
                         " children; the children past its end are left out");
    return entries;
}

// Pass a separate handle, not a reference to an element of solvables: the erase moves or destroys
// the elements, and item is still used after it.
void TambleExercise::leaveOut(const std::shared_ptr<interfaces::ISolvable>& item) {
    solvables.erase(std::remove(solvables.begin(), solvables.end(), item), solvables.end());
    // Without a delegate the item no longer reports its changes to this exercise.
    item->setDelegate(nullptr);
    if (auto clip = std::dynamic_pointer_cast<orvo::interfaces::ICoreMC>(item)) clip->deactivate();
}

void TambleExercise::activate() {
    CoreMC::activate();
    for (const auto& item : solvables)
        if (auto clip = std::dynamic_pointer_cast<orvo::interfaces::ICoreMC>(item)) clip->activate();
    setButtonState(ButtonState::UP);
}

void TambleExercise::deactivate() {
    CoreMC::deactivate();
    for (const auto& item : solvables)
        if (auto clip = std::dynamic_pointer_cast<orvo::interfaces::ICoreMC>(item)) clip->deactivate();
    setButtonState(ButtonState::DISABLED);
}

void TambleExercise::refresh() {
    ControllerWithPH::refresh();
    AudioManager::stop(CORRECT_SOUND, true);
    AudioManager::stop(WRONG_SOUND, true);
    setButtonState(ButtonState::UP);
    // The completion sound is optional, so there may be no name to stop.
    if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete);
}

void TambleExercise::destroy() {
    // The player is not owned here and may outlive the exercise, so the listener is taken off
    // first.
    stopFollowingPlayer();
    AudioManager::stop(CORRECT_SOUND, true);
    AudioManager::stop(WRONG_SOUND, true);
    if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete);
    solvables.clear();
    solutionButton.reset();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::exercises
