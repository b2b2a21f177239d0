/*
 * Gives the movie classes their shared set-up: a stopped timeline, the library load, and helpers
 * that draw the background, border and mask. Colours and numbers come from AppPropsManager, so the
 * settings must be in place before those helpers run. Component identifiers are looked up in
 * ClassRegistry.
 */
#include "orvo/vellix/swf/CoreSWF.hpp"

#include <typeinfo>

#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Shape.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::vellix::swf {

using consts::CommonProps;
using orvo::utils::VisualUtil;
using vellix::utils::AppPropsManager;

CoreSWF::CoreSWF() {
    // A movie shows one frame at a time and changes frames only when told to.
    stop();
}

void CoreSWF::enforceAbstractClasses() const {
    CoreMC::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(CoreSWF));
}

void CoreSWF::loadLibrary(const std::string& path) {
    // The static library manager keeps the callback, so a strong pointer here would keep the movie
    // alive; a movie that is gone by then is skipped. When a library is already held or loading,
    // this callback is dropped and initWithLibrary does not run from this call.
    std::weak_ptr<CoreSWF> weak = sharedAs<CoreSWF>();
    library::LibraryManager::loadLibrary(path, [weak] {
        if (auto self = weak.lock()) self->initWithLibrary();
    });
}

void CoreSWF::setBackground(double width, double height) {
    addChildAt(VisualUtil::getRect(width, height, colorProp(CommonProps::STAGE_COLOR)), 0);
}

void CoreSWF::drawBorder(double width, double height) {
    addChild(VisualUtil::getBorder(width, height, 3, colorProp(CommonProps::COLOR)));
}

void CoreSWF::setBounds(double width, double height) {
    auto mask = VisualUtil::getRect(width, height);
    // The mask is added as a child so that it shares the movie's coordinates.
    addChild(mask);
    setMask(mask);
}

std::string CoreSWF::componentIdentifier(const std::string& name) {
    const auto& registry = platform::ClassRegistry::instance();
    // The key is the constants class, a dot and the name, so "BUTTONBAR" looks up that class's
    // BUTTONBAR constant.
    const platform::Value* id = registry.constant(registry.componentConstants() + "." + name);
    if (!id || !id->isText())
        throw platform::Error("The component library has no identifier " + registry.componentConstants() +
                              "." + name);
    return id->asText();
}

uint32_t CoreSWF::colorProp(const std::string& name) {
    int64_t rgb = AppPropsManager::getProp(name).asInteger();
    // Keeps the low 24 bits, so 0xFF336699 becomes 0x336699 and a negative value still gives a
    // valid colour.
    return static_cast<uint32_t>(rgb & 0xFFFFFF);
}

double CoreSWF::numberProp(const std::string& name) {
    return AppPropsManager::getProp(name).asNumber();
}

}  // namespace orvo::vellix::swf
