// The toy box of each review, played through the course as a child plays it: opened from the Games menu,
// the panel tapped away, every round's toys found with a double tap (after one wrong choice), the
// well-done picture tapped for a second game in the content's round order; the single tap's look through
// the magnifying glass against the double tap's choice; and a game left during a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "course/GamesMenuTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/InputRouter.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxGame.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::games::toysboxgame::Toy;
using vu::tamble::containers::games::toysboxgame::ToyBoxGame;
using vu::tamble::display::buttonbar::TambleButtonBar;
using Strings = std::vector<std::string>;
using ToyPtr = std::shared_ptr<Toy>;

struct ToyBoxNode {
    int review;
    size_t toys;
    Strings clues;  // in play order
};
const ToyBoxNode NODES[] = {
    {1, 7, {"animalO", "animalP", "itemP", "toyQ", "foodO", "itemN"}},
    {2, 10, {"animalR", "animalS", "animalT", "toyR", "foodO", "itemN", "toyP", "toyS", "itemU", "itemT"}},
    {3, 10, {"toyV", "toyP", "toysY", "toyR", "animalS", "itemN", "itemZ", "animalZ", "numberZ"}},
};

class ToyBox : public GamesMenuTest {
protected:
    static std::string folder(int review) { return "{Games}/Review " + std::to_string(review) + " - Game 2"; }

    std::shared_ptr<ToyBoxGame> openFromMenu(int review) {
        return openFromGamesMenu<ToyBoxGame>(folder(review));
    }
    void closePanel(ToyBoxGame& game) {
        closeGamePanel(game, [this] { heard(); });
    }
    static bool inPlay(const Toy& toy) { return toy.visible() && toy.alpha() > 0; }
    static bool answering(const ToyBoxGame& game) {
        for (const auto& toy : game.getToys())
            if (inPlay(*toy) && !toy->isActivated()) return false;
        return game.getSoundButton()->isActivated();
    }
    static bool noneAnswering(const ToyBoxGame& game) {
        const auto& toys = game.getToys();
        return !game.getSoundButton()->isActivated() &&
               std::none_of(toys.begin(), toys.end(), [](const auto& t) { return t->isActivated(); });
    }
    void doubleTap(const Toy& toy) {
        driver->tap(toy);
        driver->advanceMs(80);
        driver->tap(toy);
    }
    ToyPtr toyOf(const ToyBoxGame& game, const std::string& type) {
        for (const auto& toy : game.getToys())
            if (toy->type()->name() == type) return toy;
        return nullptr;
    }
    // Plays every round: the clue first, nothing answering until it has ended; in the first round with
    // `wrongFirst` a wrong toy chosen; then each right toy rises glowing, says its word, bursts and fades.
    // The clues in the order heard.
    Strings playGame(ToyBoxGame& game, int review, bool wrongFirst) {
        Strings clues;
        for (size_t round = 0; round < game.rounds().size(); ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            const auto& props = game.rounds()[round];
            auto now = heard();
            EXPECT_EQ(now, Strings{props.roundSound}) << "the clue alone";
            clues.push_back(props.roundSound.substr(0, props.roundSound.size() - 4));
            EXPECT_NE(soundFolderOf(props.roundSound).find(folder(review)), std::string::npos)
                << "the node's own clue";
            EXPECT_TRUE(noneAnswering(game)) << "nothing answers while the clue plays";
            EXPECT_TRUE(driver->waitFor([&] { return answering(game); }, 5000));
            if (round == 0) {
                for (const auto& toy : game.getToys())
                    EXPECT_GT(toy->alpha(), 0.9) << "every toy in the box by the end of the first clue";
            }
            if (wrongFirst && round == 0) {
                ToyPtr wrong;
                for (const auto& toy : game.getToys())
                    if (!props.isCorrect(toy->type()) && !wrong) wrong = toy;
                doubleTap(*wrong);
                EXPECT_EQ(heard(), Strings{"wrong.mp3"});
                EXPECT_TRUE(wrong->filters().empty());
                EXPECT_TRUE(answering(game)) << "a wrong choice changes nothing";
                driver->tap(*game.getSoundButton());
                EXPECT_EQ(heard(), Strings{props.roundSound}) << "the replay button says the clue again";
                driver->waitFor([&] { return !isPlaying(props.roundSound); });
            }
            for (size_t k = 0; k < props.correctToys.size(); ++k) {
                auto toy = toyOf(game, props.correctToys[k]->name());
                const double homeY = toy->y();
                doubleTap(*toy);
                EXPECT_FALSE(toy->filters().empty()) << "the right toy glows";
                EXPECT_TRUE(noneAnswering(game));
                driver->advanceMs(450);
                EXPECT_NEAR(toy->y(), homeY - Toy::RISE, 1) << "and rises out of the box";
                EXPECT_EQ(heard(), Strings{props.correctToys[k]->audio()});
                EXPECT_TRUE(driver->waitFor([&] { return toy->filters().empty(); }, 3000));
                EXPECT_EQ(heard(), Strings{"successAnimation.mp3"});
                driver->advanceMs(3900);
                EXPECT_FALSE(toy->visible()) << "a found toy fades away";
                if (k + 1 < props.correctToys.size()) {
                    EXPECT_TRUE(noneAnswering(game));
                    driver->advanceMs(1100);
                    EXPECT_TRUE(answering(game)) << "the search goes on without the clue";
                    EXPECT_FALSE(toy->isActivated() && inPlay(*toy));
                    EXPECT_EQ(heard(), Strings{});
                }
            }
        }
        return clues;
    }
};

