#pragma once

#include "orvo/vellix/display/screens/QuitScreen.hpp"

namespace vu::tamble::display::screens {

// The course's quit screen: fades in when shown and out after "no", 0.8 s each way. It takes taps only
// once fully shown, so a screen on its way in or out never stands in front of the course unseen; and a stop
// of every tween does not leave it half-way: it fades on to where it was going.
class TambleQuitScreen : public orvo::vellix::display::screens::QuitScreen {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.display.screens.TambleQuitScreen";

    TambleQuitScreen();

    void animationInit() override;
    void animationTerminate() override;
    bool isHiding() const { return _hiding; }

private:
    void fadeEnded();
    void standWhereStateSays();

    bool _hiding = false;
};

}  // namespace vu::tamble::display::screens
