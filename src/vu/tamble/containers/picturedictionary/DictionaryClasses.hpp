#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::picturedictionary {

// The picture dictionary's page controller and its pictures.
void registerDictionaryClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::picturedictionary
