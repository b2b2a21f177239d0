/*
 * Hands the type text and both flags straight to the platform event.
 */
#include "orvo/events/MediaPlayerEvent.hpp"

#include <utility>

namespace orvo::events {

MediaPlayerEvent::MediaPlayerEvent(std::string type, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable) {}

}  // namespace orvo::events
