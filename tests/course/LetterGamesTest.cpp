// The letter games of the Games section, played through the course as a child plays them: opened from the
// Games menu, the panel tapped away, every round answered (with one wrong move on the way), the well-done
// picture tapped for a second game in the same round order, and a game left half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "course/GamesMenuTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/balloonsgame/BalloonsGame.hpp"
#include "vu/tamble/containers/games/froglakegame/FrogLakeGame.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubblesGame.hpp"
#include "vu/tamble/containers/games/robotsgame/RobotsGame.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::games::Game;
using vu::tamble::containers::games::balloonsgame::BalloonsGame;
using vu::tamble::containers::games::balloonsgame::LetterBalloon;
using vu::tamble::containers::games::froglakegame::FlyWithLetter;
using vu::tamble::containers::games::froglakegame::FrogLakeGame;
using vu::tamble::containers::games::froglakegame::misc::FrogState;
using vu::tamble::containers::games::letterbubblesgame::LetterBubblesGame;
using vu::tamble::containers::games::robotsgame::RobotsGame;
using Strings = std::vector<std::string>;

class LetterGames : public GamesMenuTest {
protected:
    static std::string folder(int unit) { return "{Games}/Unit " + std::to_string(unit); }

    // Opens the Games menu and taps the unit's button, as a child does; the game is on show with its panel.
    template <class G>
    std::shared_ptr<G> openFromMenu(int unit) {
        return openFromGamesMenu<G>(folder(unit));
    }
    // Taps the instruction panel away and waits until the first round has begun.
    void closePanel(Game& game) {
        closeGamePanel(game, [this] { heard(); });
    }
    // Every sound started since the last look.
    Strings heard() {
        pull();
        Strings s = std::move(pending);
        pending.clear();
        return s;
    }
    // The sounds started since the last look begin with `expected`; what came after stays for the next look.
    void expectHeard(const Strings& expected) {
        pull();
        const size_t n = std::min(expected.size(), pending.size());
        EXPECT_EQ(Strings(pending.begin(), pending.begin() + static_cast<long>(n)), expected)
            << "heard: " << ::testing::PrintToString(pending);
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(n));
    }
    // The game's music is kept apart: it loops on whatever else happens.
    void pull() {
        for (const auto& e : driver->soundLog()) {
            const std::string name = std::filesystem::path(e.path).filename().string();
            if (name.rfind("music", 0) == 0) {
                musicLog.push_back(e);
            } else if (e.kind == platform::Mixer::LogEntry::Kind::Started) {
                pending.push_back(name);
            }
        }
        driver->clearSounds();
    }
    static bool has(const Strings& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const auto& channel : driver->host().mixer().playingChannels())
            names.push_back(std::filesystem::path(channel->sound()->path()).filename().string());
        return names;
    }
    const platform::SoundChannel* channelOf(const std::string& name) const {
        for (const auto& channel : driver->host().mixer().playingChannels())
            if (std::filesystem::path(channel->sound()->path()).filename() == name) return channel.get();
        return nullptr;
    }
    // The well-done picture is on top of the game and cheers over the music.
    void expectWellDone(Game& game) {
        ASSERT_TRUE(game.getWellDone()->parent());
        EXPECT_EQ(game.children().back(), game.getWellDone());
        EXPECT_TRUE(has(heard(), "cheer.mp3"));
        EXPECT_TRUE(channelOf(game.getBackgroundMusic()));
    }
    // Taps the well-done picture: the next game starts at once, without the panel, the music going on.
    void playAgain(Game& game) {
        const platform::SoundChannel* music = channelOf(game.getBackgroundMusic());
        driver->tap(*game.getWellDone());
        driver->advanceTicks(1);
        EXPECT_FALSE(game.getWellDone()->parent());
        EXPECT_FALSE(game.getInfoButton());
        EXPECT_EQ(channelOf(game.getBackgroundMusic()), music) << "the music goes on without a restart";
    }
    // Every pass of the music began as the one before it ended.
    void expectMusicWithoutGaps(const std::string& music) {
        pull();
        double endedAt = -1;
        int passes = 0;
        for (const auto& e : musicLog) {
            if (std::filesystem::path(e.path).filename() != music) continue;
            if (e.kind == platform::Mixer::LogEntry::Kind::Stopped) {
                endedAt = e.reason == platform::Mixer::StopReason::NaturalEnd ? e.timeMs : -1;
            } else {
                ++passes;
                if (endedAt >= 0) {
                    EXPECT_LE(e.timeMs - endedAt, 1) << music << " pass " << passes;
                }
                endedAt = -1;
            }
        }
        EXPECT_GE(passes, 2) << music << " played through and again";
    }
    // Leaving the game by the bar's home button stops its music, its sounds and its timers.
    void leaveMidRound() {
        driver->tapBarButton(ButtonBarButtons::HOME);
        ASSERT_TRUE(driver->waitForMovie(home()));
        heard();
        EXPECT_TRUE(playing().empty());
        driver->advanceMs(12000);
        EXPECT_EQ(heard(), Strings{}) << "nothing of the game is heard once it is gone";
        EXPECT_TRUE(playing().empty());
    }

    Strings pending;
    std::vector<platform::Mixer::LogEntry> musicLog;
};

