#pragma once
// The tools know every class the course registers, so they check and show movies as the course runs them.

#include "orvo/OrvoClasses.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/TambleClasses.hpp"

namespace tools {

inline void registerLinkedClasses(platform::ClassRegistry& registry) {
    platform::registerPlatformClasses(registry);
    orvo::registerOrvoClasses(registry);
    vu::tamble::registerTambleClasses(registry);
}

}  // namespace tools
