#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/activities/story/ImageWithSound.hpp"
#include "vu/tamble/containers/activities/story/StoryBubble.hpp"
#include "vu/tamble/containers/activities/story/StoryController.hpp"
#include "vu/tamble/containers/activities/story/StoryPart.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::utils::AudioManager;
using vu::tamble::containers::activities::story::StoryBubble;
using vu::tamble::containers::activities::story::StoryController;
using vu::tamble::containers::activities::story::StoryPart;
using Strings = std::vector<std::string>;

constexpr double ZOOM_MS = 800;

class Story : public CourseTest {
protected:
    void openStory(int s) {
        startAtHome();
        ASSERT_TRUE(driver->open(movie("{Storytime}/Storytime " + std::to_string(s) + "/Activity 1")));
        driver->settle();
        auto found = driver->findAll<StoryController>();
        ASSERT_EQ(found.size(), 1u);
        story = found.front();
        ASSERT_EQ(story->parts().size(), 4u);
        driver->clearSounds();
    }
    StoryPart& part(size_t i) const { return *story->parts().at(i); }
    // Taps the panel and lets the zoom run to its end.
    void zoomInto(size_t i) {
        driver->tap(part(i));
        driver->advanceMs(ZOOM_MS + 100);
        ASSERT_TRUE(part(i).isFocused());
    }
    void tapReturn(size_t i) {
        driver->tap(*part(i).returnButton());
        driver->advanceTicks(1);
    }
    Strings heard() {
        auto out = driver->soundsStarted();
        driver->clearSounds();
        return out;
    }
    static bool playing(const std::string& file) {
        auto sound = AudioManager::getSound(file);
        return sound && sound->isPlaying();
    }
    // Runs on until the bubble's narration has reached `ms` and one more sample has been taken.
    void narrateTo(const StoryBubble& bubble, double ms) {
        // In small steps of time, so the samples' hops between turns run as they would.
        for (double waited = 0; AudioManager::getPositionOfSound(bubble.audio()) < ms + 70; waited += 10) {
            ASSERT_LT(waited, 12000) << bubble.audio() << " never reached " << ms;
            driver->advanceMs(10);
        }
    }
    bool runUntil(const std::function<bool()>& condition, double limitMs) {
        for (double waited = 0; !condition(); waited += 10) {
            if (waited > limitMs) return false;
            driver->advanceMs(10);
        }
        return true;
    }
    // '^' under each blue character of the bubble's text.
    static std::string lit(const StoryBubble& bubble) {
        const auto& field = bubble.texts()->texts().front();
        std::string out;
        for (int i = 0; i < int(field->text().size()); ++i)
            out += field->getTextFormat(i, i + 1).color == 0x0033FFu ? '^' : '.';
        return out;
    }
    // The characters of the text that `s` (its n-th occurrence) covers, marked as `lit` marks them.
    static std::string mark(const StoryBubble& bubble, const std::vector<std::pair<std::string, int>>& pieces) {
        const std::string text = bubble.texts()->texts().front()->text();
        std::string out(text.size(), '.');
        for (const auto& [s, n] : pieces) {
            size_t at = std::string::npos;
            for (int k = 0; k < n; ++k) at = text.find(s, at == std::string::npos ? 0 : at + 1);
            EXPECT_NE(at, std::string::npos) << s;
            if (at != std::string::npos) out.replace(at, s.size(), s.size(), '^');
        }
        return out;
    }
    static double pictureScale(const StoryBubble& bubble, int number) {
        return bubble.images()->images().at(size_t(number - 1))->scaleX();
    }

    std::shared_ptr<StoryController> story;
};