// --- robots ------------------------------------------------------------------------------------------------

struct RobotsNode {
    int unit;
    Strings pictures;  // every round's picture word
};
const RobotsNode ROBOTS[] = {
    {7, {"tree", "rabbit", "sun", "tent", "star", "rocket"}},
    {12, {"yacht", "box", "watch", "yellow", "taxi", "window", "well", "yoyo"}},
};

class Robots : public LetterGames {
protected:
    // Plays every round: the word is heard; in the first round a wrong robot first; then the right robot
    // glows, the others fly away, the letter and the word are heard and the chip bursts. The pictures in
    // the order played.
    Strings playGame(RobotsGame& game, bool wrongFirst) {
        Strings order;
        for (size_t round = 0; round < game.rounds().size(); ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            auto chip = game.getChip();
            const std::string word = chip->pictureType()->word(), letterSound = chip->letterSound();
            order.push_back(word);
            expectHeard({word + ".mp3"});
            const auto& robots = game.getRobots();
            auto right = std::find_if(robots.begin(), robots.end(),
                                      [&](const auto& r) { return r->letter() == chip->pictureLetter(); });
            EXPECT_EQ(std::count_if(robots.begin(), robots.end(),
                                    [&](const auto& r) { return r->letter() == chip->pictureLetter(); }),
                      1);
            // A robot answers while it still grows in.
            driver->advanceMs(300);
            if (wrongFirst && round == 0) {
                auto wrong = robots[right == robots.begin() ? 1 : 0];
                driver->tap(*wrong);
                EXPECT_EQ(heard(), Strings{"wrong.mp3"});
                EXPECT_TRUE(wrong->filters().empty());
                driver->tap(*chip);
                EXPECT_EQ(heard(), Strings{word + ".mp3"}) << "the chip says its word again";
            }
            driver->tap(**right);
            EXPECT_FALSE((*right)->filters().empty()) << "the right robot glows";
            driver->advanceMs(1100);
            for (const auto& robot : robots)
                if (robot != *right) {
                    EXPECT_FALSE(CourseDriver::isShown(*robot)) << "the others flew away";
                }
            driver->tap(*chip);
            driver->advanceMs(3500);
            // The chip takes no taps once the robot is found.
            expectHeard({letterSound, word + ".mp3", "successAnimation.mp3"});
        }
        return order;
    }
};

