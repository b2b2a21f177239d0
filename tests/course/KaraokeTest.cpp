// Karaoke songs, karaoke readings and song pages, played through the page audio player on the virtual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeImageProps.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeTextProps.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"
#include "vu/tamble/containers/activities/song/Song.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::activities::karaoke::KaraokeController;
using vu::tamble::containers::activities::karaoke::misc::KaraokeImageProps;
using vu::tamble::containers::activities::karaoke::misc::KaraokeItemProps;
using vu::tamble::containers::activities::karaoke::misc::KaraokeTextProps;
using vu::tamble::containers::activities::karaokesong::KaraokeGuide;
using vu::tamble::containers::activities::karaokesong::KaraokeSongController;
using vu::tamble::containers::activities::song::Song;
using vu::tamble::display::components::audioplayer::TambleAudioPlayer;
namespace buttons = vu::tamble::display::components::audioplayer::buttons;

// Shared ground for the songs, readings and song pages: it opens a page, brings out the audio
// player and works it by taps. The tests then read the page at chosen positions of the track, so
// the player's progress is their clock.
class Karaoke : public CourseTest {
protected:
    // The first settle lets the new movie's bar come to rest before its player button is tapped,
    // the second lets the player come out. A failed ASSERT here ends only this helper, not the
    // test that called it.
    void openUnit(int unit, const std::string& activity) {
        startAtHome();
        ASSERT_TRUE(driver->open(movie("{Unit " + std::to_string(unit) + "}/" + activity)));
        driver->settle();
        driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
        driver->settle();
    }
    // Null when the driver's bar is not a TambleButtonBar.
    std::shared_ptr<TambleAudioPlayer> player() const {
        auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
        return bar ? bar->getAudioPlayer() : nullptr;
    }
    // Taps the first object of type T that the driver finds; finding none is a failure and nothing
    // is tapped.
    template <class T>
    void tapFirst() {
        auto found = driver->findAll<T>();
        ASSERT_FALSE(found.empty());
        driver->tap(*found.front());
    }
    // Taps play (or pause: one toggle) and lets the track run on to `ms`.
    void togglePlay() { tapFirst<buttons::AudioPlayerPlayButton>(); }
    // Waits on the track's position, not on elapsed time, with 5 seconds to spare over a run from
    // zero. It only goes forward: a position already passed meets the condition at once, so
    // callers ask for rising times. Progress may end slightly beyond `ms`.
    void runTo(int ms) {
        ASSERT_TRUE(driver->waitFor([&] { return player()->progress() >= ms; }, ms + 5000.0)) << ms;
    }
    void stop() { tapFirst<buttons::AudioPlayerStopButton>(); }
};

// Adds a reading of the sung page as a short string, and access to its nine lines by number.
class KaraokeSong : public Karaoke {
protected:
    void SetUp() override { Karaoke::SetUp(); }
    void open(int unit) {
        openUnit(unit, "Lesson 1/Activity 3");
        auto found = driver->findAll<KaraokeSongController>();
        ASSERT_EQ(found.size(), 1u);
        song = found.front();
        ASSERT_EQ(song->groups().size(), 3u);
        for (const auto& group : song->groups()) {
            ASSERT_EQ(group->guides().size(), 3u);
            for (const auto& guide : group->guides()) lines.push_back(guide);
        }
    }
    // "2:5" verse 2 with sung line 5 shown, "1:-" verse 1 without a line.
    std::string shown() const {
        // Every verse on show gets an entry, so a verse left standing beside the right one gives
        // "1:- 2:4" and fails the comparison.
        std::string out;
        for (size_t g = 0; g < 3; ++g) {
            const auto& group = song->groups()[g];
            if (!CourseDriver::isShown(*group)) continue;
            std::string on;
            // Lines are numbered through the whole song: the second guide of the second verse has
            // g = 1 and i = 1, so 1 * 3 + 1 + 1 = 5.
            for (size_t i = 0; i < 3; ++i)
                if (group->guides()[i]->visible()) on += std::to_string(g * 3 + i + 1);
            out += (out.empty() ? "" : " ") + std::to_string(g + 1) + ":" + (on.empty() ? "-" : on);
        }
        return out;
    }
    // Takes the line number as sung, from 1; at() throws for a number outside the nine lines or
    // before open() has filled them.
    double dotX(int line) const { return lines.at(static_cast<size_t>(line - 1))->dot()->x(); }
    double trail(int line) const { return lines.at(static_cast<size_t>(line - 1))->traceMask()->width(); }

