#pragma once

namespace platform {

// The life of one touch point, as hosts and scripted input report it.
enum class TouchPhase { Began, Moved, Ended };

}  // namespace platform
