/*
 * Pairs answers and slots with their settings, then runs a choice in two taps. answerClicked
 * remembers the selected answer in activeAnswer; slotClicked tests it against the slot and, on a
 * match, has place bind a copy there. solvableUpdated and showExerciseSolution build on the base
 * class: the first locks answers and slots once all is solved, the second fills the open slots
 * through the same place method.
 */
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::exercises::tap {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;

namespace {

// A "btnClicked" listener that hands the sender to the exercise, while both live.
template <class Item>
platform::Listener forward(const std::shared_ptr<TapTap>& exercise, const std::shared_ptr<Item>& item,
                           void (*handler)(TapTap&, const std::shared_ptr<Item>&)) {
    // A strong pointer to the item, held by a listener stored on that item, would keep the item
    // alive by itself. The weak ones are locked only for the length of the call, and the handler
    // is skipped if either object is gone.
    return [weakExercise = std::weak_ptr<TapTap>(exercise), weakItem = std::weak_ptr<Item>(item),
            handler](platform::Event&) {
        auto self = weakExercise.lock();
        auto sender = weakItem.lock();
        if (self && sender) handler(*self, sender);
    };
}

}  // namespace

// Built anew on each call, in the order of `solvables`. That order decides which settings entry a
// slot gets, and solvables of other types are skipped without taking an index.
std::vector<std::shared_ptr<TapSlot>> TapTap::slots() const {
    std::vector<std::shared_ptr<TapSlot>> out;
    for (const auto& item : solvables)
        if (auto slot = std::dynamic_pointer_cast<TapSlot>(item)) out.push_back(slot);
    return out;
}

void TapTap::initWithComponents() {
    TambleExercise::initWithComponents();
    const auto self = sharedAs<TapTap>();
    std::vector<std::shared_ptr<TapAnswer>> found;
    collectChildrenToVector(found);
    answers.clear();
    // This count bounds the indexes into both `found` and _answersSettings, so it must not exceed
    // either size. Answers past it are deactivated and stay out of `answers`, which also keeps
    // them out of the shown solution.
    const size_t answerCount = guardList("answersSettings", _answersSettings.size(), found.size());
    for (size_t k = 0; k < answerCount; ++k) {
        const auto& answer = found[k];
        answers.push_back(answer);
        answer->addEventListener(
            ButtonEvent::CLICKED,
            forward<TapAnswer>(self, answer,
                               [](TapTap& t, const std::shared_ptr<TapAnswer>& a) { t.answerClicked(a); }),
            this);
        answer->setSettings(_answersSettings[k]);
    }
    for (size_t k = answerCount; k < found.size(); ++k) found[k]->deactivate();
    const auto all = slots();
    const size_t slotCount = guardList("slotsSettings", _slotsSettings.size(), all.size());
    for (size_t i = 0; i < slotCount; ++i) {
        const auto& slot = all[i];
        slot->addEventListener(
            ButtonEvent::CLICKED,
            forward<TapSlot>(self, slot,
                             [](TapTap& t, const std::shared_ptr<TapSlot>& s) { t.slotClicked(s); }),
            this);
        slot->setSettings(_slotsSettings[i]);
    }
    for (size_t i = slotCount; i < all.size(); ++i) leaveOut(all[i]);
}

void TapTap::answerClicked(const std::shared_ptr<TapAnswer>& answer) {
    // The answer has toggled itself already.
    forgetActiveAnswer();
    // Tapping A and then B deselects A and makes B active. Tapping A twice leaves none active,
    // because the second tap has already switched A off.
    if (answer->isSelected()) activeAnswer = answer;
}

void TapTap::forgetActiveAnswer() {
    if (activeAnswer) activeAnswer->deselect();
    activeAnswer.reset();
}

bool TapTap::slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const {
    return slot.hasID(answer.id);
}

void TapTap::slotClicked(const std::shared_ptr<TapSlot>& slot) {
    if (!activeAnswer) return;
    if (!slotMatchesWithAnswer(*slot, *activeAnswer)) {
        playSound(false);
        return;
    }
    // Binding must come before slot->sound(), since a slot with a list of ids finds its sound
    // through the answer it holds. forgetActiveAnswer must come after, because place takes
    // activeAnswer by reference and would see it emptied.
    place(slot, activeAnswer);
    forgetActiveAnswer();
    const std::string sound = slot->sound();
    if (sound.empty()) {
        playSound(true);
        return;
    }
    AudioManager::loadSound(
        sound, true, true, false, false,
        platform::guardedBy(sharedAs<TapTap>(), [](TapTap& self) { self.playSound(true); }));
}

void TapTap::place(const std::shared_ptr<TapSlot>& slot, const std::shared_ptr<TapAnswer>& answer) {
    auto copy = answer->getClone();
    if (!copy) return;
    // The copy starts where the answer stands. Positions are passed on without conversion, so the
    // answer, the slot and the copy are taken to share one coordinate space.
    copy->setX(answer->x());
    copy->setY(answer->y());
    addChild(copy);
    // Judged at the start of the glide, not at its end.
    slot->bindWithAnswer(answer, copy);
    platform::Tween::to(copy, GLIDE_SECONDS, {{"x", slot->x()}, {"y", slot->y()}});
}

void TapTap::disableOrphans() {
    for (const auto& answer : answers)
        if (answer->isOrphan) answer->disable();
    for (const auto& slot : slots())
        if (slot->isOrphan) slot->disable();
}

bool TapTap::solvableUpdated(interfaces::ISolvable& item) {
    const bool solved = TambleExercise::solvableUpdated(item);
    // Nothing is disabled here while the exercise is still open, so answers with hasMultiClones
    // can go on serving further slots until then.
    if (solved) {
        disableOrphans();
        for (const auto& answer : answers)
            if (answer->hasMultiClones) answer->disable();
    }
    return solved;
}

void TapTap::showExerciseSolution() {
    forgetActiveAnswer();
    // Orphans are disabled before the search because it passes over disabled answers, so an orphan
    // is not offered to a slot.
    disableOrphans();
    for (const auto& slot : slots()) {
        if (slot->isSolved() || slot->isOrphan) continue;
        // The first enabled match in the order of `answers` wins. isDisabled is asked afresh for
        // each slot, as an earlier place call may have changed the answer's state.
        for (const auto& answer : answers)
            if (!answer->isDisabled() && slotMatchesWithAnswer(*slot, *answer)) {
                place(slot, answer);
                break;
            }
    }
    TambleExercise::showExerciseSolution();
}

void TapTap::hideExerciseSolution() {
    // TapSlot::enable also gives back the held copy, so this empties every slot, including those
    // the child filled. Slots go first so that the copies are back before the answers are enabled.
    for (const auto& slot : slots()) slot->enable();
    for (const auto& answer : answers) answer->enable();
    activeAnswer.reset();
    TambleExercise::hideExerciseSolution();
}

void TapTap::refresh() {
    TambleExercise::refresh();
    activeAnswer.reset();
}

void TapTap::destroy() {
    answers.clear();
    activeAnswer.reset();
    // Every glide stops at once, and with it whatever else the tweening facility runs.
    platform::Tween::killAll();
    TambleExercise::destroy();
}

}  // namespace vu::tamble::containers::exercises::tap
