#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace orvo {

// Registers the book framework's classes, contracts and constants: everything a movie description may
// name from this layer. Called once by whoever sets the registry up, after the platform's own classes.
void registerOrvoClasses(platform::ClassRegistry& registry);

}  // namespace orvo