TEST_F(ToyBox, EachNodeIsPlayedToItsWellDoneScreenWithOneWrongChoiceThenAgainInTheContentsOrder) {
    startAtHome();
    for (const auto& node : NODES) {
        SCOPED_TRACE(folder(node.review));
        auto game = openFromMenu(node.review);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->getInfoButton()->textField()->text(), ToyBoxGame::INFO);
        ASSERT_EQ(game->getToys().size(), node.toys);
        for (const auto& toy : game->getToys()) EXPECT_EQ(toy->alpha(), 0) << "the toys wait out of sight";
        EXPECT_TRUE(noneAnswering(*game));
        // The front-most toy of the depth list and then each next one lower; the box front above them all.
        auto front = game->getFirstChildOfType<platform::Shape>();
        ASSERT_TRUE(front);
        int above = game->getChildIndex(front);
        for (size_t r = 0; r < game->rounds().size(); ++r)
            for (const auto& type : game->rounds()[r].correctToys) {
                const int at = game->getChildIndex(toyOf(*game, type->name()));
                EXPECT_LT(at, above) << type->name();
                above = at;
            }
        closePanel(*game);
        EXPECT_TRUE(isPlaying(ToyBoxGame::MUSIC));
        driver->advanceMs(300);
        EXPECT_GT(game->getToys()[0]->alpha(), game->getToys().back()->alpha()) << "the toys fade in in turn";

        EXPECT_EQ(playGame(*game, node.review, true), node.clues);
        ASSERT_TRUE(game->getWellDone()->parent());
        EXPECT_EQ(heard(), Strings{"cheer.mp3"});
        driver->tap(*game->getWellDone());
        driver->advanceTicks(1);
        EXPECT_FALSE(game->getInfoButton());
        EXPECT_TRUE(isPlaying(ToyBoxGame::MUSIC));
        for (const auto& toy : game->getToys())
            EXPECT_NEAR(toy->y(), toy->homeY(), 0.01) << "back in its place";
        EXPECT_EQ(playGame(*game, node.review, false), node.clues);
        ASSERT_TRUE(game->getWellDone()->parent());
    }
}

