// The maze games of the Games section, played as a child plays them: hear the word, tap its picture, watch
// the explorer walk there by the route with the fewest points.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "course/GameCourseTest.hpp"
#include "vu/tamble/containers/games/mazegame/MazeGame.hpp"
#include "vu/tamble/containers/games/mazegame/misc/MazePathfinder.hpp"

namespace course_test {
namespace {

using vu::tamble::containers::games::mazegame::MazeGame;
using vu::tamble::containers::games::mazegame::MazeLabel;
using vu::tamble::containers::games::mazegame::misc::MazePathfinder;
using Route = std::vector<int>;

// The routes from the gate (node 0) that the maze's layout gives, to each node a picture stands beside.
const std::map<int, Route> FROM_THE_GATE = {
    {1, {1}},          {2, {1, 2}},          {4, {1, 2, 3, 4}},     {6, {1, 2, 3, 5, 6}},
    {7, {1, 2, 3, 5, 6, 7}}, {10, {1, 2, 3, 8, 9, 10}}, {11, {1, 2, 3, 8, 9, 11}},
    // Two routes of five legs; the one through node 2 is found first.
    {12, {1, 2, 3, 8, 12}}, {13, {1, 15, 14, 13}}, {15, {1, 15}},
};

class Maze : public GameCourseTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The fewest legs from one node to another, by breadth over the maze's links.
    static size_t fewestLegs(const MazeGame& game, int from, int to) {
        // The map doubles as the visited set. The queue hands nodes out in order of distance, so
        // the first count written for a node is its smallest and is never overwritten. When `from`
        // equals `to` the answer is 0.
        std::map<int, size_t> legs{{from, 0}};
        std::deque<int> todo{from};
        while (!todo.empty()) {
            int at = todo.front();
            todo.pop_front();
            if (at == to) return legs[at];
            // Nodes are looked up by ID as an index, so the game's list must hold node k at place
            // k.
            for (const auto& next : game.getNodes()[static_cast<size_t>(at)]->neighboringNodes())
                if (!legs.count(next->ID())) {
                    legs[next->ID()] = legs[at] + 1;
                    todo.push_back(next->ID());
                }
        }
        // Not reachable: no route has this size, so the comparison in playGame fails instead of
        // matching by chance.
        return SIZE_MAX;
    }
    std::shared_ptr<MazeLabel> labelShowing(const MazeGame& game, bool right) const {
        // The comparison with `right` serves both searches: true finds the label showing the
        // round's picture, false one showing another picture. Matched labels are passed over, and
        // null means that none is left.
        for (const auto& label : game.getLabels())
            if ((label->picture() == game.currentPicture()) == right && !label->isMatched()) return label;
        return nullptr;
    }
    // Taps the right picture and returns the nodes the explorer walks through, in order.
    Route walkTo(const MazeGame& game, const MazeLabel& label) {
        const auto& player = game.getPlayer();
        driver->tap(label);
        Route passed;
        // At 24 frames a second this allows 20 seconds. An empty list keeps the loop going while
        // the walk has not begun; once a node is noted, the loop ends on the first frame the
        // explorer stands still.
        for (int frame = 0; frame < 24 * 20 && (passed.empty() || player->isMoving()); ++frame) {
            driver->advanceTicks(1);
            const int at = player->getCurrentNode()->ID();
            // A leg lasts many frames, so a node is noted only when it differs from the last one.
            // The expected routes leave out the start and end at the target, so the current node
            // has to be the one ahead while a leg is walked.
            if (player->isMoving() && (passed.empty() || passed.back() != at)) passed.push_back(at);
        }
        EXPECT_FALSE(player->isMoving());
        return passed;
    }
    // Plays every round: the word a second after the round begins, one wrong picture in the first round,
    // then the right one; returns once the well-done picture is up.
    void playGame(MazeGame& game) {
        const auto& labels = game.getLabels();
        const auto& player = game.getPlayer();
        // Each round matches one label, so there are as many rounds as labels.
        for (size_t round = 0; round < labels.size(); ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            auto picture = game.currentPicture();
            ASSERT_TRUE(picture);
            driver->clearSounds();
            // The word is due after 1000 ms; the other 100 leave room for frame steps. As the log
            // was just cleared, the word must be the one sound in it.
            driver->advanceMs(1100);
            EXPECT_EQ(driver->soundsStarted(), std::vector<std::string>{picture->audio()});
            if (round == 0) {
                driver->tap(*labelShowing(game, false));
                driver->advanceMs(100);
                EXPECT_EQ(started("wrong.mp3"), 1);
                EXPECT_EQ(game.currentPicture(), picture) << "a wrong picture ends no round";
            }
            auto right = labelShowing(game, true);
            ASSERT_TRUE(right);
            // Labels and their nodes are parallel lists: the label's place in one gives its node
            // in the other.
            const size_t index = static_cast<size_t>(std::find(labels.begin(), labels.end(), right) - labels.begin());
            const int target = game.getLabelsNodes()[index];
            // Read before the walk, which changes the current node.
            const int from = player->getCurrentNode()->ID();
            Route route = walkTo(game, *right);
            ASSERT_FALSE(route.empty());
            EXPECT_EQ(route.back(), target);
            // From nodes other than the gate only the length is compared, since two routes can be
            // equally short. From the gate the exact nodes must match as well.
            EXPECT_EQ(route.size(), fewestLegs(game, from, target)) << "from " << from << " to " << target;
            if (from == 0) {
                EXPECT_EQ(route, FROM_THE_GATE.at(target));
            }
            EXPECT_TRUE(std::all_of(labels.begin(), labels.end(), [](auto& l) { return !l->isActivated(); }))
                << "no taps while the explorer walks";
            EXPECT_EQ(player->direction()->value, 1) << "it faces the child on arrival";
            driver->advanceMs(200);
            EXPECT_TRUE(isPlaying("successAnimation.mp3"));
            // With the 200 ms above this makes 1600 ms from arrival to the checks. The wait has to
            // end before the next round's word: one spoken sooner would be wiped by clearSounds,
            // and the next round would miss it.
            driver->advanceMs(1400);
            EXPECT_TRUE(right->isMatched());
            EXPECT_DOUBLE_EQ(right->alpha(), 0.6);
        }
    }
};

TEST_P(Maze, EveryPictureFoundThenAgainAndTheReplayAfterTheLastRoundPlaysNothing) {
    auto game = openGame<MazeGame>(GetParam());
    ASSERT_TRUE(game);
    const auto& labels = game->getLabels();
    EXPECT_EQ(labels.size(), game->getLabelsNodes().size());
    EXPECT_FALSE(CourseDriver::isShown(*labels.front())) << "pictures come up when the panel goes";
    EXPECT_EQ(game->getInfoButton()->textField()->text(), "Listen and tap the correct picture to match.");
    closePanel(*game);
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));
    for (const auto& label : labels) EXPECT_TRUE(CourseDriver::isShown(*label));
    EXPECT_TRUE(CourseDriver::isShown(*game->getPlayer()));
    EXPECT_EQ(game->getPlayer()->getCurrentNode()->ID(), 0);
    EXPECT_NEAR(game->getPlayer()->scaleX(), 1, 0.02) << "placed at its own size";
    EXPECT_NEAR(labels.front()->scaleX(), 1, 0.02) << "placed at its own size";

    playGame(*game);
    // The last child is drawn on top, so the well-done picture covers the maze.
    EXPECT_EQ(game->children().back(), game->getWellDone());
    EXPECT_TRUE(isPlaying("cheer.mp3"));
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));

    driver->clearSounds();
    driver->tap(*game->getSoundButton());
    driver->advanceMs(1500);
    EXPECT_TRUE(driver->soundsStarted().empty()) << "no round is left to replay";

    driver->tap(*game->getWellDone());
    driver->advanceMs(50);
    EXPECT_EQ(game->getWellDone()->parent(), nullptr);
    EXPECT_EQ(game->getPlayer()->getCurrentNode()->ID(), 0) << "a new game starts at the gate";
    // Matched labels were left at 0.6; a new game must bring them back to full.
    for (const auto& label : labels) EXPECT_DOUBLE_EQ(label->alpha(), 1);
    playGame(*game);
    EXPECT_EQ(game->children().back(), game->getWellDone());
    EXPECT_EQ(started("musicMazeGame.mp3"), 0) << "the music goes on through a new game";
    EXPECT_TRUE(isPlaying("musicMazeGame.mp3"));
}