// A tapped panel is zoomed to the end the story's bounds give it: a wide panel fills their width with its
// centre on their middle row, a tall one fills their height with its centre on their middle column. Taps
// during the zoom change nothing; the return button zooms back to the whole story.
TEST_F(Story, APanelZoomsToFillTheStoryByWidthOrByHeight) {
    openStory(1);
    const platform::Rect b = story->scaleBounds();
    const double x0 = story->x(), y0 = story->y();
    EXPECT_DOUBLE_EQ(b.x, x0);
    EXPECT_DOUBLE_EQ(b.y, y0);
    for (size_t i : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(i);
        StoryPart& p = part(i);
        const double px = p.x(), py = p.y(), pw = p.width(), ph = p.height();
        const bool wide = pw / ph > b.width / b.height;
        EXPECT_EQ(wide, i == 0);  // the first panel is the wide one, the second the tall one

        driver->tap(p);
        driver->advanceMs(ZOOM_MS / 2);
        EXPECT_TRUE(story->isTweening());
        for (size_t other = 0; other < 4; ++other) EXPECT_EQ(part(other).visible(), other == i);
        // Mid-zoom taps, on the panel and where another one stood, are ignored.
        driver->tap(p);
        driver->tap(platform::Point{b.x + b.width - 20, b.y + b.height - 20});
        driver->advanceMs(ZOOM_MS / 2 + 50);
        EXPECT_FALSE(story->isTweening());
        EXPECT_TRUE(p.isFocused());

        const double s = wide ? b.width / pw : b.height / ph;
        EXPECT_DOUBLE_EQ(story->scaleX(), s);
        EXPECT_DOUBLE_EQ(story->scaleY(), s);
        // The panel's edges meet the bounds' and its centre lies on their middle line.
        const double left = story->x() + (px - pw / 2) * s, top = story->y() + (py - ph / 2) * s;
        if (wide) {
            EXPECT_NEAR(left, b.x, 1e-9);
            EXPECT_NEAR(left + pw * s, b.x + b.width, 1e-9);
            EXPECT_NEAR(story->y() + py * s, b.y + b.height / 2, 1e-9);
        } else {
            EXPECT_NEAR(top, b.y, 1e-9);
            EXPECT_NEAR(top + ph * s, b.y + b.height, 1e-9);
            EXPECT_NEAR(story->x() + px * s, b.x + b.width / 2, 1e-9);
        }

        tapReturn(i);
        driver->advanceMs(ZOOM_MS / 2);
        EXPECT_TRUE(story->isTweening());
        driver->tap(p);  // ignored too: it is still zooming out
        driver->advanceMs(ZOOM_MS / 2 + 50);
        EXPECT_DOUBLE_EQ(story->x(), x0);
        EXPECT_DOUBLE_EQ(story->y(), y0);
        EXPECT_DOUBLE_EQ(story->scaleX(), 1);
        EXPECT_FALSE(p.isFocused());
        for (size_t other = 0; other < 4; ++other) EXPECT_TRUE(part(other).visible());
        EXPECT_FALSE(p.returnButton()->visible());
        driver->settle(200);
    }
}

// The bubbles of a panel are read one after the other, each lighting its words and growing its pictures
// in step with its own narration; then the sound spots glow and every bubble can be replayed.
TEST_F(Story, BubblesAreNarratedInOrderWithTheirHighlights) {
    openStory(1);
    zoomInto(2);  // "It's a [bee]? A [kite]!" and "No, no.  It's his [hat]! In the tree."
    const auto& bubbles = part(2).bubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    const StoryBubble& first = *bubbles[0];
    const StoryBubble& second = *bubbles[1];
    EXPECT_EQ(heard(), Strings{"part3-1.mp3"});
    for (const auto& spot : part(2).imagesWithSounds()) EXPECT_FALSE(spot->visible());
    EXPECT_FALSE(first.isActivated());

    narrateTo(first, 600);  // "It's a" 380-950
    EXPECT_EQ(lit(first), mark(first, {{"It's a", 1}}));
    EXPECT_DOUBLE_EQ(pictureScale(first, 2), 1);
    narrateTo(first, 1150);  // the bee 975-1276 grows; no word holds the time, so none is lit
    EXPECT_EQ(lit(first), mark(first, {}));
    EXPECT_GT(pictureScale(first, 2), 1.3);
    narrateTo(first, 1330);  // "A" 1280-1415, the bee still larger than it was
    EXPECT_EQ(lit(first), mark(first, {{"A", 1}}));
    narrateTo(first, 1800);  // the kite and the "!" 1525-2090
    EXPECT_EQ(lit(first), mark(first, {{"!", 1}}));
    EXPECT_GT(pictureScale(first, 3), 1.3);
    EXPECT_NEAR(pictureScale(first, 2), 1, 0.01);

    // The next bubble starts when the first has played to its end.
    ASSERT_TRUE(runUntil([&] { return playing("part3-2.mp3"); }, 5000));
    EXPECT_EQ(heard(), Strings{"part3-2.mp3"});
    narrateTo(second, 2000);  // "No, no.  It's his", two spaces and all
    EXPECT_EQ(lit(second), mark(second, {{"No, no.  It's his", 1}}));
    narrateTo(second, 2700);  // the hat and its "!", 20 ms after the words: no sample may fall between
    EXPECT_TRUE(lit(second) == mark(second, {{"!", 1}}) ||
                lit(second) == mark(second, {{"No, no.  It's his", 1}, {"!", 1}}))
        << lit(second);
    narrateTo(second, 3500);
    EXPECT_EQ(lit(second), mark(second, {{"In the tree.", 1}}));
    ASSERT_TRUE(runUntil([&] { return !second.isNarrating(); }, 6000));

    driver->advanceTicks(2);
    for (const auto& spot : part(2).imagesWithSounds()) {
        EXPECT_TRUE(spot->visible());
        EXPECT_TRUE(spot->isActivated());
        ASSERT_EQ(spot->filters().size(), 1u);
    }
    EXPECT_TRUE(first.isActivated());
    EXPECT_TRUE(second.isActivated());

    // A replayed bubble narrates alone; a sound spot then cuts it off and clears it.
    driver->clearSounds();
    driver->tap(*first.texts()->texts().front());  // its tail reaches down past the second bubble
    driver->advanceMs(1200);
    EXPECT_EQ(heard(), Strings{"part3-1.mp3"});
    EXPECT_EQ(lit(second), std::string(lit(second).size(), '.'));
    driver->tap(*part(2).imagesWithSounds()[0]);
    driver->advanceTicks(2);
    EXPECT_EQ(heard(), Strings{"beeSurprise.mp3"});
    EXPECT_FALSE(playing("part3-1.mp3"));
    EXPECT_EQ(lit(first), std::string(lit(first).size(), '.'));
    driver->advanceMs(500);  // the grown picture shrinks back in 0.4 s
    EXPECT_DOUBLE_EQ(pictureScale(first, 2), 1);
    driver->settle(4000);
    EXPECT_EQ(heard(), Strings{});  // nothing more starts by itself
}