TEST_F(ToyBox, OneTapLooksThroughTheGlassAndTwoQuickTapsChoose) {
    startAtHome();
    auto game = openFromMenu(1);
    ASSERT_TRUE(game);
    closePanel(*game);
    ASSERT_TRUE(driver->waitFor([&] { return answering(*game); }, 5000));
    heard();
    auto octopus = toyOf(*game, "OCTOPUS"), panda = toyOf(*game, "PANDA"), pen = toyOf(*game, "PEN");
    const auto& glass = game->getGlass();
    auto& stage = driver->host().stage();
    const int stageChildren = stage.numChildren();

    // A single tap is a look, told only once the double-tap window has passed.
    driver->tap(*panda);
    driver->advanceMs(150);
    EXPECT_FALSE(glass->visible());
    driver->advanceMs(100);
    EXPECT_TRUE(glass->visible());
    EXPECT_TRUE(glass->lensShown());
    EXPECT_GT(stage.numChildren(), stageChildren) << "the lens lies over the whole page";
    EXPECT_TRUE(panda->isActivated());
    EXPECT_FALSE(octopus->isActivated() || game->getSoundButton()->isActivated());
    driver->tap(*octopus);
    driver->advanceMs(300);
    EXPECT_EQ(heard(), Strings{}) << "another toy does nothing during a look";
    driver->advanceMs(1400);
    EXPECT_NEAR(glass->x(), panda->x(), 0.5);
    EXPECT_NEAR(glass->y(), panda->y(), 0.5);
    driver->advanceMs(1300);
    EXPECT_FALSE(glass->visible() || glass->lensShown()) << "the glass goes after its hold";
    EXPECT_TRUE(answering(*game));

    // Two taps further apart than the window are two looks and no choice.
    driver->tap(*octopus);
    driver->advanceMs(300);
    driver->tap(*octopus);
    driver->advanceMs(300);
    EXPECT_TRUE(glass->visible());
    EXPECT_EQ(heard(), Strings{});
    // A double tap during the look chooses at once and ends the look for good.
    doubleTap(*octopus);
    EXPECT_FALSE(glass->visible() || glass->lensShown());
    EXPECT_EQ(heard(), Strings{"octopus.mp3"});
    driver->advanceMs(2500);
    EXPECT_TRUE(noneAnswering(*game)) << "no end of the look unlocks the toys while the octopus is shown";
    ASSERT_TRUE(driver->waitFor([&] { return answering(*game); }, 8000));
    heard();

    // Two toys tapped within one window: the first is looked at, and the second's waiting tap is forgotten,
    // so one later tap on it is a look, not a choice.
    driver->tap(*pen);
    driver->advanceMs(60);
    driver->tap(*panda);
    driver->advanceMs(3200);
    EXPECT_TRUE(answering(*game));
    EXPECT_FALSE(panda->waitingForSecondTap());
    driver->tap(*panda);
    driver->advanceMs(250);
    EXPECT_TRUE(glass->visible()) << "a look";
    EXPECT_EQ(heard(), Strings{}) << "not a choice";
}

// A look begins 200 ms after a single tap by stopping every tween there is. The sub-menu tapped for just
// before it still goes up (or down) to its end, with its shortcuts in reach and the bar's buttons hidden
// while it is up, and it goes back as ever.
TEST_F(ToyBox, ALookBegunAsTheSubMenuMovesLeavesTheBarWhereTheSubMenuSays) {
    startAtHome();
    auto game = openFromMenu(1);
    ASSERT_TRUE(game);
    closePanel(*game);
    auto bar = std::dynamic_pointer_cast<TambleButtonBar>(driver->bar());
    ASSERT_TRUE(bar);
    auto reach = [this](const platform::DisplayObject& object) {
        for (auto at = driver->host().input().hitTest(platform::HeadlessHost::centreOnStage(object)); at;
             at = at->parent())
            if (at.get() == &object) return true;
        return false;
    };
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "the sub-menu going up" : "the sub-menu going down");
        ASSERT_TRUE(driver->waitFor([&] { return answering(*game); }, 8000));
        driver->tap(*game->getToys()[0]);
        driver->advanceMs(150);
        driver->tap(*bar->getSubMenuButton());
        driver->advanceMs(100);
        ASSERT_TRUE(game->getGlass()->visible()) << "the look has begun";
        driver->advanceMs(2900);
        EXPECT_EQ(bar->isSubMenuVisible(), up);
        EXPECT_DOUBLE_EQ(bar->y(), up ? TambleButtonBar::Y_SUBMENU : TambleButtonBar::Y_DEFAULT);
        for (const auto& shortcut : bar->getNaviButtons()) EXPECT_EQ(reach(*shortcut), up);
        EXPECT_EQ(navigationButtons().empty(), up);
    }
    EXPECT_EQ(navigationButtons(),
              (std::vector<int>{ButtonBarButtons::HOME, ButtonBarButtons::BACK, ButtonBarButtons::PREV}));
}

TEST_F(ToyBox, LeavingDuringALookStopsTheGameAndTakesTheLensAway) {
    startAtHome();
    auto game = openFromMenu(3);
    ASSERT_TRUE(game);
    closePanel(*game);
    ASSERT_TRUE(driver->waitFor([&] { return answering(*game); }, 5000));
    auto& stage = driver->host().stage();
    driver->tap(*game->getToys()[0]);
    driver->advanceMs(600);
    ASSERT_TRUE(game->getGlass()->lensShown());
    driver->tapBarButton(ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    for (const auto& child : stage.children())
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::Shape>(child)) << "no lens left on the stage";
    heard();
    driver->advanceMs(6000);
    EXPECT_EQ(heard(), Strings{});
    EXPECT_FALSE(isPlaying(ToyBoxGame::MUSIC));
}

}  // namespace
}  // namespace course_test
