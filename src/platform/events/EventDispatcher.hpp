#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/events/Event.hpp"

namespace platform {

using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

// Several listeners per type; called by priority (higher first), then in registration order. A dispatch
// walks a snapshot of the listeners, so adding during a dispatch does not reach the running one, and a
// listener removed meanwhile is skipped. Display objects add capture and bubbling phases through
// eventParent(). Listeners are plain callbacks: bind them with guardedBy() when they can outlive their owner.
class EventDispatcher : public Object {
public:
    // `key` gives a listener an identity: adding the same (type, key, phase) again is a no-op that returns
    // the existing id. Without a key every add is a new listener.
    ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false, int priority = 0,
                                const void* key = nullptr);
    bool removeEventListener(ListenerId id);
    bool removeEventListener(const std::string& type, const void* key, bool useCapture = false);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;
    size_t listenerCount(const std::string& type) const;

    // Returns false when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    // The next object up the propagation path (display objects: the parent).
    virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }
    // Called after the listeners of a type were added or removed.
    virtual void listenersChanged(const std::string& type) { (void)type; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool capture;
        int priority;
        const void* key;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    // Returns true when propagation must stop.
    bool invoke(Event& event, EventPhase phase, bool capture);

    std::map<std::string, EntryList, std::less<>> _listeners;
    static ListenerId s_nextId;
};

}  // namespace platform