// Every panel of the three stories reads its bubbles in order, each to its end, and then shows its sound
// spots, each of which plays its own sound.
TEST_F(Story, EveryPanelReadsItsBubblesInOrderThenShowsItsSpots) {
    const std::vector<std::vector<Strings>> files = {
        {{"part1-1.mp3", "part1-2.mp3"}, {"part2-1.mp3", "part2-2.mp3"}, {"part3-1.mp3", "part3-2.mp3"}, {"part4-1.mp3"}},
        {{"part1-1.mp3", "part1-2.mp3"}, {"part2-1.mp3"}, {"part3-1.mp3", "part3-2.mp3"}, {"part4-1.mp3", "part4-2.mp3"}},
        {{"part1-1.mp3", "part1-2.mp3"}, {"part2-1.mp3", "part2-2.mp3"}, {"part3-1.mp3", "part3-2.mp3"},
         {"part4-1.mp3", "part4-2.mp3"}}};
    const std::vector<std::vector<size_t>> spots = {{2, 2, 2, 2}, {2, 2, 2, 3}, {0, 2, 1, 2}};
    for (int s = 1; s <= 3; ++s) {
        if (s > 1) TearDown(), SetUp();
        openStory(s);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("Storytime " + std::to_string(s) + ", panel " + std::to_string(i + 1));
            zoomInto(i);
            ASSERT_TRUE(runUntil([&] { return part(i).currentBubbleIndex() == int(part(i).bubbles().size()); }, 30000));
            EXPECT_EQ(heard(), files[size_t(s - 1)][i]);
            ASSERT_EQ(part(i).imagesWithSounds().size(), spots[size_t(s - 1)][i]);
            for (const auto& spot : part(i).imagesWithSounds()) {
                EXPECT_TRUE(spot->visible());
                driver->tap(*spot);
                driver->advanceTicks(1);
                EXPECT_EQ(heard(), Strings{spot->sound()});
            }
            tapReturn(i);
            driver->advanceMs(ZOOM_MS + 100);
            driver->clearSounds();
        }
    }
}

// The return button during the second bubble stops it and zooms out; the next visit reads from the first
// bubble again, with the sound spots hidden until it is over.
TEST_F(Story, ReturnDuringTheNarrationStopsItAndTheNextVisitStartsAgain) {
    openStory(3);
    zoomInto(0);
    ASSERT_TRUE(runUntil([&] { return playing("part1-2.mp3"); }, 9000));
    narrateTo(*part(0).bubbles()[1], 3500);
    tapReturn(0);
    EXPECT_FALSE(playing("part1-2.mp3"));
    const StoryBubble& second = *part(0).bubbles()[1];
    EXPECT_EQ(lit(second), std::string(lit(second).size(), '.'));
    driver->advanceMs(ZOOM_MS + 100);
    EXPECT_FALSE(part(0).isFocused());
    EXPECT_FALSE(second.visible());
    driver->settle(3000);
    EXPECT_FALSE(playing("part1-2.mp3"));  // a stopped narration never goes on to the next

    driver->clearSounds();
    zoomInto(0);
    EXPECT_EQ(heard(), Strings{"part1-1.mp3"});
    EXPECT_EQ(part(0).currentBubbleIndex(), 0);
}

// A refresh during a zoom-in leaves the zoom to finish and the panel to start reading; a refresh while a
// panel is zoomed in silences it and zooms out.
TEST_F(Story, RefreshDuringAZoomInAndWhileZoomedIn) {
    openStory(2);
    driver->tap(part(3));
    driver->advanceMs(ZOOM_MS / 2);
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    EXPECT_TRUE(story->isTweening());
    driver->advanceMs(ZOOM_MS / 2 + 100);
    EXPECT_TRUE(part(3).isFocused());
    EXPECT_TRUE(playing("part4-1.mp3"));
    EXPECT_FALSE(part(3).bubbles()[0]->isActivated());

    driver->tapBarButton(ButtonBarButtons::REFRESH);
    EXPECT_FALSE(playing("part4-1.mp3"));
    EXPECT_TRUE(story->isTweening());
    driver->advanceMs(ZOOM_MS + 100);
    EXPECT_FALSE(part(3).isFocused());
    EXPECT_DOUBLE_EQ(story->scaleX(), 1);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(part(i).visible());
    for (const auto& spot : part(3).imagesWithSounds()) EXPECT_FALSE(spot->visible());
}

}  // namespace
}  // namespace course_test
