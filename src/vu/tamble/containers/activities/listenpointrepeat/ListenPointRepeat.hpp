#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/core/Scheduler.hpp"
#include "vu/tamble/containers/activities/listenpointrepeat/AnimatingItems.hpp"

namespace vu::tamble::containers::activities::listenpointrepeat {

// The letter presentation: the letters drop in one every 500 ms, the narration starts at 800 ms, and from
// its natural end a picture grows in every 3 s with its label 500 ms after it; 3 s after the last picture
// every tappable child answers taps. Until then none does. A narration cut short leaves the rest waiting
// until a refresh, which starts the whole timetable again.
class ListenPointRepeat : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr double LETTER_INTERVAL_MS = 500;
    static constexpr double NARRATION_DELAY_MS = 800;
    static constexpr double PICTURE_INTERVAL_MS = 3000;
    static constexpr double LABEL_DELAY_MS = 500;

    void setSound(std::string sound) { _sound = std::move(sound); }
    const std::string& sound() const { return _sound; }

    const std::vector<std::shared_ptr<AnimatingLetter>>& letters() const { return _letters; }
    const std::vector<std::shared_ptr<AnimatingImage>>& images() const { return _images; }
    const std::vector<std::shared_ptr<AnimatingLabel>>& labels() const { return _labels; }

    void refresh() override;
    void destroy() override;

protected:
    void initWithComponents() override;

private:
    void startPresentation();
    void startNarration();
    void soundFinished();
    void startLettersAnimation();
    void dropLetter();
    void startImageAndLabelsAnimation();
    void showImageAndLabel();
    void activateAll();
    void deactivateAll();
    // Cancels both intervals and every pending step.
    void cancelTimetable();
    platform::TimerId after(double ms, void (ListenPointRepeat::*step)());

    std::string _sound;
    std::vector<std::shared_ptr<AnimatingLetter>> _letters;
    std::vector<std::shared_ptr<AnimatingImage>> _images;
    std::vector<std::shared_ptr<AnimatingLabel>> _labels;
    // Letters and pictures keep their own interval and index, so a narration shorter than the drop
    // cannot tangle the two.
    size_t _letterIndex = 0;
    size_t _imageIndex = 0;
    platform::TimerId _letterInterval = 0;
    platform::TimerId _imageInterval = 0;
    std::vector<platform::TimerId> _pending;
};

}  // namespace vu::tamble::containers::activities::listenpointrepeat
