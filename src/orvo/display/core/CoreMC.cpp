#include "orvo/display/core/CoreMC.hpp"

#include <algorithm>
#include <typeinfo>

#include "orvo/utils/AbstractClassEnforcer.hpp"

namespace orvo::display::core {

CoreMC::CoreMC() {
    setTabEnabled(false);
    // A clip built by a frame for a parent on the stage is set up right after construction
    // (onStageSetup); one made by code waits for the stage. The handler lives in this clip's own
    // dispatcher, so it cannot outlive the clip.
    if (!builtForStage())
        addEventListener(
            platform::Event::ADDED_TO_STAGE,
            [this](platform::Event& e) {
                checkAbstract();
                initWithStage(&e);
            },
            this);
}

CoreMC::~CoreMC() = default;

void CoreMC::checkAbstract() const {
    enforceAbstractClasses();
}

void CoreMC::enforceAbstractClasses() const {
    utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(CoreMC));
}

void CoreMC::onStageSetup() {
    checkAbstract();
    initWithStage(nullptr);
}

void CoreMC::initWithStage(platform::Event*) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this);
}

void CoreMC::activate() {
    _isActivated = true;
}

void CoreMC::deactivate() {
    _isActivated = false;
}

void CoreMC::addEventListener(const std::string& type, platform::Listener listener, const void* key, bool,
                              int, bool) {
    if (!listener) return;
    if (!eventObjects) eventObjects.emplace();
    if (hasListenerRecord(type)) return;
    platform::ListenerId id = platform::EventDispatcher::addEventListener(type, listener, false, 0, key);
    eventObjects->emplace_back(type, std::move(listener), key, id);
}

void CoreMC::removeEventListener(const std::string& type, const void* key, bool) {
    if (!eventObjects) return;
    auto record = std::find_if(eventObjects->begin(), eventObjects->end(),
                               [&](const events::EventObject& o) { return o.type() == type; });
    if (record == eventObjects->end()) return;
    if (record->key() == key)
        platform::EventDispatcher::removeEventListener(record->id());
    else if (key)
        platform::EventDispatcher::removeEventListener(type, key, false);
    eventObjects->erase(record);
}

void CoreMC::removeListeners() {
    if (!eventObjects) return;
    // First record first; each removal edits the list, so walk a copy.
    const std::vector<events::EventObject> records = *eventObjects;
    for (const auto& record : records) removeEventListener(record.type(), record.key());
}

bool CoreMC::hasListenerRecord(const std::string& type) const {
    return eventObjects && std::any_of(eventObjects->begin(), eventObjects->end(),
                                       [&](const events::EventObject& o) { return o.type() == type; });
}

void CoreMC::destroy() {
    removeListeners();
    // Until none are left: a child's removal handler may take a sibling with it.
    while (numChildren() > 0) {
        std::shared_ptr<platform::DisplayObject> child = removeChildAt(0);
        if (auto clip = std::dynamic_pointer_cast<CoreMC>(child)) clip->destroy();
    }
    eventObjects.reset();
}

}  // namespace orvo::display::core
