#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble {

// The multiple-choice and tap-to-match exercises with their rows, choices, answers and slots.
void registerExerciseClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble
