#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/display/components/buttons/SolutionButton.hpp"
#include "vu/tamble/interfaces/IExerciseDelegate.hpp"
#include "vu/tamble/interfaces/ISolvable.hpp"

namespace vu::tamble::containers::exercises {

// The common base of the judged exercises. Its items are its direct children that can be solved; its
// tick is its first SolutionButton child, kept down while every item is solved. Pressing the tick down
// shows the solution, pressing it up clears the exercise (the subclass's work first, then every sound but
// the page audio stops). It plays "correct.mp3" and "wrong.mp3" unless muted, and an optional completion
// sound; it can stay hidden until the page audio player first starts.
class TambleExercise : public orvo::vellix::display::components::ControllerWithPH,
                       public virtual interfaces::IExerciseDelegate {
public:
    static constexpr const char* CORRECT_SOUND = "correct.mp3";
    static constexpr const char* WRONG_SOUND = "wrong.mp3";

    void setIsMute(bool value) { _isMute = value; }
    void setIsAudioPlayerDependent(bool value) { _isAudioPlayerDependent = value; }
    void setSoundOnComplete(std::string value) { _soundOnComplete = std::move(value); }

    bool solvableUpdated(interfaces::ISolvable& item) override;

    void activate() override;
    void deactivate() override;
    void refresh() override;
    void destroy() override;

    const std::shared_ptr<display::components::buttons::SolutionButton>& getSolutionButton() const {
        return solutionButton;
    }

protected:
    void initWithComponents() override;
    virtual void showExerciseSolution();
    virtual void hideExerciseSolution();
    virtual void playSound(bool correct = true);
    virtual void playCompletionSound();

    // How many entries a settings list has against the children it describes: when it is short, the
    // children past its end get none and the fault is logged once. Returns how many children to set up.
    size_t guardList(const std::string& listName, size_t entries, size_t children) const;
    // An item left out for want of settings: it takes no taps and no longer counts for the solution.
    void leaveOut(const std::shared_ptr<interfaces::ISolvable>& item);

    std::shared_ptr<display::components::buttons::SolutionButton> solutionButton;
    std::vector<std::shared_ptr<interfaces::ISolvable>> solvables;
    bool _isMute = false;
    bool _isAudioPlayerDependent = false;
    std::string _soundOnComplete;

private:
    void solutionPressed(platform::Event& event);
    void playerStarted(platform::Event& event);
    void stopFollowingPlayer();
    void setButtonState(const std::shared_ptr<orvo::enum_::states::ButtonState>& state);

    std::weak_ptr<orvo::display::core::CoreMC> _player;  // while it waits for the page audio
};

}  // namespace vu::tamble::containers::exercises
