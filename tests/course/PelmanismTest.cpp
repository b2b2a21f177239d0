// The pairs games by ear, played through the course as a child plays them: opened from the Games menu, the
// panel tapped away, every pair found (after one wrong pair), the well-done picture tapped for a new deal,
// and a game left half-way. The card base's rules are checked on the same nodes: the deal, a card counting
// as open only once its word is heard, the lock while a wrong pair waits to turn back, and the new deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "course/GamesMenuTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioCard.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioPelmanism.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::games::audiopelmanism::AudioCard;
using vu::tamble::containers::games::audiopelmanism::AudioPelmanism;
using Strings = std::vector<std::string>;
using CardPtr = std::shared_ptr<AudioCard>;

// One game movie to play. The ids are the distinct ones and each is dealt on two cards, so
// {Games}/Unit 1 with 3 ids has 6 cards and a review game with 6 ids has 12.
struct PairsNode {
    std::string folder;
    std::vector<int> ids;
    std::vector<std::string> title;
};
const PairsNode NODES[] = {
    {"{Games}/Unit 1", {19, 20, 21}, {"Games", "Unit 1"}},
    {"{Games}/Review 1 - Game 1", {19, 22, 23, 24, 25, 26}, {"Review 1 (Nn, Oo, Pp, Qq)"}},
    {"{Games}/Review 2 - Game 1", {23, 27, 28, 29, 30, 31}, {"Review 2 (Rr, Ss, Tt, Uu)"}},
    {"{Games}/Review 3 - Game 1", {31, 32, 33, 34, 35, 36}, {"Review 3 (Vv, Ww, Xx, Yy, Zz)"}},
};

