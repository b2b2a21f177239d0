// The frame every round game shares: the instruction panel, the music, the well-done picture and the new
// game on its tap, with the library's own artwork and the installed sounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"
#include "vu/tamble/containers/games/GameFixture.hpp"

namespace {

using vu::tamble::containers::games::Game;
using vu::tamble::containers::games::GamesAnimation;
using vu::tamble::containers::games::misc::Letter;
using vu::tamble::containers::games::misc::SuccessAnimationType;

// The smallest game: its only round ends when the test says so.
class ProbeGame : public Game {
public:
    // The name GameTest registers the class under and placeGame() creates it by.
    static constexpr const char* CLASS_NAME = "test.games.ProbeGame";
    // Names the 6000 ms tone that GameFixture writes into the installation folder.
    ProbeGame() { backgroundMusic = "musicMazeGame.mp3"; }
    // Kept out of the constructor so that a custom text can be set on the finished game before the
    // panel is shown.
    void setUp() {
        setInfoText("Tap the probe.");
        showInfo();
    }
    void endRound() { finalizeGame(); }
    // Counts after the base has done its work, as initGame() does, so a raised counter means the
    // base call has returned.
    void reset() override {
        Game::reset();
        ++resets;
    }
    int games = 0;
    int resets = 0;

protected:
    void initGame() override {
        Game::initGame();
        ++games;
    }
};

// Adds the probe game to the fixture's runtime, with helpers for the panel's text and for how
// often a sound was started.
class GameTest : public games_test::GameFixture {
protected:
    // The base fixture's constructor has already run, so the probe joins a registry that holds the
    // class it names as its base.
    GameTest() {
        platform::ClassRegistry::instance().define<ProbeGame>(ProbeGame::CLASS_NAME).base(Game::CLASS_NAME);
    }
    // The custom text has to be set before setUp(), which shows the panel.
    std::shared_ptr<ProbeGame> placeGame(const std::string& customText = "") {
        auto game = place<ProbeGame>(ProbeGame::CLASS_NAME, 512, 384);
        game->setCustomInfoText(customText);
        game->setUp();
        return game;
    }
    // Only for a game whose panel still stands: getInfoButton() gives null once it has closed.
    static std::string panelText(const Game& game) { return game.getInfoButton()->textField()->text(); }
    // Counts starts, not sounds still playing, so a restart shows up even when the earlier pass
    // has ended.
    long count(const std::string& sound) const {
        auto names = started();
        return std::count(names.begin(), names.end(), sound);
    }
};

TEST_F(GameTest, PanelMusicWellDoneAndANewGame) {
    auto game = placeGame();
    auto panel = game->getInfoButton();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panelText(*game), "Tap the probe.");
    EXPECT_EQ(game->children().back(), panel) << "the panel stands over the game's pieces";
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    host.advanceMs(1700);
    EXPECT_NEAR(panel->rotationX(), 0, 0.01) << "flipped in after 1.6 s";
    EXPECT_EQ(game->games, 0);
    EXPECT_TRUE(playing().empty()) << "no music before the panel goes";

    // The flip-out takes between 300 and 700 ms, and the first round begins only at its end.
    host.tap(*panel);
    host.advanceMs(300);
    EXPECT_EQ(game->games, 0) << "the panel is still flipping out";
    host.advanceMs(400);
    EXPECT_EQ(game->games, 1);
    EXPECT_FALSE(game->getInfoButton()) << "the panel is gone for good";
    EXPECT_EQ(panel->parent(), nullptr);
    host.advanceMs(100);
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));

    game->endRound();
    host.advanceMs(100);
    EXPECT_EQ(game->children().back(), game->getWellDone());
    EXPECT_TRUE(isPlaying("cheer.mp3"));
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3")) << "the cheer plays over the music";

    // The picture leaves the stage but the game keeps it, so getWellDone() can still be used
    // afterwards, unlike getInfoButton().
    host.tap(*game->getWellDone());
    host.advanceMs(100);
    EXPECT_EQ(game->resets, 1);
    EXPECT_EQ(game->getWellDone()->parent(), nullptr);
    EXPECT_FALSE(isPlaying("cheer.mp3"));
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));
    // The music is well under its 6000 ms at this point, so a second start could not be put down
    // to looping.
    EXPECT_EQ(count("musicMazeGame.mp3"), 1) << "a new game goes on with the music, no restart";
    EXPECT_EQ(game->getInfoButton(), nullptr) << "no panel the second time";

    // A refresh leaves a game as it is.
    orvo::vellix::utils::RefreshManager::refreshRequest();
    host.advanceMs(100);
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));

    // The fixture still holds the game and its destructor calls destroy() on CoreMC pieces, so
    // destroy() has to bear a second call.
    game->destroy();
    host.advanceMs(100);
    EXPECT_TRUE(playing().empty()) << "leaving the game stops its music";
    EXPECT_TRUE(errors.empty());
}

