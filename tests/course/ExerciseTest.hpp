#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"

namespace course_test {

// A unit's Lesson 3 exercise on show, with what a test of any exercise kind asks of it.
class ExerciseTest : public CourseTest {
protected:
    using Strings = std::vector<std::string>;
    using ButtonState = orvo::enum_::states::ButtonState;

    static std::string lesson3(int unit) { return "{Unit " + std::to_string(unit) + "}/Lesson 3/Activity 1"; }

    // Opens the unit's exercise from home and lets it settle; the sounds so far are forgotten.
    template <class Exercise>
    std::shared_ptr<Exercise> openExercise(int unit) {
        startAtHome();
        if (!driver->open(movie(lesson3(unit)))) return nullptr;
        driver->settle();
        auto found = driver->findAll<Exercise>();
        if (found.size() != 1) return nullptr;
        driver->clearSounds();
        return found.front();
    }

    std::shared_ptr<ButtonState> tickState(const vu::tamble::containers::exercises::TambleExercise& e) const {
        return e.getSolutionButton() ? e.getSolutionButton()->state() : nullptr;
    }
    void tapTick(const vu::tamble::containers::exercises::TambleExercise& e) {
        driver->tap(*e.getSolutionButton());
        driver->advanceTicks(2);
    }
    // The sounds started since the last look, then forgotten.
    Strings heard() {
        auto out = driver->soundsStarted();
        driver->clearSounds();
        return out;
    }
    bool playing(const std::string& file) const {
        auto sound = orvo::vellix::utils::AudioManager::getSound(file);
        return sound && sound->isPlaying();
    }
    // Opens the bar's audio player and presses its play button: the page audio has just begun.
    void pressPagePlay() {
        driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::AUDIOPLAYER);
        driver->settle();
        auto play =
            driver->findAll<vu::tamble::display::components::audioplayer::buttons::AudioPlayerPlayButton>();
        ASSERT_EQ(play.size(), 1u);
        driver->tap(*play.front());
        driver->advanceTicks(3);
    }
    // Lets a chain of sounds play to its end.
    void listen(double ms = 6000) { driver->settle(ms); }
};

}  // namespace course_test
