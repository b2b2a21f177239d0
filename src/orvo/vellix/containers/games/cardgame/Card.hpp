#pragma once

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"

namespace orvo::vellix::containers::games::cardgame {

// A card of a pairs game that turns about its vertical axis. A tap reports "btnClicked" and turns it over;
// it reports "open" once face up (while it still turns) and "close" once face down again. A card of a found
// pair refuses activation until it is reset.
class Card : public display::components::buttons::SimpleButton {
public:
    static constexpr const char* CLASS_NAME = "orvo.vellix.containers.games.cardgame.Card";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr double MID_TURN_DUR = 0.5;  // each half turn
    static constexpr double HALF_AFTER = 0.1;    // each half turn takes over from the last this soon

    bool isMatched = false;

    void activate() override;
    virtual void open();
    virtual void close();
    virtual void indicateWrong();
    virtual void indicateCorrect();
    virtual int id() const { return _id; }
    virtual void setId(int id) { _id = id; }
    bool isOpen() const { return _isOpen; }
    // Face down, unmatched, unturned; stops every tween and delayed call of the facility, not only its own.
    virtual void reset();
    void destroy() override;

protected:
    void mouseClick(platform::Event& event) override;
    virtual void halfOpen();
    virtual void fullyOpen();
    virtual void halfClosed();
    virtual void fullyClosed();

    bool _isOpen = false;
    int _id = 0;

private:
    void turnTo(double degrees, void (Card::*next)());
};

}  // namespace orvo::vellix::containers::games::cardgame