// Plays a game card by card and checks it on the way. heard() hands over the sounds since its last
// call and forgets them, so a call added or dropped shifts what the next one finds.
class Pelmanism : public GamesMenuTest {
protected:
    std::shared_ptr<AudioPelmanism> openFromMenu(const std::string& folder) {
        return openFromGamesMenu<AudioPelmanism>(folder);
    }
    void closePanel(AudioPelmanism& game) { closeGamePanel(game); }
    // The cast leaves a null pointer for a card of another type. The list shares ownership, so the
    // cards can still be read after the game has been left.
    static std::vector<CardPtr> cardsOf(const AudioPelmanism& game) {
        std::vector<CardPtr> out;
        for (const auto& card : game.getCards()) out.push_back(std::dynamic_pointer_cast<AudioCard>(card));
        return out;
    }
    // Taps a face-down card and waits until it counts as open: its word has been heard to the end.
    void turn(const CardPtr& card) {
        driver->tap(*card);
        // A timeout is reported with the card's id, but the ASSERT leaves only this helper and the
        // caller runs on.
        ASSERT_TRUE(driver->waitFor([&] { return card->isOpen(); }, 3000)) << "card " << card->id();
    }
    static bool noneActive(const std::vector<CardPtr>& cards) {
        return std::none_of(cards.begin(), cards.end(), [](const auto& c) { return c->isActivated(); });
    }
    // Plays a whole game; with `wrongFirst`, a wrong pair first, tapping a third card while it is locked.
    void playGame(AudioPelmanism& game, bool wrongFirst, const std::string& folder) {
        auto cards = cardsOf(game);
        std::map<int, std::vector<CardPtr>> pairs;
        // The map sorts by id, so pairs are played in ascending id order wherever the deal put
        // them; the two cards of an id keep their order from getCards().
        for (const auto& card : cards) pairs[card->id()].push_back(card);
        // Drops the sounds from before the game, so that the exact lists below begin with the
        // first card's word.
        heard();
        if (wrongFirst) {
            // Cards a and b have different ids and cannot match; c is the partner of b. In
            // {Games}/Unit 1, a is a 19 while b and c are the two 20s.
            const CardPtr a = pairs.begin()->second[0], b = std::next(pairs.begin())->second[0],
                          c = std::next(pairs.begin())->second[1];
            driver->tap(*a);
            driver->advanceMs(300);
            EXPECT_TRUE(isPlaying(a->wordSound())) << "the card speaks as it turns";
            EXPECT_EQ(soundFolderOf(a->wordSound()).find(folder) != std::string::npos, true)
                << "the node's own word file";
            EXPECT_FALSE(a->isOpen()) << "not open before the word has been heard";
            EXPECT_TRUE(noneActive(cards)) << "no card answers while the word plays";
            // This tap falls while the word of a still plays and must go unanswered; a reaction
            // would add another word of b to the list checked below.
            driver->tap(*b);
            EXPECT_FALSE(b->isOpen());
            ASSERT_TRUE(driver->waitFor([&] { return a->isOpen(); }, 3000));
            EXPECT_EQ(a->view(), AudioCard::VIEW_FRONT);
            EXPECT_TRUE(b->isActivated());
            turn(b);
            EXPECT_EQ(heard(), (Strings{a->wordSound(), b->wordSound(), "audioPelmanismWrong.mp3"}));
            // Locked for the second before the pair turns back, and until it has.
            driver->advanceMs(900);
            EXPECT_TRUE(noneActive(cards));
            driver->tap(*c);
            EXPECT_EQ(heard(), Strings{}) << "a tap while the pair waits does nothing";
            EXPECT_TRUE(a->isOpen() && b->isOpen());
            // Waits for both cards, because the lock lasts until the turn-back has ended; only
            // then do a and c answer again.
            ASSERT_TRUE(driver->waitFor([&] { return !a->isOpen() && !b->isOpen(); }, 2000));
            EXPECT_EQ(a->view(), AudioCard::VIEW_BACK);
            EXPECT_FALSE(a->isMatched || b->isMatched);
            EXPECT_TRUE(c->isActivated() && a->isActivated());
            heard();
        }
        // After a wrong pair its two cards are face down and unmatched again, so this loop can
        // take the whole set from the start.
        size_t found = 0;
        for (const auto& [id, pair] : pairs) {
            SCOPED_TRACE("id " + std::to_string(id));
            ASSERT_EQ(pair.size(), 2u) << "each identifier on two cards";
            turn(pair[0]);
            turn(pair[1]);
            // The match is judged by the time the second card counts as open, so the success sound
            // already stands behind the two words.
            EXPECT_EQ(heard(), (Strings{pair[0]->wordSound(), pair[1]->wordSound(), "successAnimation.mp3"}));
            for (const auto& card : pair) {
                EXPECT_TRUE(card->isMatched);
                EXPECT_EQ(card->view(), AudioCard::VIEW_CONTENT);
                EXPECT_EQ(card->getContent()->currentFrame(), id) << "the picture of its identifier";
                EXPECT_TRUE(CourseDriver::isShown(*card->getSuccessAnim()));
                EXPECT_FALSE(card->isActivated());
            }
            // The last pair skips the wait, because the three seconds to the well-done picture run
            // from its match. With 3 pairs, found goes 1, 2, 3: the first two wait 1.6 s, the
            // third goes straight on to the checks after the loop.
            if (++found < pairs.size()) {
                driver->advanceMs(1600);
                EXPECT_FALSE(CourseDriver::isShown(*pair[0]->getSuccessAnim())) << "the mushrooms last 1.5 s";
                driver->tap(*pair[0]);
                EXPECT_EQ(heard(), Strings{}) << "a found card never answers again";
            }
        }
        // 2.8 s is just short of the three seconds; 0.4 s more makes 3.2 s, just past them.
        driver->advanceMs(2800);
        EXPECT_FALSE(game.getWellDone()->parent()) << "the well-done picture waits three seconds";
        driver->advanceMs(400);
        ASSERT_TRUE(game.getWellDone()->parent());
        EXPECT_EQ(game.children().back(), game.getWellDone());
        EXPECT_EQ(heard(), Strings{"cheer.mp3"});
        EXPECT_TRUE(isPlaying(AudioPelmanism::MUSIC));
    }
};

