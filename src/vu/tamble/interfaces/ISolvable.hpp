#pragma once

#include <memory>

#include "vu/tamble/interfaces/IExerciseDelegate.hpp"

namespace vu::tamble::interfaces {

// An item of an exercise that can be right or wrong: a row of choices, a colourable area, a slot.
class ISolvable {
public:
    virtual ~ISolvable() = default;
    virtual bool isSolved() const = 0;
    // The exercise the item reports to; held weakly, since the exercise owns the item.
    virtual void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) = 0;
};

}  // namespace vu::tamble::interfaces