    std::shared_ptr<KaraokeSongController> song;
    std::vector<std::shared_ptr<KaraokeGuide>> lines;
};

TEST_F(KaraokeSong, ShowsTheVerseBeingSungAndTheNextOneBetweenVerses) {
    open(1);
    EXPECT_EQ(shown(), "1:-");
    togglePlay();
    struct Step {
        int at;
        const char* shown;
    };
    // The times must rise, because runTo cannot go back. At 16000 and 30000 ms the next verse
    // already stands there with no line lit, and at 44000 ms the last verse stays after its final
    // line is over.
    for (const Step& s :
         {Step{3000, "1:-"}, Step{5500, "1:1"}, Step{7400, "1:-"}, Step{8000, "1:2"}, Step{16000, "2:-"},
          Step{21000, "2:4"}, Step{30000, "3:-"}, Step{41000, "3:9"}, Step{44000, "3:-"}}) {
        runTo(s.at);
        EXPECT_EQ(shown(), s.shown) << "at " << player()->progress() << " ms";
    }
}

// Where each part's words stand on a sung line, as its guide picture was made: (first, last) column.
std::vector<std::pair<double, double>> guideParts(const std::string& file) {
    // The guide table is generated with the songs, into the build's sources folder.
    std::ifstream table(std::string(COURSE_SOURCES_DIR) + "/assets/guides.txt");
    // Stays empty when the table cannot be read or has no line for the file, so the caller checks
    // the number of parts before it indexes them.
    std::vector<std::pair<double, double>> parts;
    for (std::string line; std::getline(table, line);) {
        // The space at the end of the prefix makes the whole file name match, not just its
        // beginning.
        if (line.rfind("guides/" + file + " ", 0) != 0) continue;
        // Behind the bar stand the parts, separated by blanks, each as first-last: "12-80 95-160"
        // would give (12, 80) and (95, 160).
        std::istringstream rest(line.substr(line.find('|') + 1));
        for (std::string part; rest >> part;)
            parts.emplace_back(std::stod(part.substr(0, part.find('-'))),
                               std::stod(part.substr(part.find('-') + 1)));
    }
    return parts;
}

// Samples the dot at rising times and compares it with the columns of the two words in the guide
// picture: twice over the first word, once in the gap and once over the second word.
TEST_F(KaraokeSong, TheDotCrossesEachWordAndRestsBetweenWordsWithItsTrail) {
    const auto parts = guideParts("karaoke-2-parts-unit1-line1.png");
    ASSERT_EQ(parts.size(), 2u);
    open(1);
    togglePlay();
    runTo(5420);
    const double early = dotX(1);
    EXPECT_GT(early, parts[0].first);  // never the part's first point
    runTo(5700);
    const double late = dotX(1);
    EXPECT_GT(late, early);
    EXPECT_LE(late, parts[0].second);  // still over the first word
    // The mask's width and the dot's x are the same number at the same moment, so the trail
    // neither lags behind the dot nor runs ahead of it.
    EXPECT_DOUBLE_EQ(trail(1), late);
    runTo(6200);  // between the two words of the line
    // In the gap the dot may have finished the first word since the last sample, but it must not
    // have left that word's columns.
    EXPECT_GE(dotX(1), late);
    EXPECT_LE(dotX(1), parts[0].second);
    EXPECT_EQ(shown(), "1:1");
    runTo(6900);
    EXPECT_GT(dotX(1), parts[1].first);  // over the second word
    EXPECT_LE(dotX(1), parts[1].second);
    driver->capturePng(testing::TempDir() + "karaoke-song-unit1.png");
}

TEST_F(KaraokeSong, PauseKeepsTheDotAndStopGoesBackToVerseOne) {
    open(1);
    togglePlay();
    runTo(8600);
    togglePlay();  // pause
    // The position is read only after the pause has had time to take hold; read straight after the
    // tap, it could still change by a last step.
    driver->settle(500);
    const double rested = dotX(2);
    driver->advanceMs(2000);
    EXPECT_DOUBLE_EQ(dotX(2), rested);
    EXPECT_EQ(shown(), "1:2");
    togglePlay();  // resume from where it stood
    runTo(9300);
    EXPECT_GT(dotX(2), rested);
    stop();
    driver->settle(100);
    EXPECT_EQ(shown(), "1:-");
    togglePlay();  // from the beginning again
    // This only proves a restart because 3000 ms lies before the first line. Had the track gone on
    // from 9300 ms, runTo would have returned at once, with the page as it was there.
    runTo(3000);
    EXPECT_EQ(shown(), "1:-");
}

