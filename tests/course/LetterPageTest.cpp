#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/ExerciseTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/containers/activities/listenpointrepeat/ListenPointRepeat.hpp"
#include "vu/tamble/containers/activities/tracing/AnimatingTrace.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using platform::Mixer;
using vu::tamble::containers::activities::listenpointrepeat::ListenPointRepeat;
using vu::tamble::containers::activities::tracing::AnimatingTrace;
using Strings = std::vector<std::string>;

// One frame at 24 frames a second, the timers' and tweens' grain.
constexpr double FRAME = 1000.0 / 24;

// Each unit's letter page: the letter and its three words in the order of their pictures and labels.
struct Unit {
    int number;
    std::string letter;
    Strings words;
};
const Unit UNITS[] = {
    {1, "n", {"nut", "net", "nest"}},          {2, "o", {"olive", "orange", "octapus"}},
    {3, "p", {"pen", "panda", "parrot"}},      {4, "q", {"question", "queen", "quilt"}},
    {5, "r", {"rabbit", "rocket", "robot"}},   {6, "s", {"sun", "star", "snake"}},
    {7, "t", {"tree", "tent", "tiger"}},       {8, "u", {"up", "umbrella", "ugly"}},
    {9, "v", {"van", "vase", "violet"}},       {10, "w", {"well", "watch", "window"}},
    {11, "x", {"ox", "box", "taxi"}},          {12, "y", {"yoyo", "yellow", "yacht"}},
    {13, "z", {"zoo", "zebra", "zip"}},
};

class LetterPage : public ExerciseTest {
protected:
    static std::string folder(int unit) { return "{Unit " + std::to_string(unit) + "}/Lesson 1/Activity 1"; }

    // Opens the page; the presentation starts as it is built.
    void openPage(int unit) {
        if (!atHome) startAtHome();
        atHome = true;
        driver->clearSounds();
        ASSERT_TRUE(driver->open(movie(folder(unit))));
        auto found = driver->findAll<ListenPointRepeat>();
        ASSERT_EQ(found.size(), 1u);
        lpr = found.front();
        ASSERT_EQ(lpr->letters().size(), 2u);
        ASSERT_EQ(lpr->images().size(), 3u);
        ASSERT_EQ(lpr->labels().size(), 3u);
    }

    // Frame by frame until the condition holds; the clock time then, or NAN after `limitMs`.
    double when(const std::function<bool()>& condition, double limitMs = 30000) {
        const double end = driver->nowMs() + limitMs;
        while (driver->nowMs() < end) {
            if (condition()) return driver->nowMs();
            driver->advanceTicks(1);
        }
        return NAN;
    }
    // Clock time of the first start, or of the first natural end, of a sound of that file name.
    double started(const std::string& file) const { return logged(file, Mixer::LogEntry::Kind::Started); }
    double ended(const std::string& file) const { return logged(file, Mixer::LogEntry::Kind::Stopped, true); }
    double logged(const std::string& file, Mixer::LogEntry::Kind kind, bool natural = false) const {
        for (const auto& e : driver->soundLog())
            if (e.kind == kind && std::filesystem::path(e.path).filename() == file &&
                (!natural || e.reason == Mixer::StopReason::NaturalEnd))
                return e.timeMs;
        return NAN;
    }
    bool anyTappable() const {
        for (const auto& child : lpr->children())
            if (auto item = std::dynamic_pointer_cast<vu::tamble::display::components::animatingmc::
                                                         InteractiveAnimatingMC>(child);
                item && item->isActivated())
                return true;
        return false;
    }
    std::vector<std::shared_ptr<AnimatingTrace>> traces() const { return driver->findAll<AnimatingTrace>(); }

    std::shared_ptr<ListenPointRepeat> lpr;
    bool atHome = false;
};

