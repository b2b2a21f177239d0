#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithSound.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/containers/picturedictionary/DictionaryItem.hpp"
#include "vu/tamble/containers/picturedictionary/PictureDictionary.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::picturedictionary::DictionaryItem;
using vu::tamble::containers::picturedictionary::PictureDictionary;
using Strings = std::vector<std::string>;

constexpr double FRAME_MS = 1000.0 / 24;

class Dictionary : public CourseTest {
protected:
    static std::string letter(int n) { return "{Picture Dictionary}/Letter " + std::to_string(n); }

    // Opens the page and stops on the turn it is shown, before any frame has passed.
    void openPage(int n) {
        startAtHome();
        ASSERT_TRUE(driver->open(movie(letter(n))));
        auto found = driver->findAll<PictureDictionary>();
        ASSERT_EQ(found.size(), 1u);
        items = found.front()->items();
        ASSERT_EQ(items.size(), 4u);
        auto letters = driver->findAll<orvo::vellix::display::components::buttons::ButtonWithSound>();
        ASSERT_EQ(letters.size(), 1u);
        letterButton = letters.front();
        driver->clearSounds();
    }
    bool playing(const std::string& file) const {
        auto sound = orvo::vellix::utils::AudioManager::getSound(file);
        return sound && sound->isPlaying();
    }
    Strings heard() {
        auto out = driver->soundsStarted();
        driver->clearSounds();
        return out;
    }
    void tapItem(size_t i) {
        driver->tap(*items[i]);
        driver->advanceTicks(1);
    }
    int wordFrame(size_t i) const { return items[i]->clip()->currentFrame(); }
    // Steps frame by frame for `ms` and notes when each item first turns visible (alpha above 0), and
    // when the items first answer taps, in ms from now.
    struct Timetable {
        std::vector<double> fadeStarts = std::vector<double>(4, -1);
        std::vector<double> fullyShown = std::vector<double>(4, -1);
        double tappable = -1;
    };
    Timetable watch(double ms) {
        Timetable t;
        const double start = driver->nowMs();
        while (driver->nowMs() - start < ms) {
            driver->advanceTicks(1);
            const double at = driver->nowMs() - start;
            for (size_t i = 0; i < 4; ++i) {
                if (t.fadeStarts[i] < 0 && items[i]->alpha() > 0) t.fadeStarts[i] = at;
                if (t.fullyShown[i] < 0 && items[i]->alpha() >= 1) t.fullyShown[i] = at;
            }
            if (t.tappable < 0 && items.back()->isActivated()) t.tappable = at;
        }
        return t;
    }

    std::vector<std::shared_ptr<DictionaryItem>> items;
    std::shared_ptr<orvo::vellix::display::components::buttons::ButtonWithSound> letterButton;
};

// The four pictures come in 0.6 s apart and 0.8 s each, in the order they stand; they answer only from
// the moment the last one starts, while the letter answers from the start.
TEST_F(Dictionary, PicturesFadeInOneAfterAnotherAndAnswerOnceTheLastHasStarted) {
    openPage(2);
    for (const auto& item : items) {
        EXPECT_FALSE(item->isWordShown());
        EXPECT_EQ(item->clip()->currentFrame(), 2);
    }
    // The first is on its way at once; nothing answers yet but the letter.
    EXPECT_FALSE(items[0]->isActivated());
    tapItem(0);
    driver->tap(*letterButton);
    EXPECT_EQ(heard(), Strings{"o.mp3"});
    EXPECT_FALSE(items[0]->isWordShown());

    const Timetable t = watch(3000);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t.fadeStarts[i], 600.0 * double(i), FRAME_MS + 1);
        EXPECT_NEAR(t.fullyShown[i] - t.fadeStarts[i], 800, 2 * FRAME_MS + 1);
    }
    // A fade shows on the frame after it starts.
    EXPECT_NEAR(t.tappable, t.fadeStarts[3] - FRAME_MS, 1);
    for (const auto& item : items) EXPECT_TRUE(item->isActivated());
}

// A tap shows the word with its animation and says it; a second tap silences and hides it; another
// picture's word stops the first one's sound and animation but leaves it shown.
TEST_F(Dictionary, TapsToggleEachWordWithItsSound) {
    openPage(2);
    driver->settle(3000);
    driver->clearSounds();

    tapItem(2);
    EXPECT_EQ(heard(), Strings{"octapus.mp3"});
    EXPECT_TRUE(items[2]->isWordShown());
    EXPECT_TRUE(items[2]->isAnimating());
    driver->advanceMs(2000);
    EXPECT_EQ(wordFrame(2), items[2]->clip()->totalFrames());  // halted on its last frame

    tapItem(2);
    EXPECT_FALSE(items[2]->isWordShown());
    EXPECT_EQ(wordFrame(2), 2);
    tapItem(2);  // a third tap: shown and said again from the start
    EXPECT_TRUE(items[2]->isWordShown());
    EXPECT_EQ(heard(), Strings{"octapus.mp3"});

    tapItem(0);
    EXPECT_EQ(heard(), Strings{"olive.mp3"});
    EXPECT_FALSE(playing("octapus.mp3"));
    EXPECT_TRUE(items[2]->isWordShown());
    EXPECT_EQ(wordFrame(2), 2);
    EXPECT_TRUE(items[0]->isAnimating());

    // The letter cuts the word short and leaves it shown.
    driver->tap(*letterButton);
    EXPECT_EQ(heard(), Strings{"o.mp3"});
    EXPECT_FALSE(playing("olive.mp3"));
    EXPECT_TRUE(items[0]->isWordShown());
}