TEST_F(Robots, EachNodeIsPlayedToItsWellDoneScreenAndAgainInTheSameOrder) {
    startAtHome();
    for (const auto& node : ROBOTS) {
        SCOPED_TRACE(folder(node.unit));
        auto game = openFromMenu<RobotsGame>(node.unit);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->getInfoButton()->textField()->text(), RobotsGame::INFO);
        ASSERT_EQ(game->getRobots().size(), 3u);
        EXPECT_EQ(game->getRobots()[1]->currentFrame(), 2) << "each robot wears its own look";
        closePanel(*game);
        EXPECT_TRUE(channelOf("musicPuzzleGame.mp3"));

        Strings first = playGame(*game, true);
        Strings sorted = first, expected = node.pictures;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << "every round once";
        expectWellDone(*game);
        playAgain(*game);
        EXPECT_EQ(playGame(*game, false), first);
        expectWellDone(*game);
        expectMusicWithoutGaps("musicPuzzleGame.mp3");
    }
}

TEST_F(Robots, LeavingMidRoundStopsTheGame) {
    startAtHome();
    auto game = openFromMenu<RobotsGame>(7);
    ASSERT_TRUE(game);
    closePanel(*game);
    const auto& robots = game->getRobots();
    for (const auto& robot : robots)
        if (robot->letter() == game->getChip()->pictureLetter()) driver->tap(*robot);
    driver->advanceMs(500);
    leaveMidRound();
}

// --- balloons ----------------------------------------------------------------------------------------------

const int BALLOON_UNITS[] = {6, 9};

class Balloons : public LetterGames {
protected:
    // Plays every round: the letter is heard while the balloons grow in; a tap before they are all in does
    // nothing; in the first round a wrong balloon twice (it sinks once); then the right one bursts while the
    // others fly away, and its letter is heard. The rounds' right letters in the order played.
    Strings playGame(BalloonsGame& game, bool wrongFirst) {
        Strings order;
        for (size_t round = 0; round < game.rounds().size(); ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            const auto& props = game.rounds()[game.roundNo()];
            order.push_back(props.correctLetter->name());
            expectHeard({props.sound});
            const auto& balloons = game.getBalloons();
            auto right = std::find_if(balloons.begin(), balloons.end(),
                                      [&](const auto& b) { return b->letter() == props.correctLetter; });
            if (right == balloons.end()) {
                ADD_FAILURE() << "no balloon shows " << props.correctLetter->name();
                return order;
            }
            auto wrong = balloons[right == balloons.begin() ? 1 : 0];
            driver->advanceMs(150);
            driver->tap(*game.getSoundButton());
            EXPECT_EQ(heard(), Strings{}) << "nothing answers while the balloons grow in";
            driver->advanceMs(1200);
            if (wrongFirst && round == 0) {
                const double rest = wrong->restLine();
                driver->tap(*wrong);
                // It sinks into its floating on the lower line: once down it floats on without a jump.
                double last = wrong->y(), largestAfterSinking = 0;
                for (int frame = 1; frame <= 17; ++frame) {
                    driver->advanceTicks(1);
                    if (frame > 14) largestAfterSinking = std::max(largestAfterSinking, std::abs(wrong->y() - last));
                    last = wrong->y();
                }
                EXPECT_LT(largestAfterSinking, 8) << "no balloon floats faster than 8 px a frame";
                driver->tap(*wrong);
                driver->advanceMs(700);
                EXPECT_EQ(heard(), (Strings{"balloonsWrong.mp3", "balloonsWrong.mp3"}));
                EXPECT_EQ(wrong->restLine(), rest + 100) << "a wrong balloon sinks once";
                EXPECT_NEAR(wrong->y(), rest + 100, wrong->amplitude() + 1) << "and floats on down there";
                driver->tap(*game.getSoundButton());
                EXPECT_EQ(heard(), Strings{props.sound});
            }
            driver->tap(**right);
            EXPECT_FALSE((*right)->getBalloon()->body()->visible()) << "the right balloon bursts";
            driver->advanceMs(1100);
            EXPECT_FALSE(CourseDriver::isShown(*wrong)) << "the others flew away";
            EXPECT_TRUE(driver->waitFor([&] { return game.roundNo() != round || game.getWellDone()->parent(); },
                                        6000));
            expectHeard({"balloonsCorrect.mp3", props.letterSound});
            if (wrongFirst && round == 0) {
                driver->advanceTicks(1);
                EXPECT_NEAR(wrong->restLine(), balloons[0]->restLine(), 0.01) << "back on its line next round";
            }
        }
        return order;
    }
};

