#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvo/events/EventObject.hpp"
#include "orvo/interfaces/ICoreMC.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ConstructionContext.hpp"

namespace orvo::display::core {

// The base clip of nearly everything visible. On top of a timeline clip it adds:
//  - a one-time set-up, initWithStage, on the first arrival on the stage (right after construction for a
//    clip built by a frame of a parent on the stage);
//  - an activated flag switched by activate and deactivate;
//  - at most one listener per event type, whoever adds it: a later listener of a registered type is
//    dropped without a message, and removal works by type;
//  - typed look-ups among its own children;
//  - a recursive, logical destroy: children are taken off bottom first and the clips among them destroyed;
//    the objects themselves stay valid to read.
// Listeners added here go to the dispatcher for the target and bubbling phases. Bind them to their owner
// with the owner overload (or platform::guardedBy) so a registration never keeps its owner alive.
//
// The class is abstract: make clips with make<T>() or through the class registry, which refuse CoreMC
// itself (a C++ constructor cannot see the most derived class, so the check runs once it is built).
class CoreMC : public platform::TimelineClip, public virtual orvo::interfaces::ICoreMC {
public:
    CoreMC();
    ~CoreMC() override;

    // Builds a T through the construction context and refuses it when T is an abstract base.
    template <class T>
    static std::shared_ptr<T> make() {
        auto made = platform::ConstructionContext::make<T>();
        made->checkAbstract();
        return made;
    }

    void activate() override;
    void deactivate() override;
    void destroy() override;
    bool isActivated() const { return _isActivated; }

    // Appends every direct child of type T (a class or a contract), bottom first, behind what the list
    // holds; returns the same list.
    template <class T>
    std::vector<std::shared_ptr<T>>& collectChildrenToVector(std::vector<std::shared_ptr<T>>& list) const {
        for (const auto& child : children())
            if (auto typed = std::dynamic_pointer_cast<T>(child)) list.push_back(typed);
        return list;
    }
    template <class T>
    std::shared_ptr<T> getFirstChildOfType() const {
        for (const auto& child : children())
            if (auto typed = std::dynamic_pointer_cast<T>(child)) return typed;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> getLastChildOfType() const {
        for (auto it = children().rbegin(); it != children().rend(); ++it)
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) return typed;
        return nullptr;
    }

    // Does nothing when the type already has a listener. `key` is the listener's identity for removal
    // (its owner, usually). The capture, priority and weak-reference arguments are ignored.
    void addEventListener(const std::string& type, platform::Listener listener, const void* key = nullptr,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    // A listener bound weakly to `owner`: it does nothing once the owner is gone.
    template <class Owner>
    void addEventListener(const std::string& type, const std::shared_ptr<Owner>& owner,
                          void (Owner::*handler)(platform::Event&)) {
        addEventListener(
            type,
            [weak = std::weak_ptr<Owner>(owner), handler](platform::Event& e) {
                if (auto self = weak.lock()) ((*self).*handler)(e);
            },
            owner.get());
    }
    // Frees the type whatever listener is named. Only the recorded listener's own registration is undone;
    // naming another one leaves the recorded listener registered while the type counts as free again.
    void removeEventListener(const std::string& type, const void* key = nullptr, bool useCapture = false);
    void removeListeners();
    // Whether the type is held by a listener of this clip's bookkeeping.
    bool hasListenerRecord(const std::string& type) const;

    // One log entry for this clip with the value.
    template <class V>
    void log(const V& value) const;

    // Throws "An abstract class cannot be instanciated." when this object's class is an abstract base.
    void checkAbstract() const;

protected:
    // The one-time set-up on the stage. Overrides call the base first (it frees "addedToStage"); an
    // override that skips the base runs again every time the clip is added to the stage.
    virtual void initWithStage(platform::Event* event = nullptr);
    // Abstract bases override this: the base's check, then
    // AbstractClassEnforcer::checkInstanciation(*this, typeid(TheirClass)).
    virtual void enforceAbstractClasses() const;

    bool _isActivated = false;

private:
    void onStageSetup() final;

    std::optional<std::vector<events::EventObject>> eventObjects;
};

}  // namespace orvo::display::core

#include "orvo/utils/Logger.hpp"

template <class V>
void orvo::display::core::CoreMC::log(const V& value) const {
    orvo::utils::Logger::msg(static_cast<const platform::Object&>(*this), value);
}
