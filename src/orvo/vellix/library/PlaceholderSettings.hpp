#pragma once

#include <string>
#include <utility>

namespace orvo::vellix::library {

// What a placeholder script says about the component it places.
class PlaceholderSettings {
public:
    explicit PlaceholderSettings(std::string componentType = {}, bool isController = false,
                                 bool addToSelfIndex = false)
        : componentType(std::move(componentType)),
          isController(isController),
          addToSelfIndex(addToSelfIndex) {}

    std::string componentType;  // qualified class name, from a component identifier of the library
    bool isController;          // the component takes over the placeholder's children
    bool addToSelfIndex;        // the component takes the placeholder's depth instead of going on top
};

}  // namespace orvo::vellix::library
