/*
 * Wraps a content movie in an event's data record and takes it out again. Both directions share
 * the key "swf" and cast between IExternalSWF and platform::Object.
 */
#include "orvo/vellix/events/LoadEvent.hpp"

namespace orvo::vellix::events {

platform::Value LoadEvent::dataFor(const std::shared_ptr<interfaces::IExternalSWF>& swf) {
    platform::Record record;
    record.set("swf", platform::Value(std::dynamic_pointer_cast<platform::Object>(swf)));
    return platform::Value(std::move(record));
}

std::shared_ptr<interfaces::IExternalSWF> LoadEvent::swf() const {
    if (!data.isRecord()) return nullptr;
    const platform::Value* swf = data.asRecord().find("swf");
    if (!swf || !swf->isObject()) return nullptr;
    return std::dynamic_pointer_cast<interfaces::IExternalSWF>(swf->asObject());
}

}  // namespace orvo::vellix::events
