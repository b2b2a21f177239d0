#pragma once

#include <memory>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"

namespace vu::tamble::containers {

// Holds whatever the content puts in it hidden until the page audio player first starts, then shows it for
// good: later pauses, stops, starts and refreshes change nothing.
class AudioDependentContainer : public orvo::vellix::display::components::ControllerWithPH {
public:
    void destroy() override;

protected:
    void initWithComponents() override;

private:
    void playerStarted(platform::Event& event);
    void stopListening();

    std::weak_ptr<orvo::display::core::CoreMC> _player;  // while it listens
};

}  // namespace vu::tamble::containers