TEST_F(KaraokeSong, RefreshStopsTheSongAndShowsVerseOne) {
    open(1);
    togglePlay();
    runTo(22400);
    EXPECT_EQ(shown(), "2:5");
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->settle(300);
    EXPECT_EQ(shown(), "1:-");
    // A second look one second later catches a song that was reset but went on playing.
    driver->advanceMs(1000);
    EXPECT_EQ(shown(), "1:-");
}

TEST_F(KaraokeSong, UnitEightSingsItsOwnSecondVerse) {
    open(8);
    togglePlay();
    struct Step {
        int at;
        const char* shown;
    };
    // Where the other units still sing line 4 or 5, Unit 8 has finished it.
    for (const Step& s : {Step{20400, "2:4"}, Step{21600, "2:-"}, Step{25100, "2:-"}, Step{25450, "2:6"}}) {
        runTo(s.at);
        EXPECT_EQ(shown(), s.shown) << "at " << player()->progress() << " ms";
    }
}

// Every one of the course's karaoke songs, readings and song pages opens and follows its player.
TEST_F(Karaoke, EveryKaraokeSongReadingAndSongPageFollowsItsPlayer) {
    // Visits 26 karaoke pages, a song and a reading for each of 13 units, and then 28 song pages:
    // 14 under {Songs}, the alphabet's own and one for each unit. It goes from page to page
    // without returning home, so each page must also open from the one before.
    startAtHome();
    std::vector<std::string> songPages;
    for (const char* pair :
         {"Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv", "Ww", "Xx", "Yy", "Zz", "The Alphabet"})
        songPages.push_back(std::string("{Songs}/") + pair);
    songPages.push_back("{The Alphabet}/Activity 2");
    for (int unit = 1; unit <= 13; ++unit)
        songPages.push_back("{Unit " + std::to_string(unit) + "}/Lesson 2/Activity 2");
    auto play = [&](const std::string& folder) {
        EXPECT_TRUE(driver->open(movie(folder))) << folder;
        driver->settle(300);  // a new movie's bar buttons answer from 250 ms on
        // The player may still be out from the page before, so its bar button is tapped only when
        // the player is not on show.
        if (!CourseDriver::isShown(*player())) {
            driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
            driver->settle(500);
        }
        togglePlay();
    };
    for (int unit = 1; unit <= 13; ++unit) {
        const std::string folder = "{Unit " + std::to_string(unit) + "}";
        SCOPED_TRACE(folder);
        play(folder + "/Lesson 1/Activity 3");
        auto song = driver->findAll<KaraokeSongController>();
        ASSERT_EQ(song.size(), 1u);
        runTo(5600);  // the first word of the first line
        const auto& firstLine = song.front()->groups().front()->guides().front();
        EXPECT_TRUE(firstLine->visible());
        // A width above zero means the dot has begun to move, not merely that the line is visible.
        EXPECT_GT(firstLine->traceMask()->width(), 0);
        play(folder + "/Lesson 2/Activity 1");
        auto reading = driver->findAll<KaraokeController>();
        ASSERT_EQ(reading.size(), 1u);
        // The start time comes from the page's own list, since readings differ between units; 100
        // ms more give the controller time to take its next sample.
        runTo(reading.front()->texts()->props().front()->startTime + 100);  // the first piece is lit
        const auto& field = reading.front()->texts()->texts().front();
        // One character in the lit blue is enough here; the exact ranges are checked in the
        // KaraokeReading tests.
        bool lit = false;
        for (int i = 0; i < static_cast<int>(field->text().size()); ++i)
            lit = lit || field->getTextFormat(i, i + 1).color == 0x0033FFu;
        EXPECT_TRUE(lit);
    }
    for (const auto& folder : songPages) {
        SCOPED_TRACE(folder);
        play(folder);
        auto songs = driver->findAll<Song>();
        ASSERT_EQ(songs.size(), 1u);
        // From frame 2 at 24 frames a second the box passes frame 61 after about 2.5 seconds, so
        // at 3500 ms the theme has had about a second to start fading in.
        runTo(3500);
        EXPECT_GT(songs.front()->musicBox()->clip()->currentFrame(), 61);
        EXPECT_GT(songs.front()->themeAnimation()->alpha(), 0);
    }
}

