/*
 * Deals shuffled identifiers to the placed cards and judges them two at a time. setCardIDs belongs
 * before initWithComponents, which collects the cards, deals and starts listening. A click locks
 * every card; the OPEN or CLOSE that ends the turn reaches cardStateChanged, which unlocks them
 * or, at the second open card, hands over to checkMatch. activeCards holds just the open cards not
 * yet judged.
 */
#include "orvo/vellix/containers/games/cardgame/CardGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace orvo::vellix::containers::games::cardgame {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;

void CardGame::setCardIDs(std::vector<int> ids) {
    _cardIDs = ids;
    // Identifiers 3 and 5 become 3, 5, 3, 5 before the shuffle, so the game needs twice as many
    // cards as identifiers given.
    _cardIDs.insert(_cardIDs.end(), ids.begin(), ids.end());
    orvo::utils::Randomizer::randomizeCollection(_cardIDs);
}

void CardGame::initWithComponents() {
    ControllerWithPH::initWithComponents();
    collectChildrenToVector(cards);
    if (cards.size() != _cardIDs.size())
        platform::Log::error("card game: " + std::to_string(cards.size()) + " cards for " +
                             std::to_string(_cardIDs.size()) + " dealt identifiers");
    deal();
    for (const auto& card : cards) {
        // The handlers capture a raw pointer, as a shared one stored in the card's own listener
        // would keep the card alive.
        Card* c = card.get();
        card->addEventListener(
            Card::OPEN, [this, c](platform::Event&) { cardStateChanged(*c, true); }, this);
        card->addEventListener(
            Card::CLOSE, [this, c](platform::Event&) { cardStateChanged(*c, false); }, this);
        card->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { cardStateChanging(); }, this);
    }
}

// A card without an identifier of its own keeps 0, which matches no dealt card.
void CardGame::deal() {
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->setId(i < _cardIDs.size() ? _cardIDs[i] : 0);
}

void CardGame::cardsInteraction(bool on) {
    for (const auto& card : cards) {
        if (on) {
            card->activate();
        } else {
            card->deactivate();
        }
    }
}

// Nothing answers while a card turns.
void CardGame::cardStateChanging() {
    cardsInteraction(false);
}

void CardGame::cardStateChanged(Card& card, bool open) {
    auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.get() == &card; });
    if (it == cards.end()) return;
    if (open) {
        activeCards.push_back(*it);
        if (activeCards.size() >= 2) {
            checkMatch();
            // Leaves the cards locked; checkMatch decides when they are freed.
            return;
        }
    } else {
        // Matters when a lone open card is tapped shut again. The cards of an unequal pair are
        // already off the list, so their CLOSE only unlocks.
        activeCards.erase(std::remove(activeCards.begin(), activeCards.end(), *it), activeCards.end());
    }
    cardsInteraction(true);
}

void CardGame::checkMatch() {
    auto first = activeCards[0], second = activeCards[1];
    activeCards.clear();
    if (first->id() == second->id()) {
        first->indicateCorrect();
        second->indicateCorrect();
        // Must follow indicateCorrect: activate() refuses matched cards, which is how the found
        // pair stays locked while the rest are freed.
        cardsInteraction(true);
        return;
    }
    // Both stay locked until the first of them is face down again.
    for (const auto& card : {first, second}) {
        card->indicateWrong();
        // The wait of 1 s plus two steps of 0.1 s in Card means the cards unlock about 1.2 s after
        // the mismatch.
        Tween::delayedCall(TURN_BACK_AFTER, platform::guardedBy(card, [](Card& c) { c.close(); }));
    }
}

void CardGame::reset() {
    orvo::utils::Randomizer::randomizeCollection(_cardIDs);
    activeCards.clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        // Has to precede activate(), which does nothing while isMatched is still set.
        cards[i]->reset();
        cards[i]->activate();
        cards[i]->setId(i < _cardIDs.size() ? _cardIDs[i] : 0);
    }
}

void CardGame::destroy() {
    ControllerWithPH::destroy();
    cards.clear();
    activeCards.clear();
    // Also drops a pending turn-back of an unequal pair.
    Tween::killAll();
}

}  // namespace orvo::vellix::containers::games::cardgame
