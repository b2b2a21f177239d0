/*
 * Tells each choice of a row whether it is right and which sound it has, then judges the picks.
 * Settings and children may arrive in either order: both paths end in assign, which waits until it
 * has the two. A click leads to picked, which updates the choice, then the row's solved state, and
 * reports last, because the exercise reads the selected choice while it handles the report. solve
 * and reset change the row without a report.
 */
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceSentence.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/ValueType.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

using orvo::display::components::buttons::events::ButtonEvent;

void MChoiceSentence::setSettings(const platform::Record& settings) {
    // Filling the optional is what marks the settings as arrived; assign tests it and not the
    // length of the list.
    correctChoices = platform::ValueConvert<std::vector<int>>::from(
        settings.has("correctChoices") ? settings.get("correctChoices") : platform::Value());
    correctSounds = platform::ValueConvert<std::vector<std::string>>::from(
        settings.has("correctSounds") ? settings.get("correctSounds") : platform::Value());
    assign();
}

void MChoiceSentence::initWithComponents() {
    choices.clear();
    collectChildrenToVector(choices);
    for (const auto& choice : choices) {
        // The choice holds this listener, so a strong pointer to the choice would keep it alive
        // through itself; the row is held weakly for the same reason.
        std::weak_ptr<MChoice> weakChoice = choice;
        std::weak_ptr<MChoiceSentence> weakRow = sharedAs<MChoiceSentence>();
        choice->addEventListener(
            ButtonEvent::CLICKED,
            [weakChoice, weakRow](platform::Event&) {
                auto row = weakRow.lock();
                auto picked = weakChoice.lock();
                if (row && picked) row->picked(picked);
            },
            this);
    }
    _hasChoices = true;
    assign();
}

bool MChoiceSentence::isCorrectNumber(int number) const {
    // Numbers that match no choice, or come twice, have no effect here.
    return correctChoices &&
           std::find(correctChoices->begin(), correctChoices->end(), number) != correctChoices->end();
}

void MChoiceSentence::assign() {
    // Whichever of the settings and the choices comes last does it.
    if (!_hasChoices || !correctChoices) return;
    // Sounds are used up by right choices alone, in display order. With correctChoices 4, 2 and
    // sounds "a", "b", choice 2 gets "a" and choice 4 gets "b". With just "a", choice 4 stays
    // without a sound and one error is logged.
    size_t nextSound = 0;
    bool shortOfSounds = false;
    for (size_t k = 0; k < choices.size(); ++k) {
        const auto& choice = choices[k];
        choice->isCorrect = isCorrectNumber(static_cast<int>(k + 1));
        // New settings can run this again, so an old sound must not survive on a choice that is no
        // longer right.
        choice->sound.clear();
        if (!choice->isCorrect || correctSounds.empty()) continue;
        if (nextSound < correctSounds.size())
            choice->sound = correctSounds[nextSound++];
        else
            shortOfSounds = true;
    }
    if (shortOfSounds)
        platform::Log::error("MChoiceSentence " + name() + ": correctSounds has " +
                             std::to_string(correctSounds.size()) +
                             " entries, fewer than its right choices; the others have no sound");
}

void MChoiceSentence::picked(const std::shared_ptr<MChoice>& choice) {
    selectedChoice = choice;
    // Comes before the test below, which reads the isSolved mark set here.
    choice->indicateChoice();
    // With 1 and 3 right, picking 1 leaves the row open and picking 3 then solves it. Wrong
    // choices do not count.
    _isSolved = std::all_of(choices.begin(), choices.end(),
                            [](const auto& c) { return !c->isCorrect || c->isSolved; });
    // The others lose their glow and its timers but keep their marks, so one choice glows at a
    // time.
    for (const auto& other : choices)
        if (other != choice) other->reset();
    if (_isSolved) deactivate();
    if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void MChoiceSentence::solve() {
    deactivate();
    // Marks are set directly, so nothing glows and selectedChoice and _isSolved keep their values.
    for (const auto& choice : choices) choice->setView(choice->isCorrect);
}

void MChoiceSentence::reset() {
    for (const auto& choice : choices) {
        choice->reset();
        choice->setView(false);
        // Needed because a right choice locks itself when picked and a solved row locks them all.
        choice->activate();
    }
    // The base version is enough, as the loop has already armed the choices.
    CoreMC::activate();
    _isSolved = false;
    selectedChoice.reset();
}

void MChoiceSentence::activate() {
    CoreMC::activate();
    for (const auto& choice : choices) choice->activate();
}

void MChoiceSentence::deactivate() {
    CoreMC::deactivate();
    for (const auto& choice : choices) choice->deactivate();
}

void MChoiceSentence::refresh() {
    ControllerWithPH::refresh();
    CoreMC::activate();
    selectedChoice.reset();
    _isSolved = false;
}

void MChoiceSentence::destroy() {
    selectedChoice.reset();
    choices.clear();
    ControllerWithPH::destroy();
}

std::string MChoiceSentence::selectedChoiceSound() const {
    // Without a pick the result is empty, which the exercise treats as no sound of its own.
    return selectedChoice ? selectedChoice->sound : std::string();
}

bool MChoiceSentence::selectedChoiceIsCorrect() const {
    return selectedChoice && selectedChoice->isCorrect;
}

}  // namespace vu::tamble::containers::exercises::multiplechoice
