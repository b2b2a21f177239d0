#pragma once

#include "orvo/display/core/CoreMC.hpp"

namespace orvo::vellix::display::components {

// A page clip of a content movie: its first child clip is hidden, and taking the page off the stage
// destroys everything in it, components added by code included.
class Page : public orvo::display::core::CoreMC {
public:
    // Throws platform::Error when the page has no child clip to hide.
    Page();

private:
    void destroyAll(platform::Event& event);
};

}  // namespace orvo::vellix::display::components
