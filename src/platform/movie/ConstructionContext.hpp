#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

struct SymbolDef;
struct ChildDef;
class TimelineClip;

// What an object under construction may learn about itself before its constructor body runs: the symbol
// whose artwork it gets, where it was placed, and whether it is being built for a parent on the stage.
struct ConstructionRequest {
    std::shared_ptr<const SymbolDef> symbol;
    const ChildDef* placement = nullptr;              // valid during construction only
    std::shared_ptr<const SymbolDef> placementOwner;  // the symbol that holds `placement`
    bool forStage = false;
    bool movieRoot = false;  // the document object of a movie: root() answers itself from the start
};

// Makes objects so that a clip's artwork exists when its class's constructor body runs. The clip base
// claims the innermost open frame in its own constructor: it becomes owned by a shared_ptr there and then,
// so it can take children and hand out shared_from_this() while its subclasses are still being built.
// Everything happens on the one thread.
class ConstructionContext {
public:
    struct Frame {
        ConstructionRequest request;
        std::shared_ptr<Object> owner;  // set by the clip base when it claims the frame
        std::shared_ptr<bool> armed;    // the owner frees the object only once construction succeeded
        bool claimed = false;
    };

    template <class T>
    static std::shared_ptr<T> make(const ConstructionRequest& request);
    template <class T>
    static std::shared_ptr<T> make() {
        return make<T>(ConstructionRequest{});
    }

    // Called by the clip base constructor: the open frame meant for it, now owned; null when it is being
    // made some other way (std::make_shared by code).
    static Frame* claim(Object* self);
    // True while any object is being made through the context.
    static bool building();

    // Clips built for the stage, in the order their construction finished (children before parents),
    // collected while a build session is open; the frame entry that opened it runs their on-stage set-up.
    class Session {
    public:
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        // Runs the deferred on-stage set-up of every collected clip that is on the stage now.
        void runStageSetups();

    private:
        friend class ConstructionContext;
        std::vector<std::weak_ptr<TimelineClip>> _built;
        Session* _outer;
    };

private:
    static void push(Frame* frame);
    static void pop();
    static void finished(const std::shared_ptr<Object>& object, const ConstructionRequest& request);
};

template <class T>
std::shared_ptr<T> ConstructionContext::make(const ConstructionRequest& request) {
    Frame frame{request, nullptr, std::make_shared<bool>(false), false};
    push(&frame);
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>();
    } catch (...) {
        pop();
        throw;  // the owner, if any, is not armed: it will not free the storage again
    }
    pop();
    std::shared_ptr<T> result;
    if (frame.owner) {
        *frame.armed = true;
        result = std::shared_ptr<T>(frame.owner, made.release());
    } else {
        result = std::shared_ptr<T>(std::move(made));
    }
    finished(result, request);
    return result;
}

}  // namespace platform
