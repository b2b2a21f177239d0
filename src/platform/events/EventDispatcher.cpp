/*
 * Keeps listeners in one priority-ordered list per event type and carries an event along the chain
 * of eventParent() objects. dispatchEvent() fixes that chain first, then calls invoke() on each
 * ancestor from the outermost inward, on the target, and, for bubbling events, on the ancestors
 * back outward. Entries are shared between the lists and the snapshots that invoke() walks, so a
 * removal marks the entry as well as erasing it. Changes to a list end in listenersChanged(),
 * called once the map is up to date.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>

#include "platform/core/Error.hpp"

namespace platform {

// One counter serves all dispatchers, so an id given out by one does not match a listener of
// another.
ListenerId EventDispatcher::s_nextId = 1;

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority,
                                             const void* key) {
    if (type.empty()) throw ArgumentError("event type is empty");
    if (!fn) throw ArgumentError("listener for \"" + type + "\" is empty");
    EntryList& list = _listeners[type];
    if (key) {
        // The existing entry stays as it is: the new callback and priority are dropped and
        // listenersChanged() is not called.
        for (const auto& e : list)
            if (e->key == key && e->capture == useCapture) return e->id;
    }
    auto entry = std::make_shared<Entry>(Entry{s_nextId++, std::move(fn), useCapture, priority, key});
    // Inserts before the first entry of lower priority, so equals keep their registration order:
    // with priorities 5, 0, 0, a new 3 lands second and a new 0 lands last.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    ListenerId id = entry->id;
    list.insert(pos, std::move(entry));
    listenersChanged(type);
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        auto& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
        if (found == list.end()) continue;
        (*found)->removed = true;
        list.erase(found);
        // Copied because erasing the map node destroys the key, which listenersChanged() still
        // needs.
        std::string type = it->first;
        if (list.empty()) _listeners.erase(it);
        listenersChanged(type);
        return true;
    }
    return false;
}

bool EventDispatcher::removeEventListener(const std::string& type, const void* key, bool useCapture) {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) return false;
    for (const auto& e : it->second)
        if (e->key == key && e->capture == useCapture) return removeEventListener(e->id);
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    // Types are collected so that the notices go out after the map is cleared; an override may
    // then add listeners without disturbing the loop over the map.
    std::vector<std::string> types;
    for (auto& [type, list] : _listeners) {
        for (auto& e : list) e->removed = true;
        types.push_back(type);
    }
    _listeners.clear();
    for (const auto& type : types) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = _listeners.find(type);
    return it != _listeners.end() && !it->second.empty();
}

size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto it = _listeners.find(type);
    return it == _listeners.end() ? 0 : it->second.size();
}

bool EventDispatcher::invoke(Event& event, EventPhase phase, bool capture) {
    auto it = _listeners.find(event.type());
    if (it == _listeners.end()) return event._stopped;
    // Copies the shared pointers, not the entries: a listener that removes itself stays alive
    // until its call returns, and its removed flag is seen here too.
    EntryList snapshot = it->second;
    event._phase = phase;
    event._currentTarget = std::static_pointer_cast<EventDispatcher>(weak_from_this().lock());
    for (const auto& entry : snapshot) {
        if (entry->removed || entry->capture != capture) continue;
        entry->fn(event);
        if (event._stoppedImmediate) break;
    }
    return event._stopped;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Keep every object on the path alive for the whole dispatch, whatever the listeners do.
    auto self = std::static_pointer_cast<EventDispatcher>(weak_from_this().lock());
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    for (auto p = eventParent(); p; p = p->eventParent()) ancestors.push_back(p);

    event._target = self;
    // Cleared so that an event object can be sent again after an earlier dispatch was stopped; a
    // prevented default is kept.
    event._stopped = event._stoppedImmediate = false;

    bool stopped = false;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !stopped; ++it)
        stopped = (*it)->invoke(event, EventPhase::Capturing, true);
    // Capture listeners on the target itself are not called, since this pass asks for the
    // non-capture ones.
    if (!stopped) stopped = invoke(event, EventPhase::AtTarget, false);
    if (event.bubbles())
        for (auto it = ancestors.begin(); it != ancestors.end() && !stopped; ++it)
            stopped = (*it)->invoke(event, EventPhase::Bubbling, false);

    event._phase = EventPhase::None;
    event._currentTarget.reset();
    return !event.isDefaultPrevented();
}

}  // namespace platform
