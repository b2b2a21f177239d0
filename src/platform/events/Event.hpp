/*
 * Holds the data that travels with one dispatch: a type string and two flags fixed at
 * construction, plus routing state that EventDispatcher writes as a friend. Listeners get the
 * event by reference and steer the dispatch through the stop and prevent calls, which only set
 * flags that the dispatcher reads between listeners or afterwards.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A notice sent through a dispatcher. Subclasses add their data; the type string says what happened.
class Event {
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventPhase eventPhase() const { return _phase; }
    std::shared_ptr<EventDispatcher> target() const { return _target.lock(); }
    std::shared_ptr<EventDispatcher> currentTarget() const { return _currentTarget.lock(); }

    void stopPropagation() { _stopped = true; }
    // Sets both flags because the dispatcher checks them at different levels: one ends the current
    // object's listener list, the other keeps the event from reaching the next object.
    void stopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    // Without the cancelable flag this has no effect, so dispatchEvent() still returns true.
    void preventDefault() {
        if (_cancelable) _defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventPhase _phase = EventPhase::None;
    // Weak, so an event kept after its dispatch does not keep the target alive; target() is then
    // null once the object is gone.
    std::weak_ptr<EventDispatcher> _target;
    std::weak_ptr<EventDispatcher> _currentTarget;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    bool _defaultPrevented = false;
};

// An event carrying a text, for error and status notices ("ioError" with the reason).
class TextEvent : public Event {
public:
    TextEvent(std::string type, std::string text, bool bubbles = false)
        : Event(std::move(type), bubbles), _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

}  // namespace platform