// The music starts again as soon as it ends, with no gap a child would hear, for as long as the game lives.
TEST_F(GameTest, MusicLoopsForAsLongAsTheGameLives) {
    auto game = placeGame();
    host.tap(*game->getInfoButton());
    host.advanceMs(700);
    auto channels = host.mixer().playingChannels();
    ASSERT_EQ(channels.size(), 1u);
    const double length = channels.front()->sound()->lengthMs();
    // Keeps the count below sound: the music may have begun up to 700 ms earlier, and a short tone
    // could fit in a further pass.
    ASSERT_GT(length, 5000);
    // With 6000 ms this runs 12500 ms: passes begin at 0, 6000 and 12000, and a fourth would need
    // 18000, hence three starts.
    host.advanceMs(2 * length + 500);
    EXPECT_EQ(count("musicMazeGame.mp3"), 3);
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));
    // Negative means no stop is waiting for its next start, so the very first start is not
    // measured.
    double endedAt = -1;
    for (const auto& e : host.mixer().log()) {
        if (e.kind == platform::Mixer::LogEntry::Kind::Stopped) endedAt = e.timeMs;
        if (e.kind == platform::Mixer::LogEntry::Kind::Started && endedAt >= 0) {
            EXPECT_LE(e.timeMs - endedAt, 1) << "the next pass starts as the last one ends";
            endedAt = -1;
        }
    }
}

TEST_F(GameTest, PanelText) {
    EXPECT_EQ(panelText(*placeGame("")), "Tap the probe.") << "an empty text keeps the default";
    EXPECT_EQ(panelText(*placeGame("Find the nest.")), "Find the nest.");
}

// A press on the panel closes it wherever the finger comes up, and at once even while it still flips in.
TEST_F(GameTest, PanelClosesOnAnyReleaseEvenWhileFlippingIn) {
    auto game = placeGame();
    auto panel = game->getInfoButton();
    host.advanceMs(200);
    // Pressed 200 ms into the 1600 ms flip-in and released at another place.
    host.press(platform::HeadlessHost::centreOnStage(*panel));
    host.release({20, 20});
    host.advanceMs(650);
    EXPECT_EQ(game->games, 1);
}

TEST_F(GameTest, BurstShowsForASecondAndAHalf) {
    auto burst = place<GamesAnimation>(GamesAnimation::CLASS_NAME, 200, 200);
    EXPECT_FALSE(burst->visible());
    burst->setType(SuccessAnimationType::FLOWERS());
    // Null keeps the kind set before, and false turns the sound off.
    burst->startAnimation(nullptr, false);
    host.advanceMs(100);
    EXPECT_EQ(burst->currentFrame(), 4) << "an empty kind keeps the one set";
    EXPECT_TRUE(burst->visible());
    EXPECT_TRUE(started().empty()) << "silent when asked";
    host.advanceMs(1500);
    EXPECT_FALSE(burst->visible());

    burst->startAnimation(SuccessAnimationType::BALLOONS());
    host.advanceMs(100);
    EXPECT_EQ(burst->currentFrame(), 5);
    // The list covers both runs, so its single entry also confirms that the first was silent.
    EXPECT_EQ(started(), std::vector<std::string>{"successAnimation.mp3"});
}

TEST_F(GameTest, LettersAndTheirSounds) {
    const struct {
        const char* name;
        int value;
        // Each letter takes two values, capital first: N is the 14th, so 27 and 28. Both cases
        // share one sound file.
        const char* audio;
    } cases[] = {{"UPPER_A", 1, "a.mp3"}, {"LOWER_N", 28, "n.mp3"}, {"UPPER_Q", 33, "q.mp3"},
                 {"LOWER_Q", 34, "q.mp3"}, {"UPPER_Z", 51, "z.mp3"}, {"LOWER_Z", 52, "z.mp3"}};
    for (const auto& c : cases) {
        auto letter = Letter::byName(c.name);
        ASSERT_TRUE(letter) << c.name;
        EXPECT_EQ(letter->value, c.value) << c.name;
        EXPECT_EQ(letter->audio(), c.audio) << c.name;
    }
    EXPECT_EQ(Letter::members().size(), 52u);
}

}  // namespace
