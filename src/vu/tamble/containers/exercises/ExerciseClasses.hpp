#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::exercises {

// The exercise base and every exercise: multiple choice and tap-to-match with their rows, choices, answers
// and slots, and the colouring exercises.
void registerExerciseClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::exercises