// Reads the lit text and the picture sizes from the page, and takes the expected times from the
// page's own item lists instead of repeating them here.
class KaraokeReading : public Karaoke {
protected:
    void open(int unit) {
        openUnit(unit, "Lesson 2/Activity 1");
        auto found = driver->findAll<KaraokeController>();
        ASSERT_EQ(found.size(), 1u);
        reading = found.front();
        field = reading->texts()->texts().front();
    }
    // The text as shown, with the lit characters in capitals... as brackets: "[Nan has] nuts!".
    std::string lit() const {
        // A bracket is written wherever the colour changes, and a closing one at the end if the
        // last character is lit. With nothing lit the result equals field->text(), which is how
        // the tests check for dark text.
        std::string out;
        bool on = false;
        for (int i = 0; i < static_cast<int>(field->text().size()); ++i) {
            const bool blue = field->getTextFormat(i, i + 1).color == 0x0033FFu;
            if (blue != on) out += blue ? "[" : "]";
            on = blue;
            out += field->text()[static_cast<size_t>(i)];
        }
        return out + (on ? "]" : "");
    }
    // A picture at rest has scale 1; at() throws when there is no such picture.
    double scale(size_t picture) const { return reading->images()->images().at(picture)->scaleX(); }
    // The time window of the text item lighting that appearance of a piece.
    std::pair<int, int> window(const std::string& piece, int occurence) const {
        // The occurence tells apart equal pieces that come more than once in the text. Both the
        // string and the number must match.
        for (const auto& item : reading->texts()->props())
            if (auto t = std::dynamic_pointer_cast<
                    vu::tamble::containers::activities::karaoke::misc::KaraokeTextProps>(item))
                if (t->string == piece && t->occurence == occurence) return {t->startTime, t->endTime};
        // The failure is recorded and an empty window returned, so the test goes on and reports
        // the missing piece by name.
        ADD_FAILURE() << "no item lights \"" << piece << "\" " << occurence;
        return {0, 0};
    }
    // The time window of the picture item of that picture (from 0).
    std::pair<int, int> window(size_t picture) const {
        // Searches the controller's full list, which mixes text and picture items; the cast passes
        // over the text items.
        for (const auto& item : reading->props())
            if (auto p = std::dynamic_pointer_cast<
                    vu::tamble::containers::activities::karaoke::misc::KaraokeImageProps>(item))
                if (p->imageIndex == static_cast<int>(picture)) return {p->startTime, p->endTime};
        ADD_FAILURE() << "no item grows picture " << picture;
        return {0, 0};
    }
    // Every character of the item's range is blue.
    bool isLit(const KaraokeTextProps& item) const {
        // endIndex is exclusive: a range from 4 to 7 covers characters 4, 5 and 6.
        for (int i = item.startIndex; i < item.endIndex; ++i)
            if (field->getTextFormat(i, i + 1).color != 0x0033FFu) return false;
        // An empty range passes the loop without a single check, so it must count as not lit.
        return item.startIndex < item.endIndex;
    }
    // Plays on until `shown` holds inside the item's window or the window is over; whether it held inside.
    bool showsWithin(const KaraokeItemProps& item, const std::function<bool()>& shown) {
        auto inside = [&] {
            return player()->progress() >= item.startTime && player()->progress() <= item.endTime;
        };
        // The wait also ends when the window is over, so that a piece that never lights does not
        // hold the track up until the timeout.
        driver->waitFor([&] { return player()->progress() > item.endTime || (inside() && shown()); },
                        item.endTime + 5000.0);
        // Asked again because the wait succeeds in both cases; only this tells "shown in time"
        // from "window over".
        return inside() && shown();
    }

    std::shared_ptr<KaraokeController> reading;
    std::shared_ptr<platform::TextField> field;
};

