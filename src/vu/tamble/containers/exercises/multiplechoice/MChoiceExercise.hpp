#pragma once

#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceSentence.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

// Rows of pictures in which the child taps the right ones. Entry i of `settings` belongs to the i-th row.
// Each pick is answered by one sound sequence: the completion sound when the pick solves the exercise
// and there is one; else a right choice's own sound, then "correct.mp3"; else "correct.mp3" or
// "wrong.mp3".
class MChoiceExercise : public TambleExercise {
public:
    void setSettings(std::vector<platform::Record> settings) { _settings = std::move(settings); }

    bool solvableUpdated(interfaces::ISolvable& item) override;

    std::vector<std::shared_ptr<MChoiceSentence>> rows() const;

protected:
    void initWithComponents() override;
    void showExerciseSolution() override;
    void hideExerciseSolution() override;

private:
    std::vector<platform::Record> _settings;
};

}  // namespace vu::tamble::containers::exercises::multiplechoice
