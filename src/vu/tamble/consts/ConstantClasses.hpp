#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::consts {

// The course colours as constants content can write ("Colors.GREEN", "Colors.ALL").
void registerConstantClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::consts
