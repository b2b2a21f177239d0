#include "orvo/enum/states/VideoState.hpp"

namespace orvo::enum_::states {

const std::shared_ptr<VideoState> VideoState::STOPPED = std::make_shared<VideoState>(1);
const std::shared_ptr<VideoState> VideoState::PLAYING = std::make_shared<VideoState>(2);
const std::shared_ptr<VideoState> VideoState::PAUSED = std::make_shared<VideoState>(3);
const std::shared_ptr<VideoState> VideoState::RESET = std::make_shared<VideoState>(4);

// Defined after the members (same unit, declaration order), so only their construction passes.
bool VideoState::instantiationBlocker = false;
const bool VideoState::sealed = (instantiationBlocker = true);

VideoState::VideoState(int value) : Enum(value, instantiationBlocker) {}

}  // namespace orvo::enum_::states
