#pragma once

#include <memory>

#include "orvo/vellix/interfaces/IModeResolver.hpp"

namespace vu::tamble::utils {

// Picks the course's title-bar mode from a content movie's path ("externalSWF/{Unit 3}/Lesson 2/root.json").
// The tests are plain substring tests on the whole path, first match wins; a section root (fewer than four
// pieces) gets the section's own look.
class TitlebarModeResolver : public orvo::vellix::interfaces::IModeResolver {
public:
    // A new mode object every time.
    std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour> resolveModeFromData(
        const platform::Value& data) override;
};

}  // namespace vu::tamble::utils
