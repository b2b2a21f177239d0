#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"

namespace vu::tamble::containers::exercises::tap {

// Tap an answer, then the slot where it belongs: a copy of its picture glides there in 0.4 s, the slot's
// sound plays and then "correct.mp3". A slot that does not take the answer says "wrong.mp3" and the answer
// stays selected. Entry k of `answersSettings` is the k-th answer's, entry i of `slotsSettings` the i-th
// slot's.
class TapTap : public TambleExercise {
public:
    static constexpr double GLIDE_SECONDS = 0.4;

    void setAnswersSettings(std::vector<platform::Record> settings) {
        _answersSettings = std::move(settings);
    }
    void setSlotsSettings(std::vector<platform::Record> settings) { _slotsSettings = std::move(settings); }

    bool solvableUpdated(interfaces::ISolvable& item) override;
    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<TapAnswer>>& getAnswers() const { return answers; }
    std::vector<std::shared_ptr<TapSlot>> slots() const;
    const std::shared_ptr<TapAnswer>& getActiveAnswer() const { return activeAnswer; }

protected:
    void initWithComponents() override;
    void showExerciseSolution() override;
    void hideExerciseSolution() override;
    bool slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const;

    std::vector<std::shared_ptr<TapAnswer>> answers;
    std::shared_ptr<TapAnswer> activeAnswer;

private:
    void answerClicked(const std::shared_ptr<TapAnswer>& answer);
    void slotClicked(const std::shared_ptr<TapSlot>& slot);
    void place(const std::shared_ptr<TapSlot>& slot, const std::shared_ptr<TapAnswer>& answer);
    void forgetActiveAnswer();
    void disableOrphans();

    std::vector<platform::Record> _answersSettings;
    std::vector<platform::Record> _slotsSettings;
};

}  // namespace vu::tamble::containers::exercises::tap
