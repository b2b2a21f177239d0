/*
 * Runs a timed presentation of letters, narration, pictures and labels, and activates the items
 * when it is over. Letters drop on a repeating timer while the narration starts after a delay of
 * its own; the end of the narration starts the pictures, each followed by its label. Control
 * passes from step to step through timers and the sound callback. The timer ids are kept so that a
 * refresh or destroy can cancel whatever is still due.
 */
#include "vu/tamble/containers/activities/listenpointrepeat/ListenPointRepeat.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::activities::listenpointrepeat {

using display::components::animatingmc::InteractiveAnimatingMC;
using orvo::vellix::utils::AudioManager;

namespace {
platform::Scheduler& scheduler() {
    return platform::Runtime::current().scheduler();
}
}  // namespace

void ListenPointRepeat::initWithComponents() {
    _letters.clear();
    _images.clear();
    _labels.clear();
    collectChildrenToVector(_letters);
    collectChildrenToVector(_images);
    collectChildrenToVector(_labels);
    // Only logged: showImageAndLabel() checks both lists separately, so the presentation still
    // runs to its end.
    if (_labels.size() < _images.size())
        platform::Log::error("ListenPointRepeat " + name() + ": fewer labels than pictures; the extra pictures "
                             "come without a label");
    startPresentation();
}

platform::TimerId ListenPointRepeat::after(double ms, void (ListenPointRepeat::*step)()) {
    auto id = scheduler().after(ms, platform::guardedBy(sharedAs<ListenPointRepeat>(),
                                                        [step](ListenPointRepeat& self) { (self.*step)(); }));
    // Ids stay here after their step has run, until cancelTimetable() empties the list, so that
    // method also passes on ids of timers that are already over.
    _pending.push_back(id);
    return id;
}

void ListenPointRepeat::startPresentation() {
    // Items stay deactivated until activateAll() runs at the end of the timetable.
    deactivateAll();
    startLettersAnimation();
    after(NARRATION_DELAY_MS, &ListenPointRepeat::startNarration);
}

void ListenPointRepeat::startNarration() {
    AudioManager::loadSound(_sound, true, true, false, false,
                            platform::guardedBy(sharedAs<ListenPointRepeat>(),
                                                [](ListenPointRepeat& self) { self.soundFinished(); }));
}

void ListenPointRepeat::startLettersAnimation() {
    _letterIndex = 0;
    // Without letters no timer is made; the narration has its own and still starts.
    if (_letters.empty()) return;
    _letterInterval = scheduler().every(
        LETTER_INTERVAL_MS,
        platform::guardedBy(sharedAs<ListenPointRepeat>(), [](ListenPointRepeat& self) { self.dropLetter(); }));
}

void ListenPointRepeat::dropLetter() {
    if (_letterIndex < _letters.size()) _letters[_letterIndex]->animationInit();
    // With three letters the third call raises the index to 3 and ends the timer on that same
    // tick. Zero then marks that no timer runs.
    if (++_letterIndex >= _letters.size()) {
        scheduler().cancel(_letterInterval);
        _letterInterval = 0;
    }
}

void ListenPointRepeat::soundFinished() {
    startImageAndLabelsAnimation();
}

void ListenPointRepeat::startImageAndLabelsAnimation() {
    _imageIndex = 0;
    // With no pictures the labels are not shown either, and activation follows after one picture
    // interval.
    if (_images.empty()) {
        after(PICTURE_INTERVAL_MS, &ListenPointRepeat::activateAll);
        return;
    }
    // If the end of the sound is reported again, the running timer must go first: its id would be
    // overwritten and it could no longer be cancelled.
    if (_imageInterval) scheduler().cancel(_imageInterval);
    _imageInterval = scheduler().every(PICTURE_INTERVAL_MS,
                                       platform::guardedBy(sharedAs<ListenPointRepeat>(), [](ListenPointRepeat& self) {
                                           self.showImageAndLabel();
                                       }));
}

void ListenPointRepeat::showImageAndLabel() {
    const size_t k = _imageIndex;
    if (k < _images.size()) _images[k]->animationInit();
    // Labels go by the picture's index. With three pictures and five labels, the last two labels
    // never come in, because the pictures set the number of rounds.
    if (k < _labels.size()) {
        // Held weakly, so a waiting timer does not keep a label alive after the page has let go of
        // it.
        std::weak_ptr<AnimatingLabel> label = _labels[k];
        _pending.push_back(scheduler().after(
            LABEL_DELAY_MS, platform::guardedBy(sharedAs<ListenPointRepeat>(), [label](ListenPointRepeat&) {
                if (auto l = label.lock()) l->animationInit();
            })));
    }
    if (++_imageIndex >= _images.size()) {
        scheduler().cancel(_imageInterval);
        _imageInterval = 0;
        // Activation waits one more interval after the last picture, which leaves time for its
        // label.
        after(PICTURE_INTERVAL_MS, &ListenPointRepeat::activateAll);
    }
}

void ListenPointRepeat::activateAll() {
    // Goes through the direct children rather than the three lists, so an interactive item of
    // another kind is activated too.
    for (const auto& child : children())
        if (auto item = std::dynamic_pointer_cast<InteractiveAnimatingMC>(child)) item->activate();
}

void ListenPointRepeat::deactivateAll() {
    for (const auto& child : children())
        if (auto item = std::dynamic_pointer_cast<InteractiveAnimatingMC>(child)) item->deactivate();
}

void ListenPointRepeat::cancelTimetable() {
    // The scheduler is reached through the current runtime, so with no runtime left there is
    // nothing to cancel.
    if (!platform::Runtime::exists()) return;
    if (_letterInterval) scheduler().cancel(_letterInterval);
    if (_imageInterval) scheduler().cancel(_imageInterval);
    for (auto id : _pending) scheduler().cancel(id);
    _letterInterval = _imageInterval = 0;
    _pending.clear();
}

void ListenPointRepeat::refresh() {
    ControllerWithPH::refresh();
    // Must come before the restart: startLettersAnimation() overwrites the letter timer's id
    // without cancelling it, and old steps would run into the new presentation.
    cancelTimetable();
    _letterIndex = _imageIndex = 0;
    AudioManager::stop(_sound);
    startPresentation();
}

void ListenPointRepeat::destroy() {
    // Timers and sound are stopped before the lists are emptied and the base class is torn down,
    // so no timed step is left to run on a half-dismantled page.
    cancelTimetable();
    AudioManager::stop(_sound);
    _letters.clear();
    _images.clear();
    _labels.clear();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::listenpointrepeat
