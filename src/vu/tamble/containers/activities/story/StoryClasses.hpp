#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities::story {

// The illustrated stories: the story page, its panels, their speech bubbles and sound spots.
void registerStoryClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities::story
