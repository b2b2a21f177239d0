#pragma once

#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace orvo::events {

// One event type and the listener the base clip holds for it. `key` is the listener's identity (its owner,
// usually) and `id` the registration it stands for in the dispatcher.
class EventObject {
public:
    EventObject(std::string type, platform::Listener listener, const void* key = nullptr,
                platform::ListenerId id = 0)
        : _type(std::move(type)), _listener(std::move(listener)), _key(key), _id(id) {}

    const std::string& type() const { return _type; }
    const platform::Listener& listener() const { return _listener; }
    const void* key() const { return _key; }
    platform::ListenerId id() const { return _id; }

private:
    std::string _type;
    platform::Listener _listener;
    const void* _key;
    platform::ListenerId _id;
};

}  // namespace orvo::events
