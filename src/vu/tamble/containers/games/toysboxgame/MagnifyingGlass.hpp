#pragma once

#include <memory>

#include "orvo/utils/Magnifier.hpp"
#include "orvo/vellix/display/components/ComponentWithPH.hpp"

namespace vu::tamble::containers::games::toysboxgame {

// The glass that glides to a toy for a closer look: the page as it showed at the tap, enlarged inside a
// round lens on the glass's origin. It takes no taps. It sends "complete" when a look has ended.
class MagnifyingGlass : public orvo::vellix::display::components::ComponentWithPH {
public:
    static constexpr double GLIDE = 1.6;
    static constexpr double HOLD = 1.2;
    static constexpr double ZOOM = 1.5;
    static constexpr double RADIUS = 110;

    MagnifyingGlass();

    // Stops every tween and delayed call, takes a fresh picture of the page and glides to `target`.
    void focus(const platform::DisplayObject& target);
    // Every tween and delayed call stopped, glass and lens hidden.
    void reset();
    void destroy() override;

    bool lensShown() const { return _lensShown; }

private:
    void move();
    void moveComplete();
    void terminate();

    orvo::utils::Magnifier magnifier;
    bool _lensShown = false;
};

}  // namespace vu::tamble::containers::games::toysboxgame