// Played through, every item of the page's own list shows within its window: its piece of the text lit (the
// right appearance of it), its picture grown; and where the reading pauses between pieces, the text is dark.
TEST_F(KaraokeReading, PiecesLightAtTheirTimesAndPicturesGrowWithThem) {
    open(1);
    EXPECT_EQ(lit(), field->text());
    // The checks in the order of the track: each item as its window opens, each pause in its middle.
    struct Step {
        int at;
        std::function<void()> check;
    };
    std::vector<Step> steps;
    // Starts at 0, so a long enough silence before the first piece counts as a pause too.
    int textEnd = 0;  // where the text item before ended
    for (const auto& item : reading->props()) {
        if (auto text = std::dynamic_pointer_cast<KaraokeTextProps>(item)) {
            ASSERT_GE(text->startIndex, 0) << text->string;
            // A pause of three samples or more between pieces darkens the text in its middle.
            if (text->startTime - textEnd >= 3 * int(KaraokeController::TICK_MS) + 100) {
                // Lies 50 ms past the exact middle: a pause from 4000 to 5000 ms is checked at
                // 4550 ms.
                const int middle = (textEnd + text->startTime) / 2 + 50;
                // The checks run after this loop has ended, so each captures its time or item by
                // value; a reference to a loop variable would dangle by then.
                steps.push_back({middle, [this, middle] {
                                     runTo(middle);
                                     EXPECT_EQ(lit(), field->text()) << "pause at " << middle;
                                 }});
            }
            textEnd = text->endTime;
            steps.push_back({text->startTime, [this, text] {
                                 EXPECT_TRUE(showsWithin(*text, [&] { return isLit(*text); }))
                                     << text->string << " " << text->occurence << " at " << text->startTime
                                     << ": " << lit();
                             }});
        } else if (auto picture = std::dynamic_pointer_cast<KaraokeImageProps>(item)) {
            // The picture need only pass 1.1 times its resting size inside the window, not reach
            // its full size.
            steps.push_back({picture->startTime, [this, picture] {
                                 EXPECT_TRUE(showsWithin(
                                     *picture, [&] { return scale(size_t(picture->imageIndex)) > 1.1; }))
                                     << "picture " << picture->imageIndex + 1 << " at " << picture->startTime;
                             }});
        }
    }
    // Without a step the loop below would check nothing.
    ASSERT_FALSE(steps.empty());
    // Text and picture items can overlap in time and the track only runs forward, so the checks
    // must run by start time. The stable sort keeps list order for items that start together.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    togglePlay();
    for (const auto& step : steps) step.check();
    driver->capturePng(testing::TempDir() + "karaoke-reading-unit1.png");
    const std::string last = lit();
    // Some text must still be lit after the last step, or the pause below would have no look to
    // keep.
    ASSERT_NE(last, field->text());
    togglePlay();  // pause: the look stays
    driver->advanceMs(1500);
    EXPECT_EQ(lit(), last);
    stop();
    driver->settle(600);
    EXPECT_EQ(lit(), field->text());
}

TEST_F(KaraokeReading, RefreshDarkensTheTextShrinksThePicturesAndStopsFollowing) {
    open(1);
    togglePlay();
    // Both the text and the picture must have changed first, otherwise the checks after refresh
    // would hold on an untouched page.
    runTo(window("Nan has nuts", 1).first + 600);  // lit, the squirrel grown
    ASSERT_NE(lit(), field->text());
    ASSERT_GT(scale(0), 1.1);
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->settle(600);
    EXPECT_EQ(lit(), field->text());
    EXPECT_DOUBLE_EQ(scale(0), 1);
    EXPECT_EQ(player()->progress(), 0);
    driver->advanceMs(3000);  // nothing lights while the player stands still
    EXPECT_EQ(lit(), field->text());
}

// Two items overlap here: the mark starts before the word and outlasts it, so neither item's start
// or end may darken the other or the piece before them.
TEST_F(KaraokeReading, UnitThreesPieceOverItsNeighboursKeepsThemLitTogether) {
    open(3);
    const auto& items = reading->props();
    ASSERT_GE(items.size(), 5u);
    // The mark "!" is lit from 110 ms before "pig" to 520 ms after it.
    ASSERT_EQ(items[3]->startTime, items[2]->startTime - 110);
    togglePlay();
    runTo(items[2]->startTime + 100);
    // The cut ends right after "pig", so this check says nothing yet about the mark.
    EXPECT_EQ(lit().substr(0, 14), "[Pip the] [pig") << lit();
    // 300 ms after the word's own end its neighbour is still running, and the whole group must
    // still be lit.
    runTo(items[2]->endTime + 300);
    EXPECT_EQ(lit().substr(0, 16), "[Pip the] [pig!]") << lit();
    // Once the mark's window is over too, everything goes dark together.
    runTo(items[3]->endTime + 200);
    EXPECT_EQ(lit(), field->text());
}