TEST_F(Pelmanism, EachNodeIsPlayedToItsWellDoneScreenWithOneWrongPairThenDealtAgain) {
    startAtHome();
    for (const auto& node : NODES) {
        SCOPED_TRACE(node.folder);
        auto game = openFromMenu(node.folder);
        ASSERT_TRUE(game);
        EXPECT_EQ(title(), node.title);
        EXPECT_EQ(game->getInfoButton()->textField()->text(), AudioPelmanism::INFO);
        // The same card objects serve both deals: this list is read again after the well-done tap,
        // when the cards carry their new ids.
        auto cards = cardsOf(*game);
        ASSERT_EQ(cards.size(), 2 * node.ids.size());
        std::vector<int> dealt;
        for (const auto& card : cards) {
            ASSERT_TRUE(card);
            dealt.push_back(card->id());
            EXPECT_EQ(card->view(), AudioCard::VIEW_BACK);
        }
        // Ids 19, 20, 21 become 19, 19, 20, 20, 21, 21. Copies are sorted for the comparison,
        // while dealt keeps its order to be held against the second deal.
        std::vector<int> expected = node.ids;
        expected.insert(expected.end(), node.ids.begin(), node.ids.end());
        std::sort(expected.begin(), expected.end());
        std::vector<int> sorted = dealt;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expected) << "every identifier on two cards";
        EXPECT_FALSE(isPlaying(AudioPelmanism::MUSIC)) << "the music waits for the panel";
        closePanel(*game);
        EXPECT_TRUE(isPlaying(AudioPelmanism::MUSIC));

        playGame(*game, true, node.folder);

        driver->tap(*game->getWellDone());
        driver->advanceTicks(1);
        EXPECT_FALSE(game->getWellDone()->parent());
        EXPECT_FALSE(game->getInfoButton()) << "no panel the second time";
        EXPECT_TRUE(isPlaying(AudioPelmanism::MUSIC)) << "the music goes on";
        std::vector<int> again;
        for (const auto& card : cards) {
            again.push_back(card->id());
            EXPECT_FALSE(card->isOpen() || card->isMatched);
            EXPECT_EQ(card->rotationY(), 0);
            EXPECT_EQ(card->view(), AudioCard::VIEW_BACK);
            EXPECT_TRUE(card->isActivated());
        }
        std::vector<int> sortedAgain = again;
        std::sort(sortedAgain.begin(), sortedAgain.end());
        EXPECT_EQ(sortedAgain, expected);
        // A shuffle may repeat the old order. Three pairs have only 6! / 2^3 = 90 different
        // orders, so a repeat there is a real possibility; six pairs have 12! / 2^6 = 7,484,400,
        // which makes one very unlikely in a fair shuffle.
        if (cards.size() > 6) {
            EXPECT_NE(again, dealt) << "a new order";
        }
        playGame(*game, false, node.folder);
    }
}

TEST_F(Pelmanism, TheCardsAnswerUnderThePanelAndTheOneOpenCardTurnsBackWhenTapped) {
    startAtHome();
    auto game = openFromMenu("{Games}/Review 2 - Game 1");
    ASSERT_TRUE(game);
    // The panel is left open for the whole test, which is why the music must still be silent
    // below.
    driver->settle(1700);
    auto cards = cardsOf(*game);
    // The corner card stands clear of the panel.
    const auto& corner = cards.front();
    heard();
    turn(corner);
    EXPECT_EQ(heard(), Strings{corner->wordSound()});
    EXPECT_FALSE(isPlaying(AudioPelmanism::MUSIC));
    EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c->isActivated(); }))
        << "the first card of a turn leaves every card answering";
    // A second tap on the one open card closes it; it does not count as the second card of a pair.
    driver->tap(*corner);
    EXPECT_TRUE(noneActive(cards)) << "nothing answers while it turns back";
    ASSERT_TRUE(driver->waitFor([&] { return !corner->isOpen(); }, 2000));
    EXPECT_EQ(corner->view(), AudioCard::VIEW_BACK);
    EXPECT_EQ(heard(), Strings{}) << "a card says nothing as it closes";
    // The next card starts a new turn: it is the first open card again.
    turn(cards[1]);
    // Had corner still counted as open, cards[1] would have been the second card of the turn and
    // ended in a match or in the lock of a wrong pair. Both checks are needed, since cards[1] may
    // carry the same id as corner.
    EXPECT_TRUE(corner->isActivated() && cards[1]->isActivated());
    EXPECT_FALSE(cards[1]->isMatched);
}

TEST_F(Pelmanism, LeavingWhileAWrongPairWaitsStopsTheGame) {
    startAtHome();
    auto game = openFromMenu("{Games}/Unit 1");
    ASSERT_TRUE(game);
    closePanel(*game);
    auto cards = cardsOf(*game);
    // Finds a card that cannot match cards[0]. The game has three ids, so there is one and the
    // iterator can be dereferenced.
    auto other = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c->id() != cards[0]->id(); });
    turn(cards[0]);
    turn(*other);
    // Leaves in the second between the wrong pair and its turn-back, while that step is still due.
    driver->tapBarButton(ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    heard();
    // Much longer than that second, so a turn-back that outlived the page would have run by the
    // checks below.
    driver->advanceMs(5000);
    EXPECT_EQ(heard(), Strings{}) << "nothing of the game is heard once it is gone";
    EXPECT_FALSE(isPlaying(AudioPelmanism::MUSIC));
    EXPECT_TRUE(cards[0]->isOpen()) << "the turn-back died with the page";
}

}  // namespace
}  // namespace course_test
