#pragma once
// The tools run against whichever layers the build has: they register the classes of each one linked in.

#include "platform/movie/ClassRegistry.hpp"

#if defined(COURSE_HAS_ORVO)
#include "orvo/OrvoClasses.hpp"
#endif
#if defined(COURSE_HAS_TAMBLE)
#include "vu/tamble/TambleClasses.hpp"
#endif

namespace tools {

inline void registerLinkedClasses(platform::ClassRegistry& registry) {
    platform::registerPlatformClasses(registry);
#if defined(COURSE_HAS_ORVO)
    orvo::registerOrvoClasses(registry);
#endif
#if defined(COURSE_HAS_TAMBLE)
    vu::tamble::registerTambleClasses(registry);
#endif
}

}  // namespace tools