// The whole timetable on every unit's page: the letters drop in at 0.5 s and 1 s, the narration starts at
// 0.8 s and outlasts the drop; from its natural end E the pictures grow in at E + 3, 6 and 9 s in the order
// of their words, each label fades in 0.5 s after its picture and says its word when it is fully shown; a
// tap on anything before E + 12 s does nothing, and from then on every letter, picture, label and writing
// board answers with its own sound.
TEST_F(LetterPage, EveryUnitsPresentationKeepsItsTimetable) {
    for (const auto& unit : UNITS) {
        SCOPED_TRACE(folder(unit.number));
        openPage(unit.number);
        const std::string narration = "theLetter" + std::string(1, char(std::toupper(unit.letter[0]))) + ".mp3";
        const double t0 = driver->nowMs();
        auto& letters = lpr->letters();
        for (const auto& l : letters) EXPECT_EQ(l->alpha(), 0);
        const double drop1 = when([&] { return letters[0]->alpha() > 0; });
        const double drop2 = when([&] { return letters[1]->alpha() > 0; });
        // The page is built within a frame of opening.
        EXPECT_NEAR(drop1 - t0, 500, 2 * FRAME);
        EXPECT_NEAR(drop2 - drop1, 500, FRAME + 1);
        EXPECT_FALSE(anyTappable());

        const double e = when([&] { return !std::isnan(ended(narration)); });
        ASSERT_FALSE(std::isnan(e)) << narration << " never ended by itself";
        EXPECT_NEAR(started(narration) - drop1, 300, FRAME + 1);
        EXPECT_GT(ended(narration) - drop2, 2000) << "the narration must outlast the letters' drop";
        const double end = ended(narration);

        Strings said;
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(unit.words[k]);
            const double grows = when([&] { return lpr->images()[k]->scaleX() > 0; });
            EXPECT_NEAR(grows - end, 3000.0 * double(k + 1), FRAME + 1);
            EXPECT_EQ(lpr->labels()[k]->alpha(), 0);
            const double fades = when([&] { return lpr->labels()[k]->alpha() > 0; });
            EXPECT_NEAR(fades - grows, 500, FRAME + 1);
            const std::string word = unit.words[k] + ".mp3";
            const double speaks = when([&] { return !std::isnan(started(word)); }, 4000);
            EXPECT_NEAR(speaks - grows, 2000, 2 * FRAME);
            said.push_back(word);
            EXPECT_FALSE(anyTappable());
        }
        // Half a second before the end: a tap on a picture, a letter or a board does nothing.
        when([&] { return driver->nowMs() >= end + 11500; });
        driver->clearSounds();
        driver->tap(*lpr->images()[0]);
        driver->tap(*lpr->letters()[0]);
        driver->tap(*traces()[0]);
        driver->advanceTicks(2);
        EXPECT_EQ(heard(), Strings{});
        const double open = when([&] { return anyTappable(); });
        EXPECT_NEAR(open - end, 12000, FRAME + 1);
        // Now everything answers: the letter its sound, each picture and label its word.
        driver->tap(*lpr->letters()[1]);
        driver->advanceTicks(2);
        EXPECT_EQ(heard(), Strings{unit.letter + ".mp3"});
        for (size_t k = 0; k < 3; ++k) {
            driver->tap(*lpr->labels()[k]);
            driver->advanceTicks(2);
            driver->tap(*lpr->images()[k]);
            driver->advanceTicks(2);
        }
        EXPECT_EQ(heard(), (Strings{said[0], said[0], said[1], said[1], said[2], said[2]}));
    }
}

// A sound that cuts the narration short leaves the pictures waiting: nothing comes and nothing answers
// until the page is refreshed, which starts the timetable again with the narration from its beginning.
TEST_F(LetterPage, ACutNarrationStopsTheTimetableUntilRefresh) {
    openPage(1);
    when([&] { return !std::isnan(started("theLetterN.mp3")); });
    driver->advanceMs(500);
    orvo::vellix::utils::AudioManager::loadSound("n.mp3");
    driver->advanceMs(20000);
    for (const auto& image : lpr->images()) EXPECT_EQ(image->scaleX(), 0);
    EXPECT_FALSE(anyTappable());
    EXPECT_TRUE(std::isnan(ended("theLetterN.mp3")));

    driver->clearSounds();
    const double refreshed = driver->nowMs();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    for (const auto& letter : lpr->letters()) EXPECT_EQ(letter->alpha(), 0);
    const double again = when([&] { return !std::isnan(started("theLetterN.mp3")); });
    EXPECT_NEAR(again - refreshed, 800, 2 * FRAME);
    const double e = when([&] { return !std::isnan(ended("theLetterN.mp3")); });
    const double grows = when([&] { return lpr->images()[0]->scaleX() > 0; });
    EXPECT_NEAR(grows - e, 3000, FRAME + 1);
}

// A refresh just after the third picture came in cancels its label: in the restarted presentation no
// label shows before the first picture has come again.
TEST_F(LetterPage, ARefreshAfterTheLastPictureCancelsItsLabel) {
    openPage(3);
    when([&] { return lpr->images()[2]->scaleX() > 0; }, 40000);
    driver->advanceMs(200);
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->clearSounds();
    for (const auto& image : lpr->images()) EXPECT_EQ(image->scaleX(), 0);
    const double first = when([&] {
        for (const auto& label : lpr->labels())
            if (label->alpha() > 0) return true;
        return false;
    });
    EXPECT_GT(lpr->images()[0]->scaleX(), 0);
    EXPECT_EQ(lpr->labels()[2]->alpha(), 0);
    EXPECT_NEAR(first - ended("theLetterP.mp3"), 3500, FRAME + 1);
}

// A refresh while a picture grows or a label fades ends the tween with its end notice: the picture starts
// its own animation at scale 0, out of sight, and the label says its word once, before the narration
// starts again and cuts it.
TEST_F(LetterPage, ARefreshDuringAGrowthOrAFadeEndsItWithItsEndNotice) {
    openPage(1);
    auto& image = *lpr->images()[0];
    auto& label = *lpr->labels()[0];
    when([&] { return image.scaleX() > 0; }, 40000);
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    EXPECT_EQ(image.scaleX(), 0);
    EXPECT_TRUE(image.isAnimating());

    const double e = when([&] { return label.alpha() > 0; }, 40000);
    ASSERT_FALSE(std::isnan(e));
    driver->clearSounds();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    EXPECT_EQ(label.alpha(), 0);
    driver->advanceMs(2500);
    EXPECT_EQ(heard(), (Strings{"nut.mp3", "theLetterN.mp3"}));
}