// Watches the two parts of a song page, the music box and the theme animation, through the box's
// frame and the alpha of both.
class SongPage : public Karaoke {
protected:
    void open(const std::string& folder) {
        startAtHome();
        ASSERT_TRUE(driver->open(movie(folder)));
        driver->settle(1500);  // the box has faded in
        driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
        driver->settle();
        auto found = driver->findAll<Song>();
        ASSERT_EQ(found.size(), 1u);
        song = found.front();
        // The helpers below use the box, the theme and the box's clip without checking them, so
        // open() makes sure they are there.
        ASSERT_TRUE(song->musicBox() && song->musicBox()->clip());
        ASSERT_TRUE(song->themeAnimation() && song->themeAnimation()->clip());
    }
    int boxFrame() const { return song->musicBox()->clip()->currentFrame(); }
    double boxAlpha() const { return song->musicBox()->alpha(); }
    double themeAlpha() const { return song->themeAnimation()->alpha(); }
    // The file the player's sound was read from.
    std::string playing() const {
        // Goes through the log from the newest entry back and returns the path of the last sound
        // started, or an empty string if none was.
        for (auto it = driver->soundLog().rbegin(); it != driver->soundLog().rend(); ++it)
            if (it->kind == platform::Mixer::LogEntry::Kind::Started) return it->path;
        return "";
    }

    std::shared_ptr<Song> song;
};

TEST_F(SongPage, TheThemeComesInOnlyOnceTheOpeningBoxReachesFrame61) {
    open("{Unit 1}/Lesson 2/Activity 2");
    EXPECT_DOUBLE_EQ(boxAlpha(), 1);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    // Frame 2 is the box's resting frame; stop, refresh and the end of the song all lead back to
    // it.
    EXPECT_EQ(boxFrame(), 2);
    driver->advanceMs(3000);  // nothing plays by itself
    EXPECT_EQ(boxFrame(), 2);
    togglePlay();
    ASSERT_TRUE(driver->waitFor([&] { return boxFrame() >= 60; }, 4000));
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    // From frame 2 to frame 60 are 58 frames, about 2417 ms at 24 a second. The track must be
    // within 120 ms of that, so box and song run together.
    EXPECT_NEAR(player()->progress(), 58 * 1000.0 / 24, 120);
    driver->advanceMs(1000);
    EXPECT_GT(themeAlpha(), 0.2);
    // 2200 ms after the box was seen at frame 60 the fade must be complete; the check at 1000 ms
    // caught it on its way.
    driver->advanceMs(1200);
    EXPECT_DOUBLE_EQ(themeAlpha(), 1);
    EXPECT_EQ(boxFrame(), song->musicBox()->numFrames() - 1);  // open, held, with its notes moving
    EXPECT_NE(playing().find("sounds/{Unit 1}/Lesson 2/Activity 2/song.mp3"), std::string::npos) << playing();
    driver->capturePng(testing::TempDir() + "song-page-unit1.png");
}

TEST_F(SongPage, PausedBeforeFrame61TheThemeWaitsAndResumingBringsItIn) {
    open("{Unit 5}/Lesson 2/Activity 2");
    togglePlay();
    // About 36 frames in, well short of frame 61.
    runTo(1500);
    togglePlay();  // pause
    driver->settle(100);
    const int frame = boxFrame();
    EXPECT_LT(frame, 61);
    // Longer than the box needs to reach frame 61, so a theme timed by the clock instead of by the
    // frame would show up here.
    driver->advanceMs(4000);
    EXPECT_EQ(boxFrame(), frame);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    togglePlay();  // on from where it stood
    driver->advanceTicks(2);
    // Two ticks move the box exactly two frames: it does not jump ahead to make up for the time
    // spent paused.
    EXPECT_EQ(boxFrame(), frame + 2);
    ASSERT_TRUE(driver->waitFor([&] { return themeAlpha() > 0; }, 4000));
    EXPECT_GE(boxFrame(), 61);
}

