#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/core/Value.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoice.hpp"
#include "vu/tamble/interfaces/ISolvable.hpp"

namespace vu::tamble::containers::exercises::multiplechoice {

// One row of choices. Its settings name the right choices by their 1-based numbers in display order and
// may give each right choice, in the same order, its own sound. The row is solved once every right choice
// is marked; it then locks, and it reports every pick to its exercise.
class MChoiceSentence : public orvo::vellix::display::components::ControllerWithPH,
                        public virtual interfaces::ISolvable {
public:
    // Fields `correctChoices` (list of int) and optional `correctSounds` (list of text).
    void setSettings(const platform::Record& settings);

    bool isSolved() const override { return _isSolved; }
    void setDelegate(const std::shared_ptr<interfaces::IExerciseDelegate>& delegate) override {
        _delegate = delegate;
    }

    // Locks the row and marks exactly its right choices.
    void solve();
    // Every choice plain, without glow and pickable; no pick, not solved.
    void reset();
    void activate() override;
    void deactivate() override;
    void refresh() override;
    void destroy() override;

    std::string selectedChoiceSound() const;
    bool selectedChoiceIsCorrect() const;
    const std::vector<std::shared_ptr<MChoice>>& getChoices() const { return choices; }

protected:
    void initWithComponents() override;

private:
    void assign();
    void picked(const std::shared_ptr<MChoice>& choice);
    bool isCorrectNumber(int number) const;

    std::vector<std::shared_ptr<MChoice>> choices;
    std::optional<std::vector<int>> correctChoices;  // none until the settings arrive
    std::vector<std::string> correctSounds;
    std::shared_ptr<MChoice> selectedChoice;
    bool _isSolved = false;
    bool _hasChoices = false;
    std::weak_ptr<interfaces::IExerciseDelegate> _delegate;
};

}  // namespace vu::tamble::containers::exercises::multiplechoice