// The two writing boards, once they answer: the first tap writes the letter stroke by stroke (the frames
// run one after another and it rests written), a tap on the other board meanwhile finishes the first at
// once and writes the second; a written board only says its sound; a refresh makes both unwritten.
TEST_F(LetterPage, TheWritingBoardsWriteOnceAndFinishEachOther) {
    openPage(1);
    const double e = when([&] { return !std::isnan(ended("theLetterN.mp3")); });
    when([&] { return driver->nowMs() > e + 12100; });
    auto boards = traces();
    ASSERT_EQ(boards.size(), 2u);
    auto capital = boards[0]->clip(), small = boards[1]->clip();
    ASSERT_GT(capital->totalFrames(), 20);
    EXPECT_EQ(capital->currentFrame(), 2);
    driver->clearSounds();
    driver->tap(*boards[0]);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        driver->advanceTicks(1);
        seen.push_back(capital->currentFrame());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
    driver->tap(*boards[1]);
    driver->advanceTicks(1);
    EXPECT_EQ(capital->currentFrame(), capital->totalFrames());
    EXPECT_GT(small->currentFrame(), 2);
    driver->advanceMs(4000);
    EXPECT_EQ(small->currentFrame(), small->totalFrames());
    EXPECT_EQ(heard(), (Strings{"n.mp3", "n.mp3"}));
    driver->tap(*boards[0]);
    driver->advanceTicks(3);
    EXPECT_EQ(capital->currentFrame(), capital->totalFrames());
    EXPECT_EQ(heard(), Strings{"n.mp3"});

    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    EXPECT_EQ(capital->currentFrame(), 2);
    EXPECT_EQ(small->currentFrame(), 2);
    EXPECT_FALSE(boards[0]->hasAnimatedOnce());
}

// The colouring waits on the second page, where no tap can cut the narration short.
TEST_F(LetterPage, TheColouringIsOnThePageAfterThePresentation) {
    for (const auto& unit : UNITS) {
        SCOPED_TRACE(folder(unit.number));
        openPage(unit.number);
        EXPECT_EQ(driver->movie()->numPages(), 2);
        EXPECT_TRUE(driver->findAll<vu::tamble::containers::exercises::color::ColorExercise>().empty());
    }
    driver->settle();
    driver->tapBarButton(ButtonBarButtons::INT_NEXT);
    driver->settle();
    EXPECT_TRUE(driver->findAll<ListenPointRepeat>().empty());
    auto colouring = driver->findAll<vu::tamble::containers::exercises::color::ColorExercise>();
    ASSERT_EQ(colouring.size(), 1u);
    // Yellow, blue, red and green; the picture takes the one picked, with "correct.mp3".
    auto& crayons = colouring.front()->getPalette()->colors();
    ASSERT_EQ(crayons.size(), 4u);
    auto& area = *colouring.front()->colorables().at(0);
    driver->clearSounds();
    driver->tap(area);
    driver->tap(dynamic_cast<platform::DisplayObject&>(*crayons[0]));
    driver->tap(area);
    driver->advanceTicks(2);
    EXPECT_EQ(area.color(), vu::tamble::consts::Colors::YELLOW);
    EXPECT_EQ(heard(), Strings{"correct.mp3"});
}

// "{Short Narration}": four letters, and a narration that ends before the last of them drops. The letters
// and the picture keep time of their own: every letter drops 500 ms after the one before and the picture
// grows 3 s after the narration's end.
class ShortNarration : public LetterPage {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.installation = fixtureInstallation();
        return o;
    }
};

TEST_F(ShortNarration, TheLettersDropOnWhileThePictureComesAfterTheNarration) {
    startAtHome();
    atHome = true;
    driver->clearSounds();
    ASSERT_TRUE(driver->open(movie("{Short Narration}")));
    auto found = driver->findAll<ListenPointRepeat>();
    ASSERT_EQ(found.size(), 1u);
    lpr = found.front();
    ASSERT_EQ(lpr->letters().size(), 4u);
    std::vector<double> drops;
    for (const auto& letter : lpr->letters()) drops.push_back(when([&] { return letter->alpha() > 0; }, 5000));
    for (size_t k = 1; k < drops.size(); ++k) EXPECT_NEAR(drops[k] - drops[k - 1], 500, FRAME + 1);
    const double e = ended("knock.mp3");
    ASSERT_FALSE(std::isnan(e));
    EXPECT_LT(e, drops.back()) << "the narration must end before the last letter for this page to mean much";
    const double grows = when([&] { return lpr->images()[0]->scaleX() > 0; });
    EXPECT_NEAR(grows - e, 3000, FRAME + 1);
    EXPECT_NEAR(when([&] { return anyTappable(); }) - e, 6000, FRAME + 1);
}

}  // namespace
}  // namespace course_test
