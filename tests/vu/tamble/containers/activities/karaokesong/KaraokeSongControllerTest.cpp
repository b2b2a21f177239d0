/*
 * Plays a small song page of two verses and checks which verse and line are shown and where the
 * dot stands. The page is built from JSON by line and verse, and the fixture's player supplies the
 * time through playFrom and run. Some tests bypass the player and call updateWithTime on a guide
 * or a group, which pins down behaviour at exact milliseconds; the others go through play, pause,
 * stop, refresh and destroy. Expected dot places come from column, and the visible verse and lines
 * are condensed into a short string by shown.
 */
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"

#include <gtest/gtest.h>

#include <string>

#include "orvo/vellix/utils/RefreshManager.hpp"
#include "vu/tamble/containers/activities/KaraokeFixture.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeDot.hpp"

namespace {

using karaoke_test::guideY;
using vu::tamble::containers::activities::karaokesong::KaraokeDot;
using vu::tamble::containers::activities::karaokesong::KaraokeGuide;
using vu::tamble::containers::activities::karaokesong::KaraokeGuidesGroup;
using vu::tamble::containers::activities::karaokesong::KaraokeSongController;

// Builds one sung line. The order of the children counts: the setup test looks for the picture at
// index 0, the yellow trail at index 1 and the dot after them.
std::string line(const std::string& picture, const std::string& times) {
    return R"({"kind": "placeholder", "y": 50, "setup": {"type": "KARAOKE_GUIDE", "controller": true,
        "params": {"times": )" +
           times + R"(}}, "children": [
        {"kind": "bitmap", "image": "guides/)" +
           picture + R"(", "smoothing": false},
        {"kind": "shape", "items": [{"rect": [0, 0, 12, 10], "fill": "#FFCC00"}]},
        {"kind": "placeholder", "symbol": "PHKaraokeDot", "x": 3, "y": 3, "setup": {"type": "KARAOKE_DOT"}}]})";
}
// The lines argument is pasted in after the text entry, so several lines must come already joined
// by commas.
std::string verse(const std::string& lines) {
    return R"({"kind": "placeholder", "setup": {"type": "KARAOKE_GUIDES_GROUP", "controller": true}, "children": [
        {"kind": "text", "text": "the verse", "width": 200, "height": 40}, )" +
           lines + "]}";
}

