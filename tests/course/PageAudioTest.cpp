#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "course/CourseTest.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using platform::Mixer;

constexpr int H = ButtonBarButtons::HOME, R = ButtonBarButtons::REFRESH, BACK = ButtonBarButtons::BACK,
              PREV_PAGE = ButtonBarButtons::INT_PREV, NEXT_PAGE = ButtonBarButtons::INT_NEXT,
              AUDIO = ButtonBarButtons::AUDIOPLAYER;

// Two-page movies beside the course's home: "{Audio Pages}" has a sound for page 1 only, "{Pages}" none.
class PageAudio : public OnFixtures<CourseTest> {
protected:
    // A sound of the page, as a component would play it.
    void playLocal(const std::string& file) {
        driver->clearSounds();
        orvo::vellix::utils::AudioManager::loadSound(file);
        driver->settle(200);
        ASSERT_EQ(driver->soundsStarted(), std::vector<std::string>{file});
    }
};

TEST_F(PageAudio, ThePlayerFollowsThePagesThatHaveASound) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Audio Pages}")));
    driver->settle();
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, BACK, R, NEXT_PAGE, AUDIO}));
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->source(), "page.mp3");
    // The bar's button brings the player up; its play button starts the page's sound.
    driver->tapBarButton(AUDIO);
    driver->settle();
    ASSERT_TRUE(CourseDriver::isShown(*player()));
    auto play =
        driver->findAll<vu::tamble::display::components::audioplayer::buttons::AudioPlayerPlayButton>();
    ASSERT_EQ(play.size(), 1u);
    driver->tap(*play.front());
    driver->settle(200);
    EXPECT_EQ(driver->soundsStarted(), std::vector<std::string>{"page.mp3"});

    // Page 2 has no entry: the sound stops, the button goes, the player rests.
    driver->tapBarButton(NEXT_PAGE);
    driver->settle();
    EXPECT_EQ(driver->page(), 2);
    EXPECT_TRUE(stopped("page.mp3"));
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, BACK, R, PREV_PAGE}));
    EXPECT_FALSE(player() && CourseDriver::isShown(*player()));

    driver->tapBarButton(PREV_PAGE);
    driver->settle();
    EXPECT_EQ(driver->page(), 1);
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, BACK, R, NEXT_PAGE, AUDIO}));
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->source(), "page.mp3");
}

TEST_F(PageAudio, PagesOfAMovieWithoutSoundsTurnWithTheSoundsStopped) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Pages}")));
    driver->settle();
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, BACK, R, NEXT_PAGE}));
    playLocal("page.mp3");
    driver->tapBarButton(NEXT_PAGE);
    driver->settle();
    EXPECT_EQ(driver->page(), 2);
    EXPECT_TRUE(stopped("page.mp3"));
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, BACK, R, PREV_PAGE}));
}

}  // namespace
}  // namespace course_test