// A refresh in the middle of the presentation: the fades still pending never happen, every picture is
// transparent, silent and untappable with its word hidden, and 0.4 s later the pictures come in afresh.
TEST_F(Dictionary, RefreshStopsEverythingAndPresentsAgain) {
    openPage(11);
    driver->settle(3000);
    tapItem(2);
    EXPECT_EQ(heard(), Strings{"taxi.mp3"});

    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceMs(1300);  // into the second presentation: two pictures on their way
    EXPECT_FALSE(playing("taxi.mp3"));
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    for (const auto& item : items) {
        EXPECT_EQ(item->alpha(), 0);
        EXPECT_FALSE(item->isActivated());
        EXPECT_FALSE(item->isWordShown());
        EXPECT_EQ(item->clip()->currentFrame(), 2);
    }
    const Timetable t = watch(3500);
    EXPECT_GE(t.fadeStarts[0], 400);
    EXPECT_LE(t.fadeStarts[0], 400 + 2 * FRAME_MS + 1);
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(t.fadeStarts[i] - t.fadeStarts[0], 600.0 * double(i), FRAME_MS + 1) << i;
    EXPECT_NEAR(t.tappable, t.fadeStarts[3] - FRAME_MS, 1);
}

// Letters N to Z in folders 1 to 13: the title shows the letter pair, and the first and last letters
// have no previous or next.
TEST_F(Dictionary, EachPageIsItsLetterWithItsNeighbours) {
    struct Case {
        int n;
        std::string pair;
        bool previous, next;
    };
    const Case cases[] = {{1, "Nn", false, true}, {7, "Tt", true, true}, {13, "Zz", true, false}};
    startAtHome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ASSERT_TRUE(driver->open(movie(letter(c.n))));
        driver->settle();
        EXPECT_EQ(title(), (Strings{c.pair, "Picture Dictionary"}));
        const auto shown = navigationButtons();
        auto has = [&](int id) { return std::find(shown.begin(), shown.end(), id) != shown.end(); };
        EXPECT_EQ(has(ButtonBarButtons::PREV), c.previous);
        EXPECT_EQ(has(ButtonBarButtons::NEXT), c.next);
        EXPECT_FALSE(has(ButtonBarButtons::AUDIOPLAYER));
    }
}

// A letter board tap: the picture plays its animation and its letter is heard, the sound on Letter
// Sounds and the name on The Alphabet, each from the board's own folder; the taxi is x.
using LetterBoard = Dictionary;

TEST_F(LetterBoard, ATapAnimatesThePictureAndSaysItsLetter) {
    using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;
    struct Case {
        std::string folder, taxi, tiger;
    };
    const Case cases[] = {{"{Letter Sounds}", "x.mp3", "t.mp3"},
                          {"{The Alphabet}/Activity 1", "xLetter.mp3", "tLetter.mp3"}};
    startAtHome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(driver->open(movie(c.folder)));
        driver->settle();
        auto pictures = driver->findAll<InteractiveAnimatingMC>();
        ASSERT_EQ(pictures.size(), 26u);
        driver->clearSounds();
        auto& taxi = *pictures[23];
        auto& tiger = *pictures[19];
        driver->tap(taxi);
        driver->advanceTicks(3);
        ASSERT_FALSE(driver->soundLog().empty());
        EXPECT_NE(driver->soundLog().back().path.find("sounds/" + c.folder + "/" + c.taxi), std::string::npos);
        EXPECT_EQ(heard(), Strings{c.taxi});
        EXPECT_TRUE(taxi.isAnimating());
        EXPECT_GT(taxi.clip()->currentFrame(), 2);
        driver->tap(tiger);
        driver->advanceTicks(1);
        EXPECT_EQ(heard(), Strings{c.tiger});
        EXPECT_EQ(taxi.clip()->currentFrame(), 2);
        EXPECT_FALSE(taxi.isAnimating());
        driver->advanceMs(3000);
        EXPECT_EQ(tiger.clip()->currentFrame(), tiger.clip()->totalFrames());
        auto sound = orvo::vellix::utils::AudioManager::getSound(c.tiger);
        EXPECT_EQ(sound, nullptr);  // played out and dropped from the registry
    }
}

}  // namespace
}  // namespace course_test
