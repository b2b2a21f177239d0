/*
 * Stores an event's type and flags; dispatch state keeps its defaults.
 */
#include "platform/events/Event.hpp"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}

}  // namespace platform
