#pragma once

namespace vu::tamble::interfaces {

class ISolvable;

// An exercise as its items see it: each item reports every change of its own state here.
class IExerciseDelegate {
public:
    virtual ~IExerciseDelegate() = default;
    // True when the whole exercise is solved.
    virtual bool solvableUpdated(ISolvable& item) = 0;
};

}  // namespace vu::tamble::interfaces
