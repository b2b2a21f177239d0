#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/containers/games/cardgame/Card.hpp"
#include "orvo/vellix/display/components/ControllerWithPH.hpp"

namespace orvo::vellix::containers::games::cardgame {

// A pairs game over its placed cards: every identifier of `cardIDs` is dealt to two cards in random order.
// The player turns two cards; equal identifiers stay open and locked, unequal ones turn back after a
// second, with every card locked meanwhile. A subclass decides when the game is over.
class CardGame : public display::components::ControllerWithPH {
public:
    static constexpr const char* CLASS_NAME = "orvo.vellix.containers.games.cardgame.CardGame";
    static constexpr double TURN_BACK_AFTER = 1;  // seconds an unequal pair stays face up

    void setCardIDs(std::vector<int> ids);
    // A new deal for a new game: every card face down, unmatched, tappable, with its new identifier.
    virtual void reset();
    void destroy() override;

    const std::vector<std::shared_ptr<Card>>& getCards() const { return cards; }
    const std::vector<int>& dealtIDs() const { return _cardIDs; }

protected:
    void initWithComponents() override;
    virtual void checkMatch();
    virtual void cardStateChanged(Card& card, bool open);
    virtual void cardStateChanging();
    void cardsInteraction(bool on);

    std::vector<std::shared_ptr<Card>> cards;
    std::vector<std::shared_ptr<Card>> activeCards;
    std::vector<int> _cardIDs;

private:
    void deal();
};

}  // namespace orvo::vellix::containers::games::cardgame
