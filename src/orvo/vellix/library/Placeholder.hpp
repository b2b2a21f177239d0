#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/interfaces/IPlaceholder.hpp"
#include "orvo/vellix/library/PlaceholderSettings.hpp"

namespace orvo::vellix::library {

// An invisible clip of a content page that names a component of the library. When its script runs on the
// stage it puts the component in its own place, with its bounds, its children (for a controller) and the
// component params, and goes; a script that runs off the stage places nothing, then or later.
class Placeholder : public orvo::display::core::CoreMC, public interfaces::IPlaceholder {
public:
    Placeholder();

    void setup(const PlaceholderSettings& settings, const platform::Value& componentParams = nullptr) final;

    // The frame-script verb "setup" as descriptions write it: {"type": class name, "controller": bool,
    // "depth": bool, "params": record}; the flags default to false, the params to null.
    static void runSetupScript(platform::TimelineClip& clip, const platform::Value& arg);
    // What is wrong with such a set-up, for checking content before it runs: an unknown set-up key, a type
    // that names no placeable library component, a controller flag on a class that takes no children, a
    // param key that names no property of the class, a param value its property cannot take. Each problem
    // starts with the key at fault; none means the set-up is sound.
    static std::vector<std::string> checkSetup(const platform::Value& arg);

private:
    void initComponent();

    PlaceholderSettings _settings;
    platform::Value _componentParams;
    std::shared_ptr<interfaces::ILibraryComponent> _component;
};

}  // namespace orvo::vellix::library
