#include "platform/display/EnterFrameRegistry.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform {

namespace {
std::vector<DisplayObject*>& entries() {
    static std::vector<DisplayObject*> list;
    return list;
}
}  // namespace

void EnterFrameRegistry::add(DisplayObject* object) {
    auto& list = entries();
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void EnterFrameRegistry::remove(DisplayObject* object) { std::erase(entries(), object); }

size_t EnterFrameRegistry::size() { return entries().size(); }

void EnterFrameRegistry::dispatchAll() {
    // Hold every listener alive for the whole pass, so a handler that frees another object cannot leave a
    // dangling entry behind; objects still under construction are not yet shared and are skipped.
    std::vector<std::shared_ptr<DisplayObject>> snapshot;
    for (DisplayObject* o : entries()) {
        auto strong = o->weak_from_this().lock();
        if (strong) snapshot.push_back(std::static_pointer_cast<DisplayObject>(strong));
    }
    for (const auto& o : snapshot) {
        if (!o->hasEventListener(Event::ENTER_FRAME)) continue;
        auto send = [&] {
            Event e(Event::ENTER_FRAME);
            o->dispatchEvent(e);
        };
        // One failing listener must not starve the others of their frame.
        if (Runtime::exists())
            Runtime::current().scheduler().guard(send);
        else
            send();
    }
}

}  // namespace platform
