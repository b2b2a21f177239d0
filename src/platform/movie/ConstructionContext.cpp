#include "platform/movie/ConstructionContext.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/TimelineClip.hpp"

namespace platform {

namespace {

std::vector<ConstructionContext::Frame*>& frames() {
    static std::vector<ConstructionContext::Frame*> stack;
    return stack;
}

ConstructionContext::Session*& currentSession() {
    static ConstructionContext::Session* session = nullptr;
    return session;
}

// Frees the object only once its construction has finished; a constructor that throws leaves the storage to
// the language, which already released it.
struct ArmedDeleter {
    std::shared_ptr<bool> armed;
    void operator()(Object* object) const {
        if (*armed) std::default_delete<Object>()(object);
    }
};

}  // namespace

void ConstructionContext::push(Frame* frame) {
    frames().push_back(frame);
}

void ConstructionContext::pop() {
    frames().pop_back();
}

ConstructionContext::Frame* ConstructionContext::claim(Object* self) {
    auto& stack = frames();
    if (stack.empty() || stack.back()->claimed) return nullptr;
    Frame* frame = stack.back();
    frame->claimed = true;
    frame->owner = std::shared_ptr<Object>(self, ArmedDeleter{frame->armed});
    return frame;
}

bool ConstructionContext::building() {
    return !frames().empty();
}

void ConstructionContext::finished(const std::shared_ptr<Object>& object,
                                   const ConstructionRequest& request) {
    Session* session = currentSession();
    if (!session || !request.forStage) return;
    if (auto clip = std::dynamic_pointer_cast<TimelineClip>(object)) session->_built.push_back(clip);
}

ConstructionContext::Session::Session() : _outer(currentSession()) {
    currentSession() = this;
}

ConstructionContext::Session::~Session() {
    currentSession() = _outer;
}

void ConstructionContext::Session::runStageSetups() {
    // Taken first: set-ups may build further clips, which open sessions of their own.
    auto built = std::move(_built);
    _built.clear();
    for (const auto& weak : built) {
        auto clip = weak.lock();
        if (!clip) continue;
        if (clip->onStage()) {
            // One clip's failing set-up is reported; the others are still set up.
            if (Runtime::exists())
                Runtime::current().scheduler().guard([&] { clip->runStageSetup(); });
            else
                try {
                    clip->runStageSetup();
                } catch (const std::exception& e) {
                    Log::error(e.what());
                }
        } else if (_outer) {
            // Built inside a clip that is itself still being built for the stage: set up with it.
            _outer->_built.push_back(clip);
        } else {
            clip->runStageSetupOnArrival();
        }
    }
}

}  // namespace platform
