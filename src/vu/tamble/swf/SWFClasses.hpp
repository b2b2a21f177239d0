#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::swf {

// Every content movie's document class, its props clip and the props clip's frame script verb.
void registerSWFClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::swf