// Verse 1: a line of two parts (1000-3000) and one of four (3200-4400); verse 2: one line (6000-7000).
const std::string PAGE = R"({"symbols": {"PHKaraokeDot": {"bounds": [-5, -10, 10, 10]}}, "children": [
    {"kind": "placeholder", "setup": {"type": "KARAOKE_SONG_CONTROLLER", "controller": true}, "children": [
      {"kind": "shape", "items": [{"rect": [0, 0, 1024, 600], "fill": "#DDFAFB"}]}, )" +
                         verse(line("two.png", "[[1000, 1500], [2000, 3000]]") + ", " +
                               line("four.png", "[[3200, 3400], [3500, 3700], [3800, 4000], [4100, 4400]]")) +
                         ", " + verse(line("two.png", "[[6000, 6500], [6600, 7000]]")) + "]}]}";

class KaraokeSongControllerTest : public karaoke_test::KaraokeFixture {
protected:
    // Flattens the lines of both verses into guides: 0 and 1 belong to verse 1, 2 to verse 2. A
    // fatal failure here keeps the test body from running, so the tests index groups and guides
    // without checking.
    void SetUp() override {
        auto page = showPage(PAGE);
        song = firstOf<KaraokeSongController>(*page);
        ASSERT_TRUE(song);
        ASSERT_EQ(song->groups().size(), 2u);
        for (const auto& group : song->groups())
            for (const auto& guide : group->guides()) guides.push_back(guide);
        ASSERT_EQ(guides.size(), 3u);
    }

    // "1:-" is verse 1 shown with no line; "2:3" verse 2 with the third line of the song.
    std::string shown() const {
        std::string out;
        for (size_t g = 0; g < song->groups().size(); ++g) {
            const auto& group = song->groups()[g];
            if (!group->visible()) continue;
            out += (out.empty() ? "" : " ") + std::to_string(g + 1) + ":";
            std::string lines;
            // Goes over all lines of the song and keeps those whose parent is this group, so the
            // number printed is the place in the song, not in the verse. The cast lets both sides
            // be compared as Container pointers.
            for (size_t i = 0; i < guides.size(); ++i)
                if (guides[i]->parent().get() == static_cast<const platform::Container*>(group.get()) &&
                    guides[i]->visible())
                    lines += std::to_string(i + 1);
            out += lines.empty() ? "-" : lines;
        }
        return out;
    }
    platform::Point dotOf(size_t guide) const {
        return {guides[guide]->dot()->x(), guides[guide]->dot()->y()};
    }
    // The path's point in picture column x, used as the expected place of the dot.
    static platform::Point column(int x) { return {static_cast<double>(x), static_cast<double>(guideY(x))}; }

    std::shared_ptr<KaraokeSongController> song;
    std::vector<std::shared_ptr<KaraokeGuide>> guides;
};

TEST_F(KaraokeSongControllerTest, SetsUpWithVerseOneShownAndEveryLineHidden) {
    EXPECT_EQ(shown(), "1:-");
    EXPECT_EQ(song->interval(), 32);
    for (const auto& guide : guides) {
        ASSERT_TRUE(guide->timesSet());
        // The JSON gives a line three children; the fourth, the mask, is added while the guide is
        // set up.
        ASSERT_EQ(guide->children().size(), 4u);  // picture, trail, dot, then the trail's mask
        EXPECT_FALSE(guide->children()[0]->visible());
        EXPECT_EQ(guide->children()[1]->mask(), guide->traceMask());
        EXPECT_TRUE(std::dynamic_pointer_cast<KaraokeDot>(guide->dot()));
    }
    // Marker columns are counted in, so the two parts of this picture cover columns 0 to 4 and 5
    // to 9.
    EXPECT_EQ(guides[0]->guideData().numStepsPerPart, (std::vector<int>{5, 5}));
    EXPECT_EQ(guides[1]->guideData().numStepsPerPart, (std::vector<int>{3, 3, 3, 3}));
    // The verse spans from the start of its first line to the end of its last, the pause between
    // 3000 and 3200 included.
    EXPECT_EQ(song->groups()[0]->timeBounds().toString(), "[start:1000, end:4400]");
    EXPECT_TRUE(song->groups()[1]->timesSet());
    // The message after the arrows is evaluated only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(KaraokeSongControllerTest, TheDotSteadilyCrossesEachPartAndRestsOutsideThem) {
    auto& guide = *guides[0];
    const platform::Point start = dotOf(0);
    struct Case {
        int time;
        int column;  // -1: where it stood
    };
    // The cases build on each other, since the same guide is moved on. One millisecond into a part
    // the dot is already on the part's second point: 1001 gives column 1, 2001 gives column 6. At
    // 1500, 1700 and 2000 no part is being sung, so the dot keeps the column 4 it reached at 1499.
    for (const Case& c : {Case{1000, -1}, Case{1001, 1}, Case{1250, 3}, Case{1499, 4}, Case{1500, 4},
                          Case{1700, 4}, Case{2000, 4}, Case{2001, 6}, Case{2999, 9}, Case{3000, 9}}) {
        guide.updateWithTime(c.time);
        const platform::Point expected = c.column < 0 ? start : column(c.column);
        EXPECT_EQ(dotOf(0), expected) << c.time;
        if (c.column >= 0) {
            // The mask uncovers the trail as far as the dot has come: at 1250 the dot is on column
            // 3 and the mask is 3 wide.
            EXPECT_DOUBLE_EQ(guide.traceMask()->width(), c.column) << c.time;
        }
    }
}

TEST_F(KaraokeSongControllerTest, ALinesSpanLeavesOutItsEnds) {
    // Verse 1: line 1 sings from 1000 to 3000, line 2 from 3200 to 4400.
    auto& verse = *song->groups()[0];
    struct Case {
        int time;
        const char* lines;  // the lines of verse 1 shown
    };
    for (const Case& c : {Case{1000, ""}, Case{1001, "1"}, Case{2999, "1"}, Case{3000, ""}, Case{3200, ""},
                          Case{3201, "2"}, Case{4399, "2"}, Case{4400, ""}}) {
        verse.updateWithTime(c.time);
        std::string on;
        for (size_t i = 0; i < 2; ++i)
            if (guides[i]->visible()) on += std::to_string(i + 1);
        EXPECT_EQ(on, c.lines) << c.time;
    }
}

TEST_F(KaraokeSongControllerTest, ShowsTheVerseBeingSungTheNextBetweenVersesAndTheLastAfterTheSong) {
    struct Case {
        int at;
        const char* shown;
    };
    playFrom(0);
    int now = 0;
    for (const Case& c : {Case{500, "1:-"}, Case{1200, "1:1"}, Case{1800, "1:1"}, Case{3100, "1:-"},
                          Case{3300, "1:2"}, Case{5000, "2:-"}, Case{6200, "2:3"}, Case{8000, "2:-"}}) {
        // The cases hold absolute times but run takes a length, so the step from 500 to 1200 runs
        // 700.
        run(c.at - now);
        now = c.at;
        EXPECT_EQ(shown(), c.shown) << c.at;
    }
}

TEST_F(KaraokeSongControllerTest, PauseKeepsTheDotStopAndRefreshGoBackToVerseOne) {
    playFrom(1200);
    run(100);
    const platform::Point dot = dotOf(0);
    EXPECT_GT(dot.x, 0);
    player->pauseAudio();
    // 1200 + 100 + 700 makes the 2000 at which the song resumes. That is the start of the line's
    // second part, so the next 100 ms take the dot past the columns of the first.
    run(700);
    EXPECT_EQ(dotOf(0), dot);
    EXPECT_EQ(shown(), "1:1");
    player->playAudio();
    run(100);  // resumed at 2000 and on into the second part
    EXPECT_GT(dotOf(0).x, dot.x);
    player->stopAudio();
    EXPECT_EQ(shown(), "1:-");
    playFrom(6200);
    run(100);
    EXPECT_EQ(shown(), "2:3");
    orvo::vellix::utils::RefreshManager::refreshRequest();
    // No time is run between the request and this check, so the refresh has to take effect within
    // the call.
    EXPECT_EQ(shown(), "1:-");
}

TEST_F(KaraokeSongControllerTest, DestroyLeavesThePlayerFree) {
    song->destroy();
    // Listeners left on the player would outlive the song's use of it, so each of the three types
    // must be gone after destroy.
    for (const char* type : {"startedPlaying", "paused", "stoppedPlaying"})
        EXPECT_FALSE(player->hasListenerRecord(type)) << type;
    playFrom(1200);
    run(100);  // nothing samples a destroyed song
}

TEST_F(KaraokeSongControllerTest, AGuideWithoutAMarkerPerPairSaysSoAndStillGetsReady) {
    // The picture has two markers for three pairs. The mismatch is reported as an error, yet the
    // times are set, so the page still gets ready.
    auto page = showPage(R"({"symbols": {"PHKaraokeDot": {"bounds": [-5, -10, 10, 10]}}, "children": [)" +
                         line("two.png", "[[0, 100], [100, 200], [200, 300]]") + "]}");
    auto guide = firstOf<KaraokeGuide>(*page);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->timesSet());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("2 part markers for 3 time pairs"), std::string::npos);
    guide->updateWithTime(250);  // the third part has no path: nothing moves
}

// Times anywhere in the int range: half-way through a part of 2^32 - 1 ms the dot stands half-way, as in
// a part of half a second.
TEST_F(KaraokeSongControllerTest, TimesNearTheIntLimitsMoveTheDotAsAnyOthers) {
    // The second pair has length zero and is there because the picture has two markers; with one
    // pair the counts would differ, while this test expects no error.
    auto page = showPage(R"({"symbols": {"PHKaraokeDot": {"bounds": [-5, -10, 10, 10]}}, "children": [)" +
                         line("two.png", "[[-2147483648, 2147483647], [2147483647, 2147483647]]") + "]}");
    auto guide = firstOf<KaraokeGuide>(*page);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->guideData().partsDuration, (std::vector<int64_t>{4294967295LL, 0}));
    // 2147483648 ms of 4294967295 have passed, just over half, and that elapsed time no longer
    // fits an int. Column 3 is also what 1250 gives in a part from 1000 to 1500.
    guide->updateWithTime(0);
    EXPECT_EQ((platform::Point{guide->dot()->x(), guide->dot()->y()}), column(3));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