// Every route from the gate in the course's own maze, and the replay button answering before the panel.
TEST_P(Maze, RoutesFromTheGateAndTheReplayBeforeThePanel) {
    auto game = openGame<MazeGame>(GetParam());
    ASSERT_TRUE(game);
    const auto& nodes = game->getNodes();
    // The size is asserted first because the loop below uses node numbers as indexes into this
    // list.
    ASSERT_EQ(nodes.size(), 16u);
    for (const auto& [target, expected] : FROM_THE_GATE) {
        Route route;
        for (const auto& node : MazePathfinder::getRoute(nodes[0], nodes[static_cast<size_t>(target)]))
            route.push_back(node->ID());
        EXPECT_EQ(route, expected) << "to " << target;
    }
    driver->clearSounds();
    // The panel has not been closed in this test, so the tap comes while it is still up.
    driver->tap(*game->getSoundButton());
    driver->advanceMs(100);
    EXPECT_EQ(driver->soundsStarted().size(), 1u) << "the replay answers from the start";
}

TEST_P(Maze, LeavingMidRoundStopsTheMusicAndEveryTimer) {
    auto game = openGame<MazeGame>(GetParam());
    ASSERT_TRUE(game);
    closePanel(*game);
    driver->advanceMs(1100);
    driver->tap(*labelShowing(*game, true));
    driver->advanceMs(300);
    // Makes sure the course is left in the middle of a walk; after an arrival there would be less
    // still pending to stop.
    ASSERT_TRUE(game->getPlayer()->isMoving());
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    driver->settle(200);
    EXPECT_TRUE(playing().empty());
    driver->clearSounds();
    // Longer than the waits seen in a round (1000 ms to the word, 1600 ms from arrival to the
    // match), so a timer left running would be heard.
    driver->advanceMs(5000);
    EXPECT_TRUE(driver->soundsStarted().empty()) << "nothing the game had timed plays later";
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// the folder itself cannot serve. A further folder needs its own branch here, or it would be named
// Unit5 too.
INSTANTIATE_TEST_SUITE_P(Games, Maze, ::testing::Values("{Games}/Unit 5", "{Games}/Unit 10"),
                         [](const auto& info) { return std::string(info.param).find("10") != std::string::npos
                                                           ? std::string("Unit10")
                                                           : std::string("Unit5"); });

}  // namespace
}  // namespace course_test
