/*
 * Deals the settings out to the rows and answers each reported pick with sound. A pick passes from
 * the choice to its row, which reports to solvableUpdated; that asks the row for its last pick and
 * chooses the sound. The solution is shown and hidden through the rows' solve and reset, which do
 * not report, so no pick is answered then.
 */
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

using orvo::vellix::utils::AudioManager;

// Built anew on each call in the order of solvables. Other kinds of solvable are skipped, so the
// settings index counts rows alone.
std::vector<std::shared_ptr<MChoiceSentence>> MChoiceExercise::rows() const {
    std::vector<std::shared_ptr<MChoiceSentence>> out;
    for (const auto& item : solvables)
        if (auto row = std::dynamic_pointer_cast<MChoiceSentence>(item)) out.push_back(row);
    return out;
}

void MChoiceExercise::initWithComponents() {
    TambleExercise::initWithComponents();
    const auto all = rows();
    // n indexes both lists below, so it must not exceed the size of either. Rows from n on have no
    // settings and are left out.
    const size_t n = guardList("settings", _settings.size(), all.size());
    for (size_t i = 0; i < n; ++i) all[i]->setSettings(_settings[i]);
    for (size_t i = n; i < all.size(); ++i) leaveOut(all[i]);
}

bool MChoiceExercise::solvableUpdated(interfaces::ISolvable& item) {
    const bool solved = TambleExercise::solvableUpdated(item);
    auto* row = dynamic_cast<MChoiceSentence*>(&item);
    const bool right = row && row->selectedChoiceIsCorrect();
    const std::string sound = row ? row->selectedChoiceSound() : std::string();
    if (solved && !_soundOnComplete.empty()) {
        playCompletionSound();
    } else if (right && !sound.empty()) {
        // The verdict sound is passed as a callback; calling playSound here would start it without
        // waiting for the choice's own sound.
        AudioManager::loadSound(sound, true, true, false, false,
                                platform::guardedBy(sharedAs<MChoiceExercise>(),
                                                    [](MChoiceExercise& self) { self.playSound(true); }));
    } else {
        playSound(right);
    }
    return solved;
}

void MChoiceExercise::showExerciseSolution() {
    for (const auto& row : rows()) row->solve();
    TambleExercise::showExerciseSolution();
}

void MChoiceExercise::hideExerciseSolution() {
    for (const auto& row : rows()) row->reset();
    TambleExercise::hideExerciseSolution();
}

}  // namespace vu::tamble::containers::exercises::multiplechoice