TEST_F(Balloons, EachNodeIsPlayedToItsWellDoneScreenAndAgainInTheSameOrder) {
    startAtHome();
    for (int unit : BALLOON_UNITS) {
        SCOPED_TRACE(folder(unit));
        auto game = openFromMenu<BalloonsGame>(unit);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->getInfoButton()->textField()->text(), BalloonsGame::INFO);
        ASSERT_EQ(game->getBalloons().size(), 3u);
        closePanel(*game);
        EXPECT_TRUE(channelOf("musicBalloonsGame.mp3"));
        Strings first = playGame(*game, true);
        EXPECT_EQ(first.size(), 8u);
        expectWellDone(*game);
        playAgain(*game);
        EXPECT_EQ(playGame(*game, false), first);
        expectWellDone(*game);
        expectMusicWithoutGaps("musicBalloonsGame.mp3");
    }
}

TEST_F(Balloons, LeavingMidRoundStopsTheGame) {
    startAtHome();
    auto game = openFromMenu<BalloonsGame>(9);
    ASSERT_TRUE(game);
    closePanel(*game);
    driver->advanceMs(200);
    leaveMidRound();
}

// --- frog lake ---------------------------------------------------------------------------------------------

class FrogLake : public LetterGames {
protected:
    // The fly a child would catch now: one with a right letter in front of the frog's mouth.
    std::shared_ptr<FlyWithLetter> catchable(FrogLakeGame& game) const {
        const auto& props = game.rounds()[game.roundNo()];
        const double frogX = game.getFrog()->x();
        for (const auto& fly : game.getFlies())
            if (fly->letter() == props.correctLetters.front() && fly->x() > frogX - 20 && fly->x() < frogX + 90)
                return fly;
        return nullptr;
    }
    // Plays every round: the word is heard and the flies come in; in the first round the frog is tapped
    // once when no right fly is near (it misses and the flies freeze); then it is tapped as the right fly
    // passes. The pictures in the order played.
    Strings playGame(FrogLakeGame& game, bool missFirst) {
        Strings order;
        auto frog = game.getFrog();
        for (size_t round = 0; round < game.rounds().size(); ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            const std::string word = game.getLabel()->picture()->word();
            order.push_back(word);
            expectHeard({word + ".mp3"});
            driver->tap(*frog);
            EXPECT_EQ(frog->state(), FrogState::DEFAULT()) << "the frog waits for every fly";
            EXPECT_TRUE(driver->waitFor([&] { return frog->isActivated(); }, 3000));
            if (missFirst && round == 0) {
                EXPECT_TRUE(driver->waitFor([&] { return !catchable(game); }, 8000));
                driver->tap(*frog);
                EXPECT_EQ(frog->state(), FrogState::WRONG());
                std::vector<double> xs;
                for (const auto& fly : game.getFlies()) xs.push_back(fly->x());
                driver->advanceMs(3000);
                for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(game.getFlies()[i]->x(), xs[i]) << "frozen";
                driver->tap(*frog);
                driver->tap(*game.getSoundButton());
                EXPECT_EQ(heard(), (Strings{"failPad.mp3", word + ".mp3"})) << "the replay button answers";
                driver->advanceMs(400);
                EXPECT_TRUE(frog->isActivated());
                EXPECT_NE(game.getFlies()[0]->x(), xs[0]) << "the flies swing on";
                heard();
            }
            std::shared_ptr<FlyWithLetter> fly;
            EXPECT_TRUE(driver->waitFor([&] { return (fly = catchable(game)) != nullptr; }, 9000));
            if (!fly) return order;
            const std::string letterSound = fly->letter()->audio();
            driver->tap(*frog);
            EXPECT_EQ(frog->state(), FrogState::CORRECT());
            for (const auto& other : game.getFlies())
                if (other != fly) {
                    EXPECT_FALSE(other->visible()) << "the other flies are gone at once";
                }
            EXPECT_TRUE(driver->waitFor([&] { return game.roundNo() != round || game.getWellDone()->parent(); },
                                        8000));
            expectHeard({"eatFly.mp3", letterSound, word + ".mp3", "successAnimation.mp3"});
        }
        return order;
    }
};

