#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble {

// Registers the course layer's classes, tables and constants: everything a movie description may name
// from this layer. Called once by whoever sets the registry up, after the framework's own classes.
void registerTambleClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble
