#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::enum_ {

// The course enumerations content can write: the icons of buttons with an icon.
void registerEnumClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::enum_