TEST_F(SongPage, StopAndRefreshPutBothBackAtRestAndFadeTheThemeOut) {
    open("{Songs}/Rr");
    // Both ways run on the same open page, so the second round also shows that the song can be
    // played again after a stop.
    for (const bool byRefresh : {false, true}) {
        SCOPED_TRACE(byRefresh ? "refresh" : "stop");
        togglePlay();
        runTo(6000);
        // The theme must be fully in before the reset, or the fade-out would have nothing definite
        // to start from.
        ASSERT_DOUBLE_EQ(themeAlpha(), 1);
        if (byRefresh)
            driver->tapBarButton(ButtonBarButtons::REFRESH);
        else
            stop();
        driver->settle(100);
        EXPECT_EQ(player()->progress(), 0);
        EXPECT_EQ(boxFrame(), 2);
        EXPECT_GT(themeAlpha(), 0);  // still fading
        driver->settle(2200);
        EXPECT_DOUBLE_EQ(themeAlpha(), 0);
        EXPECT_DOUBLE_EQ(boxAlpha(), 1);
        EXPECT_EQ(boxFrame(), 2);
        // The next round taps the player's play button, so the player is brought out again if it
        // is no longer on show.
        if (!CourseDriver::isShown(*player())) {
            driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
            driver->settle();
        }
    }
    EXPECT_NE(playing().find("sounds/{Songs}/Rr/song.mp3"), std::string::npos) << playing();
}

TEST_F(SongPage, TheAlphabetSongPlaysToItsEndWhichRestsThePage) {
    open("{The Alphabet}/Activity 2");
    togglePlay();
    runTo(6000);
    EXPECT_NE(playing().find("sounds/{The Alphabet}/Activity 2/song.mp3"), std::string::npos) << playing();
    driver->capturePng(testing::TempDir() + "song-page-alphabet.png");
    // Nobody taps stop here: the box returns to frame 2 only because the song has ended, for which
    // up to 40 seconds are allowed.
    ASSERT_TRUE(driver->waitFor([&] { return boxFrame() == 2; }, 40000));
    EXPECT_EQ(player()->progress(), 0);
    driver->settle(2200);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    EXPECT_DOUBLE_EQ(boxAlpha(), 1);
}

TEST_F(SongPage, EverySongNodeHasItsBarItsTitleAndItsWayBack) {
    using B = ButtonBarButtons;
    // `parent` is the movie the back button must lead to; `bar` and `title` are compared in order.
    struct Node {
        std::string folder, parent;
        std::vector<int> bar;
        std::vector<std::string> title;
    };
    const std::vector<int> songs = {B::HOME, B::BACK, B::REFRESH, B::AUDIOPLAYER};
    // Pages inside a lesson or the alphabet section also have a button to the previous activity;
    // those under {Songs} do not.
    const std::vector<int> withPrevious = {B::HOME, B::BACK, B::PREV, B::REFRESH, B::AUDIOPLAYER};
    startAtHome();
    for (const Node& n :
         {Node{"{Songs}/Nn", "{Songs}", songs, {"Songs"}}, Node{"{Songs}/Zz", "{Songs}", songs, {"Songs"}},
          Node{"{Songs}/The Alphabet", "{Songs}", songs, {"Songs"}},
          Node{"{The Alphabet}/Activity 2", "{The Alphabet}", withPrevious, {"The Alphabet"}},
          Node{"{Unit 9}/Lesson 2/Activity 2", "{Unit 9}/Lesson 2", withPrevious, {"Unit 9", "Lesson 2"}}}) {
        SCOPED_TRACE(n.folder);
        ASSERT_TRUE(driver->open(movie(n.folder)));
        driver->settle();
        EXPECT_EQ(navigationButtons(), n.bar);
        EXPECT_EQ(title(), n.title);
        // The source name is the same on all these pages; only the folder it is read from differs,
        // which the tests above check through playing().
        EXPECT_EQ(player()->source(), "song.mp3");
        EXPECT_EQ(driver->findAll<Song>().size(), 1u);
        driver->tapBarButton(B::BACK);
        EXPECT_TRUE(driver->waitForMovie(movie(n.parent)));
    }
}

}  // namespace
}  // namespace course_test