TEST_F(FrogLake, TheNodeIsPlayedToItsWellDoneScreenAndAgainInTheSameOrder) {
    startAtHome();
    auto game = openFromMenu<FrogLakeGame>(11);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->getInfoButton()->textField()->text(), FrogLakeGame::INFO);
    ASSERT_EQ(game->getFlies().size(), 4u);
    EXPECT_FALSE(game->getLabel()->visible());
    closePanel(*game);
    EXPECT_TRUE(channelOf("musicFrogLakeGame.mp3"));
    Strings first = playGame(*game, true);
    Strings sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Strings{"box", "ox", "taxi", "van", "vase", "violet", "watch", "window"}));
    expectWellDone(*game);
    playAgain(*game);
    EXPECT_EQ(playGame(*game, false), first);
    expectWellDone(*game);
    expectMusicWithoutGaps("musicFrogLakeGame.mp3");
}

TEST_F(FrogLake, LeavingMidRoundStopsTheGame) {
    startAtHome();
    auto game = openFromMenu<FrogLakeGame>(11);
    ASSERT_TRUE(game);
    closePanel(*game);
    driver->advanceMs(1000);
    leaveMidRound();
}

// --- letter bubbles: a fixture node, since no node of the course places them -------------------------------

class LetterBubbles : public LetterGames {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.installation = fixtureInstallation();
        return o;
    }
};

// "{Letter Bubbles}": two rounds whose clue is "tap.mp3" and whose letter sound is "knock.mp3".
TEST_F(LetterBubbles, NothingAnswersUntilTheClueIsHeardThenWrongGlowsRedAndRightGreen) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Letter Bubbles}")));
    auto game = waitForGame<LetterBubblesGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->getInfoButton()->textField()->text(), LetterBubblesGame::INFO);
    closePanel(*game);
    EXPECT_TRUE(channelOf("musicBubblesGame.mp3"));
    Strings order;
    for (int pass = 0; pass < 2; ++pass) {
        Strings played;
        for (size_t round = 0; round < 2; ++round) {
            SCOPED_TRACE("pass " + std::to_string(pass + 1) + ", round " + std::to_string(round + 1));
            const auto& props = game->rounds()[game->roundNo()];
            played.push_back(props.correctLetter->name());
            const auto& bubbles = game->getBubbles();
            auto right = std::find_if(bubbles.begin(), bubbles.end(),
                                      [&](const auto& b) { return b->letter() == props.correctLetter; });
            ASSERT_NE(right, bubbles.end());
            auto wrong = bubbles[right == bubbles.begin() ? 1 : 0];
            driver->advanceMs(500);
            EXPECT_TRUE(channelOf("tap.mp3"));
            driver->tap(*wrong);
            driver->tap(*game->getAudioButton());
            // Nothing answers while the clue plays.
            expectHeard({"tap.mp3"});
            EXPECT_EQ(heard(), Strings{});
            ASSERT_TRUE(driver->waitFor([&] { return wrong->isActivated(); }, 3000));
            driver->tap(*wrong);
            EXPECT_EQ(heard(), Strings{"letterBubblesWrong.mp3"});
            EXPECT_EQ(wrong->filters().size(), 1u);
            driver->advanceMs(1100);
            EXPECT_TRUE(wrong->filters().empty()) << "the red glow lasts a second";
            driver->tap(**right);
            EXPECT_EQ((*right)->filters().size(), 1u);
            EXPECT_TRUE(driver->waitFor([&] { return game->roundNo() != round || game->getWellDone()->parent(); },
                                        5000));
            expectHeard({"letterBubblesCorrect.mp3", "knock.mp3"});
        }
        if (pass == 0) order = played;
        EXPECT_EQ(played, order) << "a new game keeps the round order";
        expectWellDone(*game);
        if (pass == 0) playAgain(*game);
    }
}

}  // namespace
}  // namespace course_test
